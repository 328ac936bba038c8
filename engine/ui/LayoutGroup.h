#pragma once
// The base of the layout groups, which size and place the widgets directly under their own.
// A group lays out its "rect children": the child objects that are active, have a rectangle
// transform and are not marked ignoreLayout by an enabled layout element, in sibling order.
// Padding keeps the children away from the group's edges; when the children need less room
// than the group has, childAlignment decides where in the group they sit.
//
// A group is also a layout element: it asks its own parent for the room its children need
// (their sizes with padding and spacing), so groups nest and a content size fitter can size a
// group to its children. The sizes are worked out in CalculateLayoutInputHorizontal/Vertical,
// which the layout pass calls after the children's and before they are read.
//
// Children are placed against the group's top-left corner: their anchors on a laid-out axis
// move to the left or the top edge (the pivot is kept), so a child keeps its place when the
// group is resized along the other axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Spaces inside a rectangle's edges, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// A place in a rectangle, by row (upper, middle, lower) then column.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    // What the group asks of its parent, as last worked out.
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }
    int layoutPriority() const override { return 0; }

    // Collects the rect children; subclasses work out the horizontal sizes after calling it.
    void CalculateLayoutInputHorizontal() override;

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }

protected:
    LayoutGroup();

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    // Where along an axis content of that size (without padding) starts, after the padding and
    // the share of the free room that the alignment puts before it.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the fraction of the free room before the children along an axis.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at a distance from the left or top edge, keeping or setting its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin;
    Vector2 m_totalPreferred;
    Vector2 m_totalFlexible;
};

}  // namespace engine
