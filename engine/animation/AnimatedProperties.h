#pragma once
// What animations and tweens change on widgets beyond the transform: the alpha and the colour.
// An alpha change goes to the object's canvas group when it has one (which fades everything
// under it), else to the alpha of its graphic's colour (a lone image or label); a colour change
// goes to its graphic. Objects with neither are left alone.
#include "engine/math/Color.h"

namespace engine {

class GameObject;

// The alpha a fade of the object starts from; 1 for an object without a group or graphic.
float AnimatedAlphaOf(const GameObject& object);
void SetAnimatedAlphaOf(GameObject& object, float alpha);
void SetAnimatedColorOf(GameObject& object, Color color);

}  // namespace engine
