#include "engine/render/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Sizes outside this range are clamped: a label far away or huge still draws something, and
// no one asks SDL2_ttf for a glyph cache of thousands of pixels.
constexpr int kSmallestPixelSize = 1;
constexpr int kLargestPixelSize = 1024;
// Metrics are kept for this many sizes; beyond that they are all measured again as asked for.
constexpr std::size_t kMeasuredSizeLimit = 4096;

std::string& FontSetting() {
    static std::string file = Fonts::kDefaultFontFile;
    return file;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The family's own face for the style beside the plain file, as font families name them
// ("DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf", or Italic
// instead of Oblique); empty for the plain style or when the family has no such file.
std::string StyledFile(const std::string& plain, bool bold, bool italic) {
    if (!bold && !italic) {
        return {};
    }
    std::filesystem::path file(plain);
    std::string stem = (file.parent_path() / file.stem()).string();
    std::string extension = file.extension().string();
    std::vector<std::string> suffixes;
    if (bold && italic) {
        suffixes = {"-BoldOblique", "-BoldItalic"};
    } else if (bold) {
        suffixes = {"-Bold"};
    } else {
        suffixes = {"-Oblique", "-Italic"};
    }
    for (const std::string& suffix : suffixes) {
        std::string candidate = stem + suffix + extension;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

void Fonts::SetFontFile(std::string path) {
    FontSetting() = path.empty() ? std::string(kDefaultFontFile) : std::move(path);
}

const std::string& Fonts::FontFile() {
    return FontSetting();
}

Fonts::Fonts() {
    // TTF_Init counts its calls, so every Fonts can init and quit on its own.
    m_ready = TTF_Init() == 0;
    if (!m_ready) {
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    CloseAll();
    if (m_ready) {
        TTF_Quit();
    }
}

void Fonts::CloseAll() {
    for (auto& [key, face] : m_faces) {
        if (face.font != nullptr) {
            TTF_CloseFont(face.font);
        }
    }
    m_faces.clear();
    m_metrics.clear();
}

TTF_Font* Fonts::Get(const GlyphStyle& style) {
    if (!m_ready) {
        return nullptr;
    }
    int size = std::clamp(style.pixelSize, kSmallestPixelSize, kLargestPixelSize);
    FaceKey key{FontFile(), style.bold, style.italic};
    auto found = m_faces.find(key);
    if (found == m_faces.end()) {
        Face face;
        std::string styled = StyledFile(FontFile(), style.bold, style.italic);
        if (!styled.empty()) {
            face.font = TTF_OpenFont(styled.c_str(), size);
        }
        if (face.font == nullptr) {
            face.font = TTF_OpenFont(FontFile().c_str(), size);
            // Without a drawn face of its own, SDL2_ttf slants and thickens the plain one.
            if (face.font != nullptr) {
                TTF_SetFontStyle(face.font, (style.bold ? TTF_STYLE_BOLD : 0) |
                                                (style.italic ? TTF_STYLE_ITALIC : 0));
            }
        }
        face.size = size;
        if (face.font == nullptr && !m_reportedFailure) {
            Log::Error("Cannot open the font " + FontFile() + ": " + TTF_GetError());
            m_reportedFailure = true;
        }
        found = m_faces.emplace(key, face).first;
    }
    Face& face = found->second;
    if (face.font != nullptr && face.size != size) {
        if (TTF_SetFontSize(face.font, size) != 0) {
            return nullptr;
        }
        face.size = size;
    }
    return face.font;
}

FontMetrics Fonts::Metrics(const GlyphStyle& style) {
    int size = std::clamp(style.pixelSize, kSmallestPixelSize, kLargestPixelSize);
    Key key{FontFile(), size, style.bold, style.italic};
    if (auto found = m_metrics.find(key); found != m_metrics.end()) {
        return found->second;
    }
    TTF_Font* font = Get(style);
    if (font == nullptr) {
        return {};
    }
    FontMetrics metrics;
    metrics.ascent = static_cast<float>(TTF_FontAscent(font));
    metrics.descent = static_cast<float>(-TTF_FontDescent(font));
    metrics.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    metrics.capHeight = TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &maxY, &advance) == 0
                            ? static_cast<float>(maxY)
                            : metrics.ascent * 0.72f;
    if (m_metrics.size() >= kMeasuredSizeLimit) {
        m_metrics.clear();
    }
    m_metrics.emplace(key, metrics);
    return metrics;
}

}  // namespace engine
