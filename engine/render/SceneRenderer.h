#pragma once
// Draws what the main camera sees onto a render target, once per call:
//   1. the camera's clear colour (black without a main camera),
//   2. the world through the camera: sprite renderers, line renderers, cards and particle
//      emitters in their sorting order, and canvases placed in the world among them as if they
//      lay on the "Default" sorting layer (over the renderers of their own order); card labels
//      only while their side faces the camera,
//   3. canvases over the screen, in their sort order, over everything else.
// Screen pixels (Screen::width() x Screen::height()) are stretched over the whole target, so
// the same frame can be drawn into the window and, at another size, into a screenshot.
//
// A SceneRenderer keeps the target's uploaded pictures and rendered words between frames.
#include "engine/render/CanvasPainter.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/TextPainter.h"

namespace engine {

class Camera;
class Card;
class LineRenderer;
class RenderTarget;
class SpriteRenderer;
struct Matrix4x4;
struct RenderItem;

class SceneRenderer {
public:
    explicit SceneRenderer(RenderTarget& target, DrawnFrames frames = DrawnFrames::Many);

    // Draws the current frame and presents it.
    void Render();
    // Draws the current frame without presenting it (what was drawn can still be read back).
    void Draw();

    Painter& painter() { return m_painter; }
    TextPainter& text() { return m_text; }

private:
    void DrawRenderer(const RenderItem& item, const Camera& camera, const Matrix4x4& worldToScreen);
    void DrawSprite(const SpriteRenderer& sprite, const Matrix4x4& toScreen);
    void DrawLine(const LineRenderer& line, const Camera& camera);
    void DrawCard(const Card& card, const Camera& camera, const Matrix4x4& toScreen);

    RenderTarget& m_target;
    Fonts m_fonts;
    Painter m_painter;
    TextPainter m_text;
    CanvasPainter m_canvases;
};

}  // namespace engine
