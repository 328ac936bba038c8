#pragma once
// Helpers of the layout tests: a widget's box measured from its parent's top-left corner, and
// children with layout elements.
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace layout_test {

// Left and top from the parent's top-left corner, then the size.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

inline bool operator==(const Box& a, const Box& b) {
    auto near = [](float x, float y) { return x - y < 1e-3f && y - x < 1e-3f; };
    return near(a.left, b.left) && near(a.top, b.top) && near(a.width, b.width) &&
           near(a.height, b.height);
}

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "{left " << box.left << ", top " << box.top << ", " << box.width << " x "
               << box.height << "}";
}

inline Box BoxInParent(const engine::RectTransform& child) {
    engine::Rect parent = child.parentRect()->rect();
    engine::Rect own = child.rect();
    engine::Vector3 at = child.localPosition();
    return {at.x + own.x - parent.x, parent.yMax() - (at.y + own.yMax()), own.width, own.height};
}

// Sizes of a layout element; negative ones are left unset.
struct Wants {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
};

inline engine::LayoutElement& AddElement(engine::GameObject& object, const Wants& wants) {
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetMinWidth(wants.minWidth);
    element.SetPreferredWidth(wants.preferredWidth);
    element.SetFlexibleWidth(wants.flexibleWidth);
    element.SetMinHeight(wants.minHeight);
    element.SetPreferredHeight(wants.preferredHeight);
    element.SetFlexibleHeight(wants.flexibleHeight);
    return element;
}

}  // namespace layout_test
