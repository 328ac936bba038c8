#pragma once
// A graphic is something a canvas draws in its widget's rectangle: an image or a text label. It
// has a colour, an optional material, and a flag that says whether it catches the pointer
// (raycastTarget); the event system asks graphics whether a screen point hits them.
//
// What the renderer draws is colour x tint, with the alpha multiplied by the canvas groups above
// (drawColor). The tint belongs to the controls' transitions (a button darkening while pressed):
// it is kept apart from the colour so that a screen's own colour survives a press.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Only the alpha of the colour.
    void SetAlpha(float alpha) { m_color.a = alpha; }

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    // Null: the default drawing (the sprite or the glyphs tinted by the colour).
    const MaterialPtr& material() const { return m_material; }
    void SetMaterial(MaterialPtr material) { m_material = std::move(material); }

    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    // The colour to draw with: colour x tint, alpha x the canvas groups' alpha.
    Color drawColor() const;

    RectTransform& rectTransform() const;
    // The nearest enabled canvas at or above the graphic, or null when it is on none.
    Canvas* canvas() const;

    // Whether a pointer at the screen point lands on this graphic: it is enabled on an active
    // object, catches the pointer, the point lies on its rectangle and inside every mask above
    // it, and the canvas groups above let the pointer through. The camera is its canvas's event
    // camera (null for overlay canvases).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    ~Graphic() override = default;

protected:
    Graphic() = default;

private:
    Color m_color = Color::white;
    Color m_tint = Color::white;
    bool m_raycastTarget = true;
    MaterialPtr m_material;
    mutable Ref<RectTransform> m_rectTransform;  // the object's own, found once
};

}  // namespace engine
