#pragma once
// An image draws a sprite in its widget's rectangle, tinted by its colour:
//   Simple   the whole sprite stretched over the rectangle (or fitted inside it with
//            preserveAspect, centred on the pivot)
//   Sliced   nine-slice: the sprite's borders keep their size, the middle stretches
//   Filled   only a part of the sprite, fillAmount of it (0..1), cut horizontally,
//            vertically or as a sweep about the centre or a corner (the radial fills)
// Without a sprite an image fills its rectangle with its colour. The sprite shown is
// overrideSprite when one is set (what a button's sprite swap uses), else sprite.
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // The fill origins: which edge or corner the filled part starts from, per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    const SpritePtr& overrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(SpritePtr sprite) { m_overrideSprite = std::move(sprite); }
    // The sprite drawn: the override when set, else the sprite.
    const SpritePtr& activeSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }
    // Whether a sliced image draws its middle part.
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool value) { m_fillCenter = value; }

    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    // One of the origin enumerations above, as a number, for the current fill method.
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    // Clamped to 0..1.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // The direction of the radial fills.
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value) { m_fillClockwise = value; }

    // The part of the rectangle (in the widget's space) the sprite is drawn in: the whole
    // rectangle, or with preserveAspect for a simple or filled image the largest one of the
    // sprite's aspect that fits, placed by the pivot.
    Rect GetDrawingRect() const;
    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference
    // (1 for 100-pixel sprites); sliced borders are drawn at border / this in canvas units.
    float pixelsPerUnit() const;

    // The filled part as a polygon in the widget's space with the matching texture coordinates
    // (0..1 over the sprite, y upwards), counter-clockwise. A radial fill is a fan about its
    // first vertex (the centre of the sweep); a simple or sliced image, and a full fill, give
    // the drawing rectangle; an empty fill gives nothing.
    struct FillVertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<FillVertex> GetFillPolygon() const;

private:
    SpritePtr m_sprite;
    SpritePtr m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
};

}  // namespace engine
