/*
 * Asks Fonts for a pixel size with bold and italic flags and has SDL_ttf name the face that came
 * back. One test finds real styled faces, one copies the plain file alone into a folder so that
 * the styles must be applied to it, and the last compares metrics.
 */
#include "engine/render/Fonts.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace {

using engine::Fonts;
using engine::GlyphStyle;

std::string FaceOf(TTF_Font* font) {
    // A null font or a null name becomes empty text, so a font that failed to load shows as a
    // mismatch instead of a crash.
    const char* name = font != nullptr ? TTF_FontFaceStyleName(font) : nullptr;
    return name != nullptr ? name : "";
}

TEST(Fonts, BoldAndItalicUseTheFamilysOwnFacesBesideThePlainFile) {
    Fonts fonts;
    TTF_Font* plain = fonts.Get({40, false, false});
    TTF_Font* bold = fonts.Get({40, true, false});
    TTF_Font* italic = fonts.Get({40, false, true});
    TTF_Font* both = fonts.Get({40, true, true});
    EXPECT_EQ(FaceOf(plain), "Book");
    EXPECT_EQ(FaceOf(bold), "Bold");
    EXPECT_EQ(FaceOf(italic), "Oblique");
    EXPECT_EQ(FaceOf(both), "Bold Oblique");
}

TEST(Fonts, AFontWithoutStyledFacesIsThickenedAndSlanted) {
    testing_support::ScratchFolder folder;
    auto lone = folder / "Lone.ttf";
    std::filesystem::copy_file(Fonts::kDefaultFontFile, lone);
    Fonts::SetFontFile(lone.string());
    {
        Fonts fonts;
        TTF_Font* bold = fonts.Get({40, true, false});
        TTF_Font* italic = fonts.Get({40, false, true});
        EXPECT_EQ(FaceOf(bold), "Book");
        EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
        EXPECT_EQ(TTF_GetFontStyle(italic), TTF_STYLE_ITALIC);
    }
    Fonts::SetFontFile("");
}

TEST(Fonts, MetricsGrowWithThePixelSizeAndACapitalIsShorterThanTheAscent) {
    Fonts fonts;
    engine::FontMetrics small = fonts.Metrics({20, false, false});
    engine::FontMetrics large = fonts.Metrics({80, false, false});
    // 80 is four times 20; asking for 3.5 leaves room for rounding.
    EXPECT_GT(large.lineSkip, small.lineSkip * 3.5f);
    EXPECT_GT(large.capHeight, 0.6f * 80 * 0.9f);
    EXPECT_LT(large.capHeight, large.ascent);
}

}  // namespace
