/*
 * Arranges children in a grid of equal cells. The two Calculate methods report the size the grid
 * asks for, and SetCellsAlongAxis then sizes and places the children. Without a fixed row or
 * column count, the vertical steps read the rectangle's current width, so the width has to be
 * settled before they run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Cells of that size and spacing that fit in the room: at least 1, and unlimited for cells that
// take no room.
int CellsThatFit(float room, float cell, float spacing) {
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // The last cell needs no spacing after it, so one spacing is added to the room before
    // dividing. Room 320 with cells of 100 and spacing 10 gives 330.001 / 110, so 3 cells; the
    // 0.001 keeps an exact fit from being lost to rounding.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        // Taking off 0.001 keeps an exact quotient from rounding up: 6 children in 3 rows give
        // 1.999, so 2 columns, while 7 give 2.332, so 3.
        minColumns = preferredColumns =
            CeilToInt(static_cast<float>(count) / static_cast<float>(m_constraintCount) - 0.001f);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children have a root of 3.16, so 4 columns.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column brings one spacing and the last one's is taken off: padding 20 and 3 columns of
    // 100 with spacing 10 make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (m_cellSize.x + m_spacing.x) * minColumns - m_spacing.x,
                          pad + (m_cellSize.x + m_spacing.x) * preferredColumns - m_spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows =
            CeilToInt(static_cast<float>(count) / static_cast<float>(m_constraintCount) - 0.001f);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        float width = LayoutUtility::SizeOf(rectTransform()).x;
        int columns = CellsThatFit(width - static_cast<float>(padding().horizontal()), m_cellSize.x,
                                   m_spacing.x);
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    }
    float space = static_cast<float>(padding().vertical()) +
                  (m_cellSize.y + m_spacing.y) * minRows - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    // Positions wait for axis 1, because the cell counts below can need both the width and the
    // height.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // With no children the clamps below would have an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    Vector2 size = LayoutUtility::SizeOf(rectTransform());
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellCountX = m_constraintCount;
        if (count > cellCountX) {
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        cellCountX = CellsThatFit(size.x - static_cast<float>(padding().horizontal()), m_cellSize.x,
                                  m_spacing.x);
        cellCountY = CellsThatFit(size.y - static_cast<float>(padding().vertical()), m_cellSize.y,
                                  m_spacing.y);
    }

    // The corner's value holds two choices: an odd value mirrors the columns, and a value of 2 or
    // more mirrors the rows.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int usedX = 0;
    int usedY = 0;
    if (m_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cuts the block down to the cells taken, so that empty ones don't shift the alignment: 5
        // children with room for 4 by 3 use 4 columns and 2 rows. It also keeps an INT_MAX cell
        // count out of the sizes below.
        usedX = std::clamp(cellCountX, 1, count);
        usedY =
            std::clamp(cellCountY, 1,
                       CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        usedY = std::clamp(cellCountY, 1, count);
        usedX =
            std::clamp(cellCountX, 1,
                       CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
    float requiredX =
        static_cast<float>(usedX) * m_cellSize.x + static_cast<float>(usedX - 1) * m_spacing.x;
    float requiredY =
        static_cast<float>(usedY) * m_cellSize.y + static_cast<float>(usedY - 1) * m_spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);

    for (int i = 0; i < count; ++i) {
        int column = 0;
        int row = 0;
        if (m_startAxis == Axis::Horizontal) {
            column = i % cellsPerMainAxis;
            row = i / cellsPerMainAxis;
        } else {
            column = i / cellsPerMainAxis;
            row = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Counts from the far side of the used block: of 4 used columns, column 0 becomes 3.
            column = usedX - 1 - column;
        }
        if (cornerY == 1) {
            row = usedY - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (m_cellSize.x + m_spacing.x) * column, m_cellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_cellSize.y + m_spacing.y) * row, m_cellSize.y);
    }
}

}  // namespace engine
