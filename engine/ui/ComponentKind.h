#pragma once
// What kind of widget part a component is, answered from a small table by its dynamic type.
// The event system's hit test and the controls' per-frame look at their canvas groups visit
// every component of a screen each frame; a dynamic_cast per component and kind costs more than
// the rest of that work together, while a screen holds only a few dozen types.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;

struct ComponentKind {
    bool transform = false;
    bool rectTransform = false;
    bool graphic = false;
    bool canvasGroup = false;
    // A Mask or a RectMask2D: it clips what lies below it.
    bool mask = false;
    bool canvas = false;
};

const ComponentKind& KindOf(const Component& component);

// Whether the enabled canvas groups on the object and above it (up to and including the nearest
// one that ignores its parents' groups) are all interactable; CanvasGroup::EffectiveInteractable
// by the table.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
