#pragma once
// Draws the graphics of canvases: images (simple, sliced, filled, or a material's vertical
// gradient; a plain rectangle of colour without a sprite) and text labels, each in its widget's
// rectangle as the canvas places it on the screen, with its draw colour (colour, tint and the
// canvas groups' alpha) and clipped to the masks above it. An overlay canvas's widgets are in
// screen pixels already; a world-space canvas's are seen through its camera.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextPainter.h"
#include "engine/ui/RichText.h"

namespace engine {

class Camera;
class Canvas;
class Image;
class Painter;
class Text;
class TextPainter;
struct Matrix4x4;

class CanvasPainter {
public:
    CanvasPainter(Painter& painter, TextPainter& text);

    // Draws one canvas; a world-space canvas without any camera is not drawn. The main camera
    // is the frame's, looked up once for all its canvases.
    void Draw(Canvas& canvas, const Camera* mainCamera);
    // Forgets labels not drawn in this frame; called once a frame.
    void EndFrame();

private:
    struct Label {
        std::string text;
        bool richText = true;
        std::vector<RichTextRun> runs;
        std::uint64_t runsVersion = 0;  // counts the parses of the runs
        std::uint64_t fitKey = 0;       // what the fitted size was found for
        float fittedSize = 0;
        std::uint64_t blockKey = 0;  // what the block was built for
        TextBlock block;
        TextPainter::Layout layout;
        int frame = 0;
    };

    void DrawImage(Image& image, const Matrix4x4& toScreen);
    void DrawText(Text& text, const Matrix4x4& toScreen);
    Label& LabelFor(const Text& text);

    Painter& m_painter;
    TextPainter& m_text;
    int m_frame = 0;
    std::unordered_map<const Text*, Label> m_labels;
};

}  // namespace engine
