/*
 * Resizes a widget to its own minimum or preferred size, one axis per call; constructing a fitter
 * makes sure the layout rebuilder's frame pass exists.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    LayoutRebuilder::EnsureFramePass();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = LayoutUtility::RectOf(gameObject());
    LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(rect, axis);
    // Unconstrained has already returned, so whatever is not MinSize here is PreferredSize.
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
        mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
