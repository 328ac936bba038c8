/*
 * Gathers the children a layout group works on and gives subclasses the shared arithmetic for
 * totals, alignment and placement. CalculateLayoutInputHorizontal must come first in a pass,
 * because the later steps reuse its child list. Subclasses then store totals per axis and read
 * them back when placing children. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/ComponentCast.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

using LayoutUtility::Along;

namespace {

bool IgnoresLayout(const GameObject& object) {
    for (const auto& component : object.components()) {
        // A disabled element has no say, and one enabled element with the flag set is enough.
        auto* element = ComponentCast<LayoutElement>(*component);
        if (element != nullptr && element->enabled() && element->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace

LayoutGroup::LayoutGroup() {
    LayoutRebuilder::EnsureFramePass();
}

RectTransform& LayoutGroup::rectTransform() const {
    return LayoutUtility::RectOf(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the active check, so an inactive group ends up with no children rather than
    // those of an earlier pass.
    m_rectChildren.clear();
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    for (const auto& child : gameObject().children()) {
        // The group is known to be active in the hierarchy here, so the child's own flag settles
        // whether it is active too.
        if (!child->activeSelf() || IgnoresLayout(*child)) {
            continue;
        }
        if (RectTransform* rect = FindComponentCast<RectTransform>(*child)) {
            m_rectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    // Along yields a reference to one component, so storing one axis leaves the other's totals
    // untouched.
    Along(m_totalMin, axis) = totalMin;
    Along(m_totalPreferred, axis) = totalPreferred;
    Along(m_totalFlexible, axis) = totalFlexible;
}

float LayoutGroup::GetTotalMinSize(int axis) const {
    return Along(m_totalMin, axis);
}

float LayoutGroup::GetTotalPreferredSize(int axis) const {
    return Along(m_totalPreferred, axis);
}

float LayoutGroup::GetTotalFlexibleSize(int axis) const {
    return Along(m_totalFlexible, axis);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float required = requiredSpaceWithoutPadding + padding;
    float available = Along(LayoutUtility::SizeOf(rectTransform()), axis);
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    // With width 300, padding 10 left and 20 right, and content 150, the surplus is 120, and
    // centring starts at 10 + 60 = 70. A negative surplus moves centred content back past the
    // padding, so it overflows on both sides.
    return start + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(m_childAlignment);
    // Relies on TextAnchor's order of three per row: MiddleRight is 5, giving 5 % 3 = 2, so 1
    // across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f
                     : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    SetChildAlongAxis(child, axis, position, Along(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position,
                                    float size) const {
    // Vertical positions count down from the top edge, so a larger one places the child lower.
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

}  // namespace engine
