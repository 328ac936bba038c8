/*
 * Asks for the canvas group before the graphic both when reading and when writing an alpha, so a
 * fade starts from the very value it then changes. Colour skips the group.
 */
#include "engine/animation/AnimatedProperties.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

float AnimatedAlphaOf(const GameObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        return group->alpha();
    }
    if (auto* graphic = object.GetComponent<Graphic>()) {
        return graphic->color().a;
    }
    return 1.0f;
}

// Changing the lookup order here requires the same change in AnimatedAlphaOf.
void SetAnimatedAlphaOf(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

void SetAnimatedColorOf(GameObject& object, Color color) {
    if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
}

}  // namespace engine
