#include "engine/animation/AnimatedProperties.h"

#include "engine/core/GameObject.h"

namespace engine {

bool HasAnimatedAlpha(const GameObject& object) {
    return object.GetComponent<AnimatedAlpha>() != nullptr ||
           object.GetComponent<AnimatedColor>() != nullptr;
}

float AnimatedAlphaOf(const GameObject& object) {
    if (auto* group = object.GetComponent<AnimatedAlpha>()) {
        return group->animatedAlpha();
    }
    if (auto* graphic = object.GetComponent<AnimatedColor>()) {
        return graphic->animatedColor().a;
    }
    return 1.0f;
}

void SetAnimatedAlphaOf(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<AnimatedAlpha>()) {
        group->SetAnimatedAlpha(alpha);
        return;
    }
    if (auto* graphic = object.GetComponent<AnimatedColor>()) {
        Color color = graphic->animatedColor();
        color.a = alpha;
        graphic->SetAnimatedColor(color);
    }
}

}  // namespace engine
