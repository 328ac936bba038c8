/*
 * Measures a row or column of widgets and then shares out the room it gets, one axis per call.
 * CalcAlongAxis reduces the children's sizes to three totals kept in the base class.
 * SetChildrenAlongAxis reads those totals back, so it must run after CalcAlongAxis for the same
 * axis. Both ask GetChildSizes with the same control and expand settings, which keeps the totals
 * in step with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

using LayoutUtility::Along;

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (controlSize) {
        LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    } else {
        // An uncontrolled child has no range to shrink or grow in. Force expand can still widen
        // its slot, but not the child itself.
        min = Along(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    }
    if (forceExpand) {
        // Raises a smaller flexible size to 1 and leaves larger ones alone, so a child asking for
        // 3 still gets three times the share of one raised from 0.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    // True on the axis the children are not lined up on: height for a row, width for a column.
    bool alongOtherAxis = isVertical != (axis == 1);

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the children share one span, so the largest decides: minimums 30 and
            // 50 with padding 10 give 60.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop counts a gap after every child, one too many. An empty group has none to take back
    // and asks for its padding alone.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // With preferred at least the minimum, the division by their difference in
    // SetChildrenAlongAxis cannot have a negative divisor.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Along(LayoutUtility::SizeOf(rectTransform()), axis);
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float upper = flexible > 0.0f ? size : preferred;
            // With an inner size of 180, a minimum of 50 and a preferred size of 120, a child gets
            // 120, or 180 if flexible. A minimum above 180 wins, and the child overflows.
            float required = Mathf::Clamp(innerSize, min, upper);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - Along(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // GetStartOffset adds the padding itself, so it must be passed the size without it.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so the children grow
            // by 30 and 60.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // Two children of minimum 50 and preferred 100 with spacing 10 total 110 and 210. A group
        // of 160 is halfway, so each gets 75. Below the total minimum the clamp holds them at
        // their minimums and they overflow.
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not the child's own size, so an uncontrolled child leaves its
        // neighbours' places unchanged.
        position += childSize + m_spacing;
    }
}

}  // namespace engine
