/*
 * Answers whether the masks above an object leave a point or a widget visible, walking from its
 * parent up to the root on every call with nothing remembered. The point test stops at the first
 * mask that misses, while the clip rectangle is narrowed by one mask after another. The widget
 * test then compares that rectangle with the widget's own screen bounds.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// True guarantees a rectangle transform, which lets the walk below dereference it unchecked.
bool ClipsChildren(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* mask = dynamic_cast<Mask*>(component.get());
        auto* rectMask = dynamic_cast<RectMask2D*>(component.get());
        if ((mask != nullptr || rectMask != nullptr) && component->enabled()) {
            return FindRectTransform(object) != nullptr;
        }
    }
    return false;
}

template <typename Visit>
void ForEachMaskAbove(const GameObject& object, Visit visit) {
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        if (ClipsChildren(*up) && !visit(*FindRectTransform(*up))) {
            return;
        }
    }
}

Rect Intersect(const Rect& a, const Rect& b) {
    float xMin = std::max(a.xMin(), b.xMin());
    float yMin = std::max(a.yMin(), b.yMin());
    // Raising the far edge to at least xMin keeps disjoint inputs from inverting: 0 to 10 and 20
    // to 30 give 20 to 20, zero wide.
    float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

bool IsPointVisibleThroughMasks(const GameObject& object, Vector2 screenPoint,
                                const Camera* camera) {
    bool visible = true;
    ForEachMaskAbove(object, [&](const RectTransform& mask) {
        visible = RectTransformUtility::RectangleContainsScreenPoint(mask, screenPoint, camera);
        return visible;
    });
    return visible;
}

std::optional<Rect> MaskClipRect(const GameObject& object, const Camera* camera) {
    std::optional<Rect> clip;
    ForEachMaskAbove(object, [&](const RectTransform& mask) {
        Rect bounds = RectTransformUtility::ScreenBounds(mask, camera);
        // An unset clip means no mask so far, which differs from an empty intersection.
        clip = clip ? Intersect(*clip, bounds) : bounds;
        return true;
    });
    return clip;
}

bool IsRectVisibleThroughMasks(const RectTransform& rect, const Camera* camera) {
    std::optional<Rect> clip = MaskClipRect(rect.gameObject(), camera);
    return !clip || clip->Overlaps(RectTransformUtility::ScreenBounds(rect, camera));
}

}  // namespace engine
