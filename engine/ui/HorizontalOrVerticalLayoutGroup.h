#pragma once
// A row or a column of widgets, one after the other with `spacing` between them.
//
// Along the group's axis: when the group has room for every child's preferred size, each child
// gets it, and what is left over is shared by the flexible sizes (a child with flexible 2 gets
// twice the share of one with 1); with no flexible child, the row as a whole is placed by the
// child alignment. When there is less room, every child gets a size between its minimum and its
// preferred size, at the same fraction of the way for all.
// Across the axis: each child fills the group's inner size, held between its minimum and its
// preferred size (a flexible child fills it whole), and is placed by the alignment.
//
// childControlWidth/Height: the group sets the children's sizes on that axis; otherwise it only
// places them and their own sizes count as minimum and preferred. childForceExpandWidth/Height:
// every child counts as flexible (at least 1) on that axis, so the children spread to fill it.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { m_childForceExpandWidth = value; }
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { m_childForceExpandHeight = value; }
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool value) { m_childControlWidth = value; }
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool value) { m_childControlHeight = value; }

protected:
    // Works out the group's sizes along one axis for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    // Sizes and places the children along one axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
};

}  // namespace engine
