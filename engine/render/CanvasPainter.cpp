/*
 * Turns the graphics of a canvas into quads, triangles and text blocks for Painter and
 * TextPainter. Draw settles the camera once, then for each visible graphic combines the matrices,
 * sets the clip and passes it to DrawImage or DrawText. Images are worked out anew on each draw,
 * while a text label keeps its parsed runs, fitted size, block and layout in m_labels, guarded by
 * signatures of their inputs. LabelFor stamps a label with the frame counter that EndFrame
 * advances, and EndFrame uses the stamp to drop labels that have gone unused.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/render/InlineSprites.h"
#include "engine/render/Painter.h"
#include "engine/render/Signature.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Card.h"

namespace engine {

namespace {

// Labels not drawn for this many frames lose their parsed runs.
constexpr int kUnusedFramesBeforeRelease = 120;

// The point lies on the widget's own z = 0 plane; the depth after the transform is dropped.
Vector2 OnScreen(const Matrix4x4& toScreen, float x, float y) {
    Vector3 point = toScreen.MultiplyPoint3x4({x, y, 0});
    return {point.x, point.y};
}

// Transforms the four corners one by one, so a rotated widget stays rotated. They go round the
// rectangle: (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin, yMax).
Quad QuadOf(const Matrix4x4& toScreen, const Rect& rect) {
    return {
        OnScreen(toScreen, rect.xMin(), rect.yMin()), OnScreen(toScreen, rect.xMax(), rect.yMin()),
        OnScreen(toScreen, rect.xMax(), rect.yMax()), OnScreen(toScreen, rect.xMin(), rect.yMax())};
}

// Horizontal and vertical placement of each alignment: 0 left or top, 1 right or bottom.
std::pair<float, float> AlignmentOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
            return {0.0f, 0.0f};
        case TextAlignment::Top:
            return {0.5f, 0.0f};
        case TextAlignment::TopRight:
            return {1.0f, 0.0f};
        case TextAlignment::Left:
            return {0.0f, 0.5f};
        case TextAlignment::Center:
            return {0.5f, 0.5f};
        case TextAlignment::Right:
            return {1.0f, 0.5f};
        case TextAlignment::BottomLeft:
            return {0.0f, 1.0f};
        case TextAlignment::Bottom:
            return {0.5f, 1.0f};
        case TextAlignment::BottomRight:
            return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

// Keeps references to both painters, so they must outlive this object.
CanvasPainter::CanvasPainter(Painter& painter, TextPainter& text)
    : m_painter(painter), m_text(text) {}

void CanvasPainter::Draw(Canvas& canvas, const Camera* mainCamera) {
    // Render mode and camera are read from the root, so a nested canvas follows the one it sits
    // in.
    const Canvas& root = canvas.rootCanvas();
    bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay;
    // As Canvas::eventCamera, without looking for the main camera again.
    const Camera* camera = overlay                         ? nullptr
                           : root.worldCamera() != nullptr ? root.worldCamera()
                                                           : mainCamera;
    if (!overlay && camera == nullptr) {
        return;
    }
    Matrix4x4 worldToScreen =
        camera != nullptr ? camera->worldToScreenMatrix() : Matrix4x4::identity;
    for (Graphic* graphic : canvas.GraphicsInDrawOrder()) {
        GameObject& object = graphic->gameObject();
        // Cards hide widgets as seen from a camera, so overlay graphics skip this test.
        if (camera != nullptr && Card::HiddenByCard(object, *camera)) {
            continue;
        }
        // A mask whose graphic only marks its area clips without showing itself.
        if (Mask* mask = object.GetComponent<Mask>();
            mask != nullptr && mask->enabled() && !mask->showMaskGraphic()) {
            continue;
        }
        // No value means that no clip is needed, while a rectangle without area means that nothing
        // can show. The second case leaves before PushClip; between the push and the PopClip below
        // there must be no early exit, or the clip would stay on for later graphics.
        std::optional<Rect> clip = MaskClipRect(object, camera);
        if (clip && (clip->width <= 0 || clip->height <= 0)) {
            continue;
        }
        if (clip) {
            m_painter.PushClip(*clip);
        }
        // The right-hand matrix applies first: widget to world, then world to screen.
        Matrix4x4 toScreen = worldToScreen * graphic->rectTransform().localToWorldMatrix();
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            DrawImage(*image, toScreen);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            DrawText(*text, toScreen);
        }
        if (clip) {
            m_painter.PopClip();
        }
    }
}

void CanvasPainter::DrawImage(Image& image, const Matrix4x4& toScreen) {
    Color color = image.drawColor();
    if (color.a <= 0.0f) {
        return;
    }
    const MaterialPtr& material = image.material();
    // Tested before the sprite, so an image with the gradient material ignores any sprite it has.
    if (material && material->shaderName() == kVerticalGradientShader) {
        m_painter.FillVerticalGradient(QuadOf(toScreen, image.rectTransform().rect()),
                                       material->GetColor("_BottomColor") * color,
                                       material->GetColor("_TopColor") * color);
        return;
    }
    const SpritePtr& sprite = image.activeSprite();
    if (!sprite || !sprite->texture) {
        m_painter.FillQuad(QuadOf(toScreen, image.rectTransform().rect()), color);
        return;
    }
    const SpriteRect& source = sprite->rect;
    const SpriteBorder& border = sprite->border;
    bool hasBorder = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;

    if (image.type() == Image::Type::Sliced && hasBorder) {
        Rect r = image.rectTransform().rect();
        // Borders are in texture pixels and become widget units by this division: a border of 20
        // at a scale of 2 is 10 units wide. The fallback to 1 avoids dividing by zero.
        float scale = image.pixelsPerUnit();
        if (scale <= 0) {
            scale = 1;
        }
        float left = border.left / scale;
        float right = border.right / scale;
        float bottom = border.bottom / scale;
        float top = border.top / scale;
        // A rectangle smaller than its borders shrinks them alike, as engines do, so that the
        // corners never overlap.
        if (left + right > r.width && left + right > 0) {
            // With left 30, right 10 and a width of 20, the factor is 0.5 and the borders become
            // 15 and 5.
            float shrink = r.width / (left + right);
            left *= shrink;
            right *= shrink;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            float shrink = r.height / (bottom + top);
            bottom *= shrink;
            top *= shrink;
        }
        float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
        // These use the full borders, not the shrunk ones, so a squeezed corner still shows its
        // whole piece of the texture.
        float us[4] = {source.x, source.x + border.left, source.x + source.width - border.right,
                       source.x + source.width};
        // Texture rows count from the top, so the bottom of the sprite has the largest row.
        float vs[4] = {source.y + source.height, source.y + source.height - border.bottom,
                       source.y + border.top, source.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && !image.fillCenter()) {
                    continue;
                }
                Rect cell = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
                // Row 0 is the bottom, where vs is largest, so the cell's upper edge is vs[row +
                // 1]. For y 0, height 64, bottom 8 and top 16, vs is 64, 56, 16, 0, and row 0
                // reads 8 rows from 56 down.
                SpriteRect from{us[column], vs[row + 1], us[column + 1] - us[column],
                                vs[row] - vs[row + 1]};
                // A side without a border gives an empty row or column, and borders wider than the
                // sprite give a negative middle.
                if (cell.width <= 0 || cell.height <= 0 || from.width <= 0 || from.height <= 0) {
                    continue;
                }
                m_painter.DrawQuad(sprite->texture, from, QuadOf(toScreen, cell), color);
            }
        }
        return;
    }

    if (image.type() == Image::Type::Filled) {
        std::vector<Image::FillVertex> polygon = image.GetFillPolygon();
        if (polygon.size() < 3) {
            return;
        }
        if (image.fillMethod() == Image::FillMethod::Horizontal ||
            image.fillMethod() == Image::FillMethod::Vertical) {
            // A straight cut leaves a rectangle: drawn as one, it is smoothed like the others.
            Vector2 low = polygon[0].position;
            Vector2 high = polygon[0].position;
            Vector2 uvLow = polygon[0].uv;
            Vector2 uvHigh = polygon[0].uv;
            for (const Image::FillVertex& vertex : polygon) {
                low = Vector2::Min(low, vertex.position);
                high = Vector2::Max(high, vertex.position);
                uvLow = Vector2::Min(uvLow, vertex.uv);
                uvHigh = Vector2::Max(uvHigh, vertex.uv);
            }
            // The uv values are fractions of the sprite with v pointing up, so v is flipped for
            // texture rows. With y 0, height 64 and v from 0 to 0.25, the part starts at row 48
            // and is 16 high.
            SpriteRect part{
                source.x + uvLow.x * source.width, source.y + (1.0f - uvHigh.y) * source.height,
                (uvHigh.x - uvLow.x) * source.width, (uvHigh.y - uvLow.y) * source.height};
            m_painter.DrawQuad(sprite->texture, part,
                               QuadOf(toScreen, Rect::MinMaxRect(low.x, low.y, high.x, high.y)),
                               color);
            return;
        }
        std::vector<PaintVertex> vertices;
        vertices.reserve(polygon.size());
        for (const Image::FillVertex& vertex : polygon) {
            vertices.push_back({OnScreen(toScreen, vertex.position.x, vertex.position.y),
                                {source.x + vertex.uv.x * source.width,
                                 source.y + (1.0f - vertex.uv.y) * source.height},
                                color});
        }
        // The polygon is a fan about its first vertex.
        std::vector<int> indices;
        // Four vertices give the triangles (0, 1, 2) and (0, 2, 3). The cast keeps the comparison
        // signed.
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        m_painter.DrawTriangles(sprite->texture, vertices, indices);
        return;
    }

    // Reached by simple images and also by sliced ones whose sprite has no border.
    m_painter.DrawQuad(sprite->texture, source, QuadOf(toScreen, image.GetDrawingRect()), color);
}

// Finds or creates the cached label for this Text and parses again when the string or the
// rich-text switch has changed. The new runsVersion stands for the text in the signatures, so the
// string itself needn't be added there. The reference stays valid until EndFrame erases the entry,
// even if the map grows.
CanvasPainter::Label& CanvasPainter::LabelFor(const Text& text) {
    Label& label = m_labels[&text];
    if (label.frame == 0 || label.text != text.text() || label.richText != text.richText()) {
        label.text = text.text();
        label.richText = text.richText();
        label.fitKey = 0;
        ++label.runsVersion;
        label.runs.clear();
        if (text.richText()) {
            label.runs = ParseRichText(text.text());
        } else if (!text.text().empty()) {
            RichTextRun run;
            run.text = text.text();
            label.runs.push_back(std::move(run));
        }
    }
    // The added 1 keeps a used label's stamp above 0, the value that marks a new entry.
    label.frame = m_frame + 1;
    return label;
}

void CanvasPainter::DrawText(Text& text, const Matrix4x4& toScreen) {
    Color color = text.drawColor();
    // Leaving before LabelFor means the label isn't stamped, so one that stays invisible long
    // enough loses its cache.
    if (color.a <= 0.0f || text.text().empty()) {
        return;
    }
    Label& label = LabelFor(text);
    Rect r = text.rectTransform().rect();
    bool bold = text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic;
    bool italic =
        text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic;
    const std::vector<SpritePtr>& sprites = InlineSprites::Get();

    // Everything a label's block is made of but the runs' sizes, so that a label that does not
    // change is neither fitted, built nor laid out again.
    Signature inputs;
    // Whatever buildSpans reads must be in this signature, or a change to it would go on showing
    // the old block. The size is added later, since fitting has to come first.
    inputs.Add(label.runsVersion).Add(r.width).Add(r.height).Add(text.alignment());
    inputs.Add(text.enableWordWrapping()).Add(bold).Add(italic).Add(text.fontSize());
    inputs.Add(color).Add(text.color().a).Add(text.tint()).Add(sprites.size());
    for (const SpritePtr& sprite : sprites) {
        inputs.Add(sprite.get());
    }
    // Refills the label's block at the given size, first for fitting and then for drawing. A run's
    // own size keeps its proportion: 60 in a label of font size 40 that is fitted to 20 becomes
    // 30.
    auto buildSpans = [&](float size) {
        TextBlock& block = label.block;
        block.size = {r.width, r.height};
        std::tie(block.alignX, block.alignY) = AlignmentOf(text.alignment());
        block.wrap = text.enableWordWrapping();
        block.sprites = &sprites;
        block.spans.clear();
        for (const RichTextRun& run : label.runs) {
            TextSpan span;
            span.text = run.text;
            span.spriteIndex = run.kind == RichTextRunKind::Sprite ? run.spriteIndex : -1;
            if (run.color) {
                span.color = static_cast<Color>(*run.color) * text.tint();
                // The run's colour replaces the label's own, so the label's alpha is divided out
                // and just the remaining fade is applied. With own alpha 0.5, tint alpha 1 and
                // draw alpha 0.25 the factor is 0.5, and a run of alpha 0.8 ends at 0.4. The floor
                // prevents division by zero.
                span.color.a *= color.a / std::max(text.color().a * text.tint().a, 1e-6f);
            } else {
                span.color = color;
            }
            // A <size> in the markup scales with the label when auto-sizing changes its size.
            span.size = run.size ? *run.size * size / std::max(text.fontSize(), 1e-6f) : size;
            // Markup can add bold or italic to the label's style but not take it away.
            span.bold = bold || run.bold;
            span.italic = italic || run.italic;
            block.spans.push_back(std::move(span));
        }
    };

    float size = text.fontSize();
    if (text.enableAutoSizing()) {
        // The size limits go into a copy, because they affect the fit and not the block itself.
        Signature fit = inputs;
        fit.Add(text.fontSizeMin()).Add(text.fontSizeMax());
        if (label.fitKey != fit.value()) {
            buildSpans(text.fontSize());
            label.fittedSize = m_text.FitSize(label.block, text.fontSize(), text.fontSizeMin(),
                                              text.fontSizeMax());
            label.fitKey = fit.value();
            // The block now holds spans at the unfitted size, so its key is cleared to force a
            // rebuild below.
            label.blockKey = 0;
        }
        text.SetFontSizeUsed(label.fittedSize);
        size = text.fontSizeUsed();
    }
    // Added after fitting, so a different final size changes the key and rebuilds the block.
    inputs.Add(size);
    if (label.blockKey != inputs.value() || label.blockKey == 0) {
        buildSpans(size);
        label.blockKey = inputs.value();
    }
    m_text.Draw(label.block, QuadOf(toScreen, r), 1.0f, &label.layout, label.blockKey);
}

void CanvasPainter::EndFrame() {
    ++m_frame;
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        // A label drawn while m_frame is 9 is stamped 10, survives while m_frame is at most 130
        // and goes when it reaches 131. erase returns the next entry, so the loop must not advance
        // again.
        if (m_frame - it->second.frame > kUnusedFramesBeforeRelease) {
            it = m_labels.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
