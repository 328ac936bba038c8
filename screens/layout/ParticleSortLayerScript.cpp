/*
 * Start changes the sorting layer only if the object carries a renderer, and otherwise does
 * nothing.
 */
#include "screens/layout/ParticleSortLayerScript.h"

#include "engine//world/Renderer.h"
#include "engine/core/GameObject.h"

namespace skyvane {

void ParticleSortLayerScript::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->sortingLayerName = kForegroundLayer;
    }
}

}  // namespace skyvane
