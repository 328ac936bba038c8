#pragma once
// A widget of a rendering test, placed by its bottom-left corner in screen pixels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

template <typename T>
T& Place(engine::GameObject& parent, const std::string& name, float x, float y, float width,
         float height) {
    T& widget = engine::AddWidget<T>(parent, name);
    engine::RectTransform& rect = engine::GetRectTransform(widget.gameObject());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return widget;
}

}  // namespace testing_support
