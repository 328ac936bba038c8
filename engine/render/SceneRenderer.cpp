/*
 * Draws one frame by walking two sorted lists side by side: the world's renderers and the
 * canvases. A cursor into the canvases moves forward as renderers are drawn, and whatever it has
 * not reached goes on top at the end. Each renderer is turned into screen-space quads or triangles
 * according to its type and passed to the painter, which the text and canvas painters share. Begin
 * and End enclose all drawing, and the caches are aged once after it.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/ParticleDrawing.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/world/Camera.h"
#include "engine/world/Card.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Renderer.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

namespace {

// Takes a point to screen pixels and drops the depth; what covers what is decided by drawing order
// alone.
Vector2 OnScreen(const Matrix4x4& toScreen, Vector3 point) {
    Vector3 screen = toScreen.MultiplyPoint3x4(point);
    return {screen.x, screen.y};
}

}  // namespace

// The members are built in the order the class declares them: the text painter needs the fonts and
// the painter, and the canvas painter needs the text painter. They are destroyed in reverse. The
// target is only referred to, so it must outlive this object.
SceneRenderer::SceneRenderer(RenderTarget& target, DrawnFrames frames)
    : m_target(target),
      m_painter(target, frames),
      m_text(m_painter, m_fonts),
      m_canvases(m_painter, m_text) {}

void SceneRenderer::Render() {
    Draw();
    m_target.Present();
}

void SceneRenderer::Draw() {
    m_painter.Begin(Screen::width(), Screen::height());
    Camera* camera = Camera::main();
    m_painter.Clear(camera != nullptr ? camera->clearColor : Color::black);
    std::vector<Canvas*> canvases = Canvas::CanvasesInDrawOrder();
    // World-space canvases come first in that order. They sort with the world's renderers as
    // if they lay on the "Default" layer, over the renderers of their own order.
    auto overlays = std::find_if(canvases.begin(), canvases.end(), [](Canvas* canvas) {
        return canvas->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay;
    });
    // One cursor serves both loops below, so each canvas is drawn once. Without a camera the first
    // loop is skipped, and world-space canvases are drawn by the second with a null camera.
    auto next = canvases.begin();
    if (camera != nullptr) {
        Matrix4x4 worldToScreen = camera->worldToScreenMatrix();
        for (const RenderItem& item : CollectRenderers()) {
            std::pair itemKey{item.renderer->sortingLayerValue(), item.renderer->sortingOrder};
            // Pairs compare by layer first, then by order. Before a renderer at {0, 5}, a canvas
            // of order 4 is drawn, but one of order 5 waits for a renderer with a greater key and
            // so lands on top of its equals. The bound at overlays keeps screen canvases out of
            // the world.
            while (next != overlays && std::pair{0, (*next)->sortingOrder()} < itemKey) {
                m_canvases.Draw(**next++, camera);
            }
            DrawRenderer(item, *camera, worldToScreen);
        }
    }
    // Takes first the world canvases that sort after the last renderer, then the overlays.
    for (; next != canvases.end(); ++next) {
        m_canvases.Draw(**next, camera);
    }
    m_painter.End();
    // Must run once a frame: the text painter counts frames here to tell which words have gone
    // unused.
    m_text.EndFrame();
    m_canvases.EndFrame();
}

void SceneRenderer::DrawRenderer(const RenderItem& item, const Camera& camera,
                                 const Matrix4x4& worldToScreen) {
    // Tested before the matrix product and the casts, so a hidden label costs no more than this.
    if (Card::HiddenByCard(item.renderer->gameObject(), camera)) {
        return;
    }
    Matrix4x4 toScreen = worldToScreen * item.localToWorld;
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
        DrawSprite(*sprite, toScreen);
    } else if (auto* line = dynamic_cast<const LineRenderer*>(item.renderer)) {
        // A line supplies world positions itself, so it takes the camera and not the item's
        // matrix.
        DrawLine(*line, camera);
    } else if (auto* card = dynamic_cast<const Card*>(item.renderer)) {
        DrawCard(*card, camera, toScreen);
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(item.renderer)) {
        DrawParticles(m_painter, *particles, toScreen);
    }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& renderer, const Matrix4x4& toScreen) {
    // This comes before the shader is looked at, so a gradient sprite needs a texture too,
    // although the gradient is drawn without it.
    if (!renderer.sprite || !renderer.sprite->texture) {
        return;
    }
    Rect bounds = renderer.localBounds();
    // Mirroring swaps the edges and leaves the sprite's rectangle alone. With bounds from -1 to 3
    // and flipX, left is 3 and right is -1: the same area is covered with the picture reversed.
    float left = renderer.flipX ? bounds.xMax() : bounds.xMin();
    float right = renderer.flipX ? bounds.xMin() : bounds.xMax();
    float bottom = renderer.flipY ? bounds.yMax() : bounds.yMin();
    float top = renderer.flipY ? bounds.yMin() : bounds.yMax();
    // The picture's own corners, bottom left first, wherever mirroring puts them.
    Quad quad{OnScreen(toScreen, {left, bottom, 0}), OnScreen(toScreen, {right, bottom, 0}),
              OnScreen(toScreen, {right, top, 0}), OnScreen(toScreen, {left, top, 0})};
    const MaterialPtr& material = renderer.material;
    if (material && material->shaderName() == kVerticalGradientShader) {
        // The blend runs from the rectangle's top to its bottom as the world sees it, mirrored or
        // not.
        Quad upright{OnScreen(toScreen, {bounds.xMin(), bounds.yMin(), 0}),
                     OnScreen(toScreen, {bounds.xMax(), bounds.yMin(), 0}),
                     OnScreen(toScreen, {bounds.xMax(), bounds.yMax(), 0}),
                     OnScreen(toScreen, {bounds.xMin(), bounds.yMax(), 0})};
        m_painter.FillVerticalGradient(upright, material->GetColor("_BottomColor") * renderer.color,
                                       material->GetColor("_TopColor") * renderer.color);
        return;
    }
    m_painter.DrawQuad(renderer.sprite->texture, renderer.sprite->rect, quad, renderer.color);
}

// Builds a strip with two vertices at each point, one on either side of the line. Width and colour
// are looked up by the fraction of the world length covered so far, not by the point's index.
void SceneRenderer::DrawLine(const LineRenderer& line, const Camera& camera) {
    std::vector<Vector3> points = line.WorldPositions();
    if (points.size() < 2) {
        return;
    }
    Matrix4x4 worldToScreen = camera.worldToScreenMatrix();
    // Widths are in world units; an orthographic camera shows them at one scale everywhere.
    float pixelsPerUnit = camera.orthographicSize > 0 ? static_cast<float>(Screen::height()) /
                                                            (2.0f * camera.orthographicSize)
                                                      : 0.0f;
    std::vector<Vector2> screen;
    // The distance from the start to each point. Segments of 3 and 4 units give 0, 3, 7, hence
    // fractions 0, 0.43 and 1.
    std::vector<float> along{0.0f};
    screen.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        screen.push_back(OnScreen(worldToScreen, points[i]));
        if (i > 0) {
            along.push_back(along.back() + Vector3::Distance(points[i - 1], points[i]));
        }
    }
    float length = along.back();
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(screen.size() * 2);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        // When all points coincide the length is 0, and the index stands in for the distance. At
        // least two points are left by now, so size() - 1 is not zero.
        float fraction = length > 0 ? along[i] / length
                                    : static_cast<float>(i) / static_cast<float>(screen.size() - 1);
        // The side direction at a point is the mean of its segments' normals, so that the
        // strip bends without gaps at the joints.
        Vector2 direction;
        if (i > 0) {
            direction += (screen[i] - screen[i - 1]).normalized();
        }
        if (i + 1 < screen.size()) {
            direction += (screen[i + 1] - screen[i]).normalized();
        }
        direction = direction.normalized();
        Vector2 side{-direction.y, direction.x};
        // With a screen 1920 pixels high and an orthographicSize of 5, a unit is 192 pixels, so a
        // width of 0.1 reaches 9.6 pixels to each side.
        float halfWidth = line.WidthAt(fraction) * pixelsPerUnit * 0.5f;
        Color color = line.ColorAt(fraction);
        vertices.push_back({screen[i] + side * halfWidth, {}, color});
        vertices.push_back({screen[i] - side * halfWidth, {}, color});
        if (i > 0) {
            // Joins this pair of vertices to the one before. For i = 1 the triangles are 0, 1, 2
            // and 1, 3, 2, which share the edge from 1 to 2.
            int at = static_cast<int>(i * 2);
            indices.insert(indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
        }
    }
    // A line inside a masked list (a chart under its rows) is clipped as the list's graphics are.
    std::optional<Rect> clip = MaskClipRect(line.gameObject(), &camera);
    // Nothing of the line can show. Returning before PushClip keeps pushes and pops balanced.
    if (clip && (clip->width <= 0 || clip->height <= 0)) {
        return;
    }
    if (clip) {
        m_painter.PushClip(*clip);
    }
    m_painter.DrawTriangles(nullptr, vertices, indices);
    if (clip) {
        m_painter.PopClip();
    }
}

void SceneRenderer::DrawCard(const Card& card, const Camera& camera, const Matrix4x4& toScreen) {
    bool front = card.FacingFront(camera);
    const SpritePtr& sprite = front ? card.frontSprite : card.backSprite;
    float halfWidth = card.size.x * 0.5f;
    float halfHeight = card.size.y * 0.5f;
    // Seen from behind the card's x axis runs the other way on the screen; the back picture
    // is mirrored so that it reads the right way round.
    float left = front ? -halfWidth : halfWidth;
    // For a card 2 wide the front runs from -1 to 1 and the back from 1 to -1.
    float right = -left;
    Quad quad{
        OnScreen(toScreen, {left, -halfHeight, 0}), OnScreen(toScreen, {right, -halfHeight, 0}),
        OnScreen(toScreen, {right, halfHeight, 0}), OnScreen(toScreen, {left, halfHeight, 0})};
    if (sprite && sprite->texture) {
        m_painter.DrawQuad(sprite->texture, sprite->rect, quad, card.color);
    } else {
        // A side without a picture is still drawn, as a plain quad in the card's colour.
        m_painter.FillQuad(quad, card.color);
    }
}

}  // namespace engine
