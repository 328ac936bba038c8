#include "engine/world/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) {
        return {};
    }
    float width = sprite->rect.width / sprite->pixelsPerUnit;
    float height = sprite->rect.height / sprite->pixelsPerUnit;
    float left = -sprite->pivotX * width;
    float bottom = -sprite->pivotY * height;
    // Mirroring turns the picture about the pivot, so the pivot's share moves to the other side.
    if (flipX) {
        left = -(1.0f - sprite->pivotX) * width;
    }
    if (flipY) {
        bottom = -(1.0f - sprite->pivotY) * height;
    }
    return {left, bottom, width, height};
}

}  // namespace engine
