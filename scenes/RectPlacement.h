#pragma once
// The two ways the scene builders lay a widget out: at a position with a size, centred on its
// anchors, or stretched over its parent.
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

inline engine::RectTransform& Place(engine::RectTransform& rect, engine::Vector2 position,
                                    engine::Vector2 size) {
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

inline void Stretch(engine::RectTransform& rect) {
    rect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

}  // namespace scenes
