/*
 * Decides whether a canvas takes the pointer from the raycasters on the canvas's own object.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool GraphicRaycaster::AcceptsPointer(const Canvas& canvas) {
    std::vector<GraphicRaycaster*> raycasters =
        canvas.gameObject().GetComponents<GraphicRaycaster>();
    if (raycasters.empty()) {
        return true;
    }
    for (const GraphicRaycaster* raycaster : raycasters) {
        // One enabled raycaster is enough, whatever the others are set to.
        if (raycaster->enabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
