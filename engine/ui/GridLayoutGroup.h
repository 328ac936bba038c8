#pragma once
// A grid of cells of one size. Cells are filled from startCorner along startAxis (a row at a
// time for Horizontal, a column at a time for Vertical); every child gets the cell size and is
// anchored to the group's top-left corner. The whole block of used cells is placed in the group
// by the child alignment.
//
// How many cells make a row or a column: Flexible fits as many columns (or rows) as the group's
// width (or height) holds, at least one; FixedColumnCount and FixedRowCount take
// constraintCount, and the other count follows from the number of children.
// The group asks its parent for the room of its cells: widths for the fixed or, when flexible,
// at least one column and preferably a square-ish grid; heights for the rows the children need
// at the group's width.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { m_startCorner = corner; }
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { m_startAxis = axis; }
    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { m_constraint = constraint; }
    // Columns or rows for the fixed constraints; at least 1.
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // The cells are sized in the horizontal step and placed in the vertical one, when the
    // group's own size is final.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
