#include "screens/layout/ParticleSortLayerScript.h"

#include "engine/world/Renderer.h"

namespace skyvane {

void ParticleSortLayerScript::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->sortingLayerName = kForegroundLayer;
    }
}

}  // namespace skyvane
