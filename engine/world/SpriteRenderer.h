#pragma once
// Draws a sprite in the world, centred on its pivot at the object's origin, one world unit for
// every pixelsPerUnit pixels of the sprite, tinted by a colour and optionally mirrored.
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Material.h"
#include "engine/world/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white;
    // Mirrors the picture across its vertical (flipX) or horizontal (flipY) axis through the
    // pivot; the object's placement stays.
    bool flipX = false;
    bool flipY = false;
    MaterialPtr material;

    // The rectangle the sprite covers in the object's space; empty without a sprite.
    Rect localBounds() const;
};

}  // namespace engine
