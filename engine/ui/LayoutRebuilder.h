#pragma once
// The layout pass. Every frame, after the late updates and before anything is drawn, every
// layout root is laid out, so a frame never shows a stale layout and nothing has to be marked
// dirty. A layout root is a widget with an enabled layout controller (a group or a fitter)
// whose parent has no enabled layout group; groups under groups are laid out as part of the
// outermost one. Roots are laid out parents first.
//
// Laying out a root takes four steps:
//   1. horizontal sizes, children before parents (a group's size depends on its children's),
//   2. horizontal placement, parents before children (a child's room depends on its parent's
//      size); on each widget its fitters act before its group,
//   3. and 4. the same vertically, so that heights may depend on widths (wrapped text).
// Steps 1 and 3 go down only through widgets that carry layout elements, steps 2 and 4 only
// through widgets that carry layout controllers.
namespace engine {

class Engine;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the widget's tree at once, as the frame would, for code that reads sizes and
    // places in the same frame as it changed them.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);

    // Lays out every layout root of the engine's scenes; the frame does this by itself.
    static void RebuildAll(Engine& engine);

    // Installs the frame's layout pass on the current engine, once; layout controllers call it
    // when they are made.
    static void EnsureFramePass();
};

}  // namespace engine
