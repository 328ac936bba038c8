/*
 * Resizes a widget's rectangle to hold a width-to-height ratio when the layout steps call it. A
 * mode that derives one side from the other acts in a single step, while the parent modes
 * recompute the whole placement in both. The ratio setter only stores its value, which takes
 * effect at the next layout step.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

AspectRatioFitter::AspectRatioFitter() {
    LayoutRebuilder::EnsureFramePass();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The lower bound also keeps the divisions by m_aspectRatio away from zero.
    m_aspectRatio = Mathf::Clamp(ratio, 0.001f, 1000.0f);
}

void AspectRatioFitter::SetLayoutHorizontal() {
    if (m_aspectMode == AspectMode::HeightControlsWidth) {
        RectTransform& rect = LayoutUtility::RectOf(gameObject());
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                       LayoutUtility::SizeOf(rect).y * m_aspectRatio);
    } else if (m_aspectMode == AspectMode::FitInParent ||
               m_aspectMode == AspectMode::EnvelopeParent) {
        FitToParent();
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    if (m_aspectMode == AspectMode::WidthControlsHeight) {
        RectTransform& rect = LayoutUtility::RectOf(gameObject());
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       LayoutUtility::SizeOf(rect).x / m_aspectRatio);
    } else if (m_aspectMode == AspectMode::FitInParent ||
               m_aspectMode == AspectMode::EnvelopeParent) {
        FitToParent();
    }
}

void AspectRatioFitter::FitToParent() {
    RectTransform& rect = LayoutUtility::RectOf(gameObject());
    RectTransform* parent = rect.parentRect();
    // Without a parent rectangle both sides count as zero, so either branch below yields a zero
    // difference.
    Vector2 parentSize = parent != nullptr ? LayoutUtility::SizeOf(*parent) : Vector2::zero;
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetAnchoredPosition(Vector2::zero);
    // With the anchors over the whole parent, sizeDelta is what the size differs from it by.
    Vector2 sizeDelta;
    bool parentIsWider = parentSize.y * m_aspectRatio < parentSize.x;
    // With a 200x100 parent and ratio 1, parentIsWider is true: fitting takes the else branch, x =
    // 100 - 200 = -100, giving 100x100; enveloping sets y = 200 - 100 = 100, giving 200x200.
    if (parentIsWider != (m_aspectMode == AspectMode::FitInParent)) {
        sizeDelta.y = parentSize.x / m_aspectRatio - parentSize.y;
    } else {
        sizeDelta.x = parentSize.y * m_aspectRatio - parentSize.x;
    }
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace engine
