#pragma once
// Fonts for the labels, through SDL2_ttf. The game's font is DejaVu Sans unless the font
// setting names another TrueType file. A face is opened once for each style and set to the
// pixel size each text is drawn at, so text is rasterized at the size it shows (sharp at every
// scale) without a face in memory for every size. Bold and
// italic come from the family's own files beside the plain one ("DejaVuSans-Bold.ttf" beside
// "DejaVuSans.ttf"), or from SDL2_ttf's thickened and slanted plain face when there are none.
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct GlyphStyle {
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
};

// The sizes of a font at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0;     // baseline to the top of the tallest letters
    float descent = 0;    // baseline to the bottom, as a positive number
    float lineSkip = 0;   // from one baseline to the next
    float capHeight = 0;  // the height of a capital letter above the baseline
};

class Fonts {
public:
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The font setting; an empty path goes back to DejaVu Sans.
    static void SetFontFile(std::string path);
    static const std::string& FontFile();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font file at the style and size; null when it cannot be opened (logged once). It is
    // set to that size until the next call of Get or Metrics at least.
    TTF_Font* Get(const GlyphStyle& style);
    FontMetrics Metrics(const GlyphStyle& style);

private:
    using FaceKey = std::tuple<std::string, bool, bool>;   // file, bold, italic
    using Key = std::tuple<std::string, int, bool, bool>;  // file, size, bold, italic
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    void CloseAll();

    bool m_ready = false;
    bool m_reportedFailure = false;
    std::map<FaceKey, Face> m_faces;
    std::map<Key, FontMetrics> m_metrics;
};

}  // namespace engine
