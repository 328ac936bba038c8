/*
 * Works out where an image's sprite goes and which part of it shows. GetDrawingRect fits the area,
 * and GetFillPolygon cuts that area, so positions and texture coordinates both follow the fitted
 * rectangle. Straight fills are cut as boxes. Radial ones become a fan, built by casting rays from
 * a centre to the rectangle's edges and adding the corners the sweep passes. Nothing is cached:
 * each call reads the current settings, sprite and transform.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Radians per degree: multiply to get radians for cos and sin, divide to turn the result of atan2
// into degrees.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Where a ray from a point of the rectangle leaves it.
Vector2 RayExit(const Rect& r, Vector2 from, float angle) {
    Vector2 d{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
    // The nearest edge in the ray's direction wins. A unit direction has at least one component
    // well away from zero, so t becomes finite.
    float t = Mathf::Infinity;
    // Directions within a rounding error of an axis run along it; dividing by them would
    // put the exit at the start point.
    if (d.x > 1e-6f) {
        t = std::min(t, (r.xMax() - from.x) / d.x);
    } else if (d.x < -1e-6f) {
        t = std::min(t, (r.xMin() - from.x) / d.x);
    }
    if (d.y > 1e-6f) {
        t = std::min(t, (r.yMax() - from.y) / d.y);
    } else if (d.y < -1e-6f) {
        t = std::min(t, (r.yMin() - from.y) / d.y);
    }
    return from + d * std::max(t, 0.0f);
}

// The angle from a to b along the sweep's direction, in [0, 360).
float SweptAngle(float from, float to, float direction) {
    // fmod keeps the sign of its first operand, hence the correction below. Clockwise (-1) from
    // 90, the angle 45 lies 45 along, while 135 gives -45 and so 315.
    float delta = std::fmod((to - from) * direction, 360.0f);
    return delta < 0.0f ? delta + 360.0f : delta;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    m_fillAmount = Mathf::Clamp01(amount);
}

Rect Image::GetDrawingRect() const {
    Rect r = rectTransform().rect();
    const SpritePtr& shown = activeSprite();
    // The height checks also keep the two divisions below from dividing by zero.
    if (!m_preserveAspect || m_type == Type::Sliced || !shown || shown->rect.height <= 0.0f ||
        r.height <= 0.0f) {
        return r;
    }
    float aspect = shown->rect.width / shown->rect.height;
    Vector2 pivot = rectTransform().pivot();
    if (r.width / r.height > aspect) {
        float width = r.height * aspect;
        // The pivot splits the unused width: a square sprite in a 200 by 100 rectangle is 100
        // wide, and pivot 0.5 moves it 50 to the right.
        return {r.x + (r.width - width) * pivot.x, r.y, width, r.height};
    }
    float height = r.width / aspect;
    return {r.x, r.y + (r.height - height) * pivot.y, r.width, height};
}

float Image::pixelsPerUnit() const {
    const SpritePtr& shown = activeSprite();
    float spritePixels = shown ? shown->pixelsPerUnit : 100.0f;
    Canvas* on = canvas();
    float reference = on != nullptr ? on->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit on a reference of 100 gives 2, so a 20-pixel border is drawn
    // 10 units wide.
    return reference > 0.0f ? spritePixels / reference : 1.0f;
}

std::vector<Image::FillVertex> Image::GetFillPolygon() const {
    Rect r = GetDrawingRect();
    auto vertex = [&](Vector2 p) {
        // Texture coordinates are the point's fraction of the drawing rectangle, so a cut crops
        // the sprite instead of squeezing it. A rectangle without width or height gets 0 rather
        // than a division by zero.
        Vector2 uv{r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f,
                   r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f};
        return FillVertex{p, uv};
    };
    auto box = [&](float xMin, float yMin, float xMax, float yMax) {
        return std::vector<FillVertex>{vertex({xMin, yMin}), vertex({xMax, yMin}),
                                       vertex({xMax, yMax}), vertex({xMin, yMax})};
    };
    // A full radial fill must leave here too, since its sweep would start and end on the same ray.
    if (m_type != Type::Filled || m_fillAmount >= 1.0f) {
        return box(r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }
    if (m_fillAmount <= 0.0f) {
        return {};
    }
    float amount = m_fillAmount;
    switch (m_fillMethod) {
        case FillMethod::Horizontal: {
            float width = r.width * amount;
            // An origin other than Right counts as Left, so a number left over from a radial
            // method still gives a valid cut.
            return m_fillOrigin == static_cast<int>(OriginHorizontal::Right)
                       ? box(r.xMax() - width, r.yMin(), r.xMax(), r.yMax())
                       : box(r.xMin(), r.yMin(), r.xMin() + width, r.yMax());
        }
        case FillMethod::Vertical: {
            float height = r.height * amount;
            return m_fillOrigin == static_cast<int>(OriginVertical::Top)
                       ? box(r.xMin(), r.yMax() - height, r.xMax(), r.yMax())
                       : box(r.xMin(), r.yMin(), r.xMax(), r.yMin() + height);
        }
        default:
            break;
    }

    // A radial fill sweeps about a centre: the middle of the rectangle, of the origin edge or
    // the origin corner. `middle` points into the filled area; the sweep starts half of its
    // range to one side of it and turns towards the other.
    Vector2 centre = r.center();
    float middle = 90.0f;
    float range = 360.0f;
    // Keeps the origin a valid index into the four-entry tables below.
    int origin = std::clamp(m_fillOrigin, 0, 3);
    if (m_fillMethod == FillMethod::Radial360) {
        static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
        // The half range taken off below cancels this half turn, so both directions start at the
        // table's angle. Origin 0 clockwise has middle 90 and start 270, which is -90, straight
        // down.
        middle = kStart[origin] + 180.0f;
    } else if (m_fillMethod == FillMethod::Radial180) {
        range = 180.0f;
        static constexpr std::array<float, 4> kInto{90.0f, 0.0f, -90.0f, 180.0f};
        middle = kInto[origin];
        const std::array<Vector2, 4> edgeMiddles{
            Vector2(r.center().x, r.yMin()), Vector2(r.xMin(), r.center().y),
            Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
        centre = edgeMiddles[origin];
    } else {
        range = 90.0f;
        static constexpr std::array<float, 4> kInto{45.0f, -45.0f, -135.0f, 135.0f};
        middle = kInto[origin];
        const std::array<Vector2, 4> corners{r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                                             Vector2(r.xMax(), r.yMin())};
        centre = corners[origin];
    }
    float direction = m_fillClockwise ? -1.0f : 1.0f;
    float start = middle - direction * range / 2.0f;
    // The amount is a share of the angle, not of the area.
    float swept = range * amount;

    std::vector<FillVertex> fan{vertex(centre), vertex(RayExit(r, centre, start))};
    std::vector<std::pair<float, Vector2>> inside;
    for (Vector2 corner :
         {r.min(), Vector2(r.xMax(), r.yMin()), r.max(), Vector2(r.xMin(), r.yMax())}) {
        // A corner that is itself the centre has no direction; atan2 would report it as angle 0.
        if (corner == centre) {
            continue;
        }
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x) / kDegrees;
        float along = SweptAngle(start, angle, direction);
        // Strict bounds leave out corners lying on the first or last ray, whose exit points are
        // already in the fan. A quarter of a clockwise Radial360 from the bottom of a square
        // sweeps 90 and picks up only the bottom-left corner, at 45.
        if (along > 0.0f && along < swept) {
            inside.emplace_back(along, corner);
        }
    }
    // The corners were visited in a fixed order; the outline needs them in sweep order or its
    // edges would cross.
    std::sort(inside.begin(), inside.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, corner] : inside) {
        fan.push_back(vertex(corner));
    }
    fan.push_back(vertex(RayExit(r, centre, start + direction * swept)));
    if (direction < 0.0f) {
        // A clockwise sweep lists its points clockwise. Reversing all but the centre makes the
        // winding counter-clockwise and keeps the fan's first vertex.
        std::reverse(fan.begin() + 1, fan.end());
    }
    return fan;
}

}  // namespace engine
