#pragma once
// Masks clip the widgets below them to their own rectangle, which is how a scroll view shows only
// the part of its content inside its viewport. Mask also draws its own graphic unless
// showMaskGraphic is off (the graphic then only marks the area); RectMask2D has no graphic of
// its own. Both clip to the rectangle of their object, whatever the shape of the graphic's
// sprite. A mask clips what lies below it, not its own object, and counts while it is enabled.
//
// Clipping is answered in screen pixels: a point is visible when every mask above the object
// holds it, and the renderer clips a graphic to the intersection of the masks' screen bounds.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

class Mask : public Component {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_showMaskGraphic = value; }

private:
    bool m_showMaskGraphic = true;
};

class RectMask2D : public Component {};

// Whether the screen point lies inside every enabled mask above the object (true without masks).
bool IsPointVisibleThroughMasks(const GameObject& object, Vector2 screenPoint,
                                const Camera* camera);
// The screen rectangle the masks above the object leave visible (the intersection of their
// screen bounds), or nothing when no mask clips it. An empty rectangle hides it completely.
std::optional<Rect> MaskClipRect(const GameObject& object, const Camera* camera);
// Whether any part of the widget's screen bounds is left visible by the masks above it.
bool IsRectVisibleThroughMasks(const RectTransform& rect, const Camera* camera);

}  // namespace engine
