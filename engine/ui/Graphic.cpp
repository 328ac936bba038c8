/*
 * Works out a graphic's draw colour, rectangle, canvas and pointer hits. Only the rectangle is
 * kept between calls; the canvas and the group values are asked for afresh each time.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Color Graphic::drawColor() const {
    Color color = m_color * m_tint;
    color.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return color;
}

RectTransform& Graphic::rectTransform() const {
    // An empty reference, as on the first call, leads to the lookup below.
    if (RectTransform* known = m_rectTransform.Get()) {
        return *known;
    }
    RectTransform& found = GetRectTransform(gameObject());
    m_rectTransform = &found;
    return found;
}

Canvas* Graphic::canvas() const {
    return Canvas::FindCanvas(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    // The cheap tests come first, and masks and groups are asked only once the point is inside the
    // rectangle.
    if (!m_raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              eventCamera) &&
           IsPointVisibleThroughMasks(gameObject(), screenPoint, eventCamera) &&
           CanvasGroup::EffectiveBlocksRaycasts(gameObject());
}

}  // namespace engine
