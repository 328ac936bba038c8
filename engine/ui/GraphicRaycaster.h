#pragma once
// The component that lets the pointer reach a canvas's graphics. A screen that is switched off
// disables its canvas's raycaster, so nothing on it can be hit while it stays drawn. A canvas
// that carries raycasters is hit only while one of them is enabled; a canvas without any is hit
// as usual, so small test scenes do not need one.
#include "engine/core/Component.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    // Whether the pointer may reach the graphics of this canvas (the canvas a graphic is drawn
    // with: a root or a nested canvas that overrides the sorting).
    static bool AcceptsPointer(const Canvas& canvas);
};

}  // namespace engine
