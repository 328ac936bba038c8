#pragma once
// Reading the sizes a widget asks for along one axis (0 horizontal, 1 vertical). Every enabled
// layout element on the widget's object has a say: a layout element, a layout group (the sizes
// of its children), an image (its sprite's size) and a text label (its text's size). A negative
// value means no opinion. Of the elements with an opinion, those of the highest layout priority
// win, and among them the largest value. Without any opinion the minimum and the flexible size
// are 0; the preferred size is never below the minimum.
//
// Text labels are measured by an estimate, since only the renderer knows the glyphs: every
// character is about kTextCharacterWidth of its font size wide, a line kTextLineHeight of the
// largest size on it high; wrapped labels break at spaces to fit their rectangle's width.
#include "engine/ui/RectTransform.h"

namespace engine {

class Image;
class Text;

namespace LayoutUtility {

inline constexpr float kTextCharacterWidth = 0.55f;
inline constexpr float kTextLineHeight = 1.17f;

struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// The three sizes at once, from one look at the object's components.
Sizes GetSizes(const RectTransform& rect, int axis);

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
    return GetFlexibleSize(rect, 1);
}

// What an image and a text label ask for themselves along an axis (minimum 0, no flexible
// size). An image asks for its sprite's size in canvas units (a sliced one for its borders);
// without a sprite it asks for nothing.
float ImagePreferredSize(const Image& image, int axis);
// The text's estimated size: along 0 its widest line unwrapped, along 1 the height of its lines
// wrapped at the label's width (when it wraps).
float TextPreferredSize(const Text& text, int axis);

// The widget's size, without asking the parents when its anchors coincide (the common case
// below a layout group, which anchors children to its corner).
Vector2 SizeOf(const RectTransform& rect);

// The object's rectangle transform (one is added when it has no transform), found quickly.
RectTransform& RectOf(GameObject& object);

// Held by the layout pass while it runs. Inside the pass every widget it meets is active and no
// canvas changes, so the size readers skip walking up the parents to find that out again.
class PassScope {
public:
    PassScope();
    ~PassScope();
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
};

// One component of a vector by axis: 0 is x, 1 is y.
inline float& Along(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
inline float Along(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

}  // namespace LayoutUtility

}  // namespace engine
