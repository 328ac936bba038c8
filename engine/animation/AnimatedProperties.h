#pragma once
// What animations and tweens change on components beyond the transform. A component that can
// be faded or tinted implements one of these interfaces: a canvas group its alpha, a graphic
// its colour. Animators and tweens find them on the target object by type, so they need no
// knowledge of the widget classes.
//
// An alpha change goes to the object's AnimatedAlpha when it has one (a canvas group fades
// everything under it), else to the alpha of its AnimatedColor (a lone image or label).
#include "engine/math/Color.h"

namespace engine {

class GameObject;

class AnimatedAlpha {
public:
    virtual ~AnimatedAlpha() = default;
    virtual float animatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

class AnimatedColor {
public:
    virtual ~AnimatedColor() = default;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

// The alpha a fade of the object starts from, and the change of it; objects without either
// interface read as opaque and ignore the change.
float AnimatedAlphaOf(const GameObject& object);
void SetAnimatedAlphaOf(GameObject& object, float alpha);
// Whether the object has anything an alpha change can reach.
bool HasAnimatedAlpha(const GameObject& object);

}  // namespace engine
