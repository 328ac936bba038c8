// The pictures of the game scene as its screens get them from the built resources: every icon,
// nine-sliced piece and decoration loads at its drawn size, keeps clear of its edges, and the
// nine-sliced ones stretch without bending their corners. Contact sheets of all of them, over
// white, over every sky and stretched to the sizes the scene draws them at, are written into
// the build folder's "test-pictures" to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/RectPlacement.h"
#include "support/Pictures.h"
#include "support/TestOutput.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::SpritePtr;
using engine::Texture;
using engine::Vector2;

struct Picture {
    const char* path;
    int width;
    int height;
};

const std::vector<Picture> kIcons = {
    {"UI/Game/NavQuickMode", 256, 256},
    {"UI/Game/NavLeaderboards", 256, 256},
    {"UI/Game/NavHome", 256, 256},
    {"UI/Game/NavCelebrity", 256, 256},
    {"UI/Game/NavAnnouncements", 256, 256},
    {"UI/Game/Settings", 256, 256},
    {"UI/Game/Back", 256, 256},
    {"UI/Game/Close", 256, 256},
    {"UI/Game/Quit", 256, 256},
    {"UI/Game/Info", 256, 256},
    {"UI/Game/Check", 256, 256},
    {"UI/Game/Chevron", 256, 256},
    {"UI/Game/Tutorial", 256, 256},
    {"UI/Game/Star", 256, 256},
    {"UI/Game/StarEmpty", 256, 256},
    {"UI/Game/SoundOn", 256, 256},
    {"UI/Game/SoundOff", 256, 256},
    {"UI/Game/Results", 256, 256},
    {"UI/Game/Bank", 256, 256},
    {"UI/Game/ProviderGuest", 256, 256},
    {"UI/Game/ProviderGoogle", 256, 256},
    {"UI/Game/ProviderFacebook", 256, 256},
    {"UI/Game/Badge", 96, 96},
    {"UI/Game/TermsOn", 96, 96},
    {"UI/Game/TermsOff", 96, 96},
};

// Which way a nine-sliced piece may stretch without its rows or columns differing.
enum class Stretch { BothWays, RowsOnly };

struct SlicedPicture {
    Picture picture;
    Stretch stretch;
    Vector2 drawnAt;  // the size the scene draws it at
};

const std::vector<SlicedPicture> kSliced = {
    {{"UI/Game/NavbarBackground", 160, 128}, Stretch::BothWays, Vector2(1080, 200)},
    {{"UI/Game/NavbarActive", 160, 136}, Stretch::BothWays, Vector2(250, 150)},
    {{"UI/Game/CounterPill", 128, 104}, Stretch::BothWays, Vector2(300, 100)},
    {{"UI/Game/Bubble", 176, 176}, Stretch::BothWays, Vector2(920, 260)},
    {{"UI/Game/Dim", 16, 16}, Stretch::BothWays, Vector2(1080, 600)},
};

const std::vector<Picture> kDecorations = {
    {"UI/Game/BubbleTail", 96, 72},
    {"UI/Game/BubbleTailUp", 96, 72},
    {"Decorations/Sheep", 220, 160},
    {"Decorations/SheepHeart", 120, 120},
    {"Decorations/Balloon", 200, 300},
    {"Decorations/BalloonBurst", 240, 240},
    {"Decorations/Cloud", 420, 220},
    {"Decorations/ButtonsOverflow", 1080, 360},
    {"Decorations/ButtonsOverflowNight", 1080, 360},
};

// The skies of the front scene, top and bottom colour.
struct Sky {
    const char* top;
    const char* bottom;
};
const Sky kSkies[] = {{"0778C3", "3ABAFF"}, {"0781C4", "38ABF1"}, {"164783", "35ACF1"},
                      {"3074A5", "8BC6EA"}, {"132C4B", "82A8C0"}, {"47818B", "95C1C9"},
                      {"9199BA", "4B54B7"}, {"213067", "B74B63"}, {"1F2437", "654C8B"},
                      {"4867C3", "5D8EBD"}};

std::string NameOf(const char* path) {
    const std::string full(path);
    return full.substr(full.rfind('/') + 1);
}

// The largest alpha within `margin` pixels of the picture's edges.
int EdgeAlpha(const Texture& picture, int margin) {
    int alpha = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool nearEdge = x < margin || y < margin || x >= picture.width - margin ||
                                  y >= picture.height - margin;
            if (nearEdge) {
                alpha = std::max(alpha, static_cast<int>(picture.PixelAt(x, y)[3]));
            }
        }
    }
    return alpha;
}

// The largest difference of a channel between two pixels.
int Difference(const std::uint8_t* a, const std::uint8_t* b) {
    int difference = 0;
    for (int channel = 0; channel < 4; ++channel) {
        difference = std::max(difference, std::abs(a[channel] - b[channel]));
    }
    return difference;
}

class GameScenePictures : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(GameScenePictures, EveryPictureLoadsAtItsDrawnSize) {
    std::vector<Picture> all = kIcons;
    all.insert(all.end(), kDecorations.begin(), kDecorations.end());
    for (const SlicedPicture& sliced : kSliced) {
        all.push_back(sliced.picture);
    }
    for (const Picture& picture : all) {
        const SpritePtr sprite = engine::Resources::LoadSprite(picture.path);
        ASSERT_NE(sprite, nullptr) << picture.path;
        ASSERT_NE(sprite->texture, nullptr) << picture.path;
        EXPECT_EQ(sprite->name, NameOf(picture.path));
        EXPECT_EQ(sprite->texture->width, picture.width) << picture.path;
        EXPECT_EQ(sprite->texture->height, picture.height) << picture.path;
    }
}

TEST_F(GameScenePictures, IconsKeepTheirGridMarginAndDecorationsAreTransparentAround) {
    // The 256 grid leaves 16 px; anti-aliasing may reach a few pixels into it, never the edge.
    for (const Picture& icon : kIcons) {
        const SpritePtr sprite = engine::Resources::LoadSprite(icon.path);
        ASSERT_TRUE(sprite && sprite->texture) << icon.path;
        EXPECT_EQ(EdgeAlpha(*sprite->texture, icon.width == 256 ? 12 : 2), 0) << icon.path;
    }
    for (const Picture& decoration : kDecorations) {
        const SpritePtr sprite = engine::Resources::LoadSprite(decoration.path);
        ASSERT_TRUE(sprite && sprite->texture) << decoration.path;
        EXPECT_EQ(EdgeAlpha(*sprite->texture, 1), 0) << decoration.path;
    }
}

TEST_F(GameScenePictures, NineSlicedPiecesStretchOnlyWhereTheyArePlain) {
    for (const SlicedPicture& sliced : kSliced) {
        const char* path = sliced.picture.path;
        const SpritePtr sprite = engine::Resources::LoadSprite(path);
        ASSERT_TRUE(sprite && sprite->texture) << path;
        const Texture& picture = *sprite->texture;
        const engine::SpriteBorder& border = sprite->border;
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f) << path;
        EXPECT_LT(border.left + border.right, picture.width) << path;
        EXPECT_LT(border.top + border.bottom, picture.height) << path;
        EXPECT_LE(border.left + border.right, sliced.drawnAt.x) << path << " corners squeezed";
        EXPECT_LE(border.top + border.bottom, sliced.drawnAt.y) << path << " corners squeezed";

        // Every row of the middle band equals the band's first row, and, where the piece
        // stretches sideways, every column of the middle band its first column: a corner or
        // shadow larger than its border would bend when stretched.
        const int top = static_cast<int>(border.top);
        const int bottom = picture.height - static_cast<int>(border.bottom);
        const int left = static_cast<int>(border.left);
        const int right = picture.width - static_cast<int>(border.right);
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                rows = std::max(rows, Difference(picture.PixelAt(x, y), picture.PixelAt(x, top)));
            }
        }
        EXPECT_LE(rows, 2) << path << " differs between its stretched rows";
        if (sliced.stretch == Stretch::BothWays) {
            int columns = 0;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = left; x < right; ++x) {
                    columns = std::max(columns,
                                       Difference(picture.PixelAt(x, y), picture.PixelAt(left, y)));
                }
            }
            EXPECT_LE(columns, 2) << path << " differs between its stretched columns";
        } else {
            // Above the tail, the bubble's middle columns are plain too.
            int columns = 0;
            for (int y = 0; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    columns = std::max(columns,
                                       Difference(picture.PixelAt(x, y), picture.PixelAt(left, y)));
                }
            }
            EXPECT_LE(columns, 2) << path << " differs between its stretched columns";
        }
    }
}

// Contact sheets, drawn on a screen canvas of the reference size.
class GameSceneContactSheets : public ::testing::Test {
protected:
    GameSceneContactSheets() {
        engine::Screen::SetSize(1080, 1920);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = 5;
        camera.clearColor = engine::Color(1, 1, 1, 1);
        GameObject& canvas = GameObject::Create("Canvas");
        engine::GetRectTransform(canvas);
        canvas.AddComponent<engine::Canvas>();
        m_canvas = &canvas;
    }
    ~GameSceneContactSheets() override { engine::Screen::Reset(); }

    // A band of the sheet, its centre at `y` pixels above the screen's centre.
    GameObject& Band(float y, float height, std::optional<Sky> sky) {
        engine::RectTransform& band = engine::AddWidget<engine::RectTransform>(*m_canvas, "Band");
        scenes::Place(band, Vector2(0, y), Vector2(1080, height));
        if (sky) {
            scenes::first_run::Sky(band.gameObject(), sky->top, sky->bottom);
        }
        return band.gameObject();
    }
    static Image& Draw(GameObject& parent, const char* path, Vector2 position, Vector2 size,
                       Image::Type type = Image::Type::Simple) {
        Image& image = engine::AddWidget<Image>(parent, NameOf(path));
        image.SetSprite(engine::Resources::LoadSprite(path));
        image.SetType(type);
        image.SetPreserveAspect(type == Image::Type::Simple);
        scenes::Place(image.rectTransform(), position, size);
        return image;
    }
    // Icons in lines of `perLine`, centred in the band, each `size` square.
    static void Icons(GameObject& band, float size, float pitch, int perLine, float top) {
        for (std::size_t i = 0; i < kIcons.size(); ++i) {
            const float column = static_cast<float>(i % perLine);
            const float line = static_cast<float>(i / perLine);
            Draw(band, kIcons[i].path,
                 Vector2((column - (perLine - 1) / 2.0f) * pitch, top - line * pitch),
                 Vector2(size, size));
        }
    }
    std::optional<Texture> Render(const std::string& fileName) {
        engine.Step();
        std::optional<Texture> picture = engine::RenderOffscreen();
        if (picture) {
            engine::Files::WriteAllBytes(testing_support::TestOutputPath(fileName),
                                         engine::ImageCodec::EncodePng(*picture));
        }
        return picture;
    }
    // The screen pixel at a point given from the screen's centre, y upwards.
    static Color32 At(const Texture& picture, Vector2 point) {
        return testing_support::At(picture, 540.0f + point.x, 960.0f + point.y);
    }

    engine::Engine engine;
    GameObject* m_canvas = nullptr;
};

TEST_F(GameSceneContactSheets, IconsReadOverWhiteAtNavbarSizeAndLarger) {
    GameObject& large = Band(480, 960, std::nullopt);
    Icons(large, 160, 176, 6, 352);
    GameObject& small = Band(-480, 960, std::nullopt);
    Icons(small, 90, 104, 9, 300);
    std::optional<Texture> sheet = Render("game-icons-white.png");
    ASSERT_TRUE(sheet);
    // The body colour of the first icon's stopwatch ring, left of its centre, and the white
    // inside it.
    const Vector2 quickMode(-440, 832);
    const Color32 ring = At(*sheet, quickMode + Vector2(-76 * 160 / 256.0f, -18 * 160 / 256.0f));
    EXPECT_LT(ring.r, 60);
    EXPECT_LT(ring.b, 80);
    EXPECT_EQ(At(*sheet, quickMode + Vector2(-28 * 160 / 256.0f, -42 * 160 / 256.0f)).r, 255);
}

TEST_F(GameSceneContactSheets, IconsOverEverySky) {
    const float height = 1920.0f / 10.0f;
    for (int i = 0; i < 10; ++i) {
        GameObject& band = Band(960.0f - height * (i + 0.5f), height, kSkies[i]);
        Icons(band, 72, 82, 13, 41);
    }
    std::optional<Texture> sheet = Render("game-icons-skies.png");
    ASSERT_TRUE(sheet);
    // The first band's top shows the clear-day sky.
    const Color32 sky = At(*sheet, Vector2(-530, 955));
    EXPECT_NEAR(sky.r, 0x07, 8);
    EXPECT_NEAR(sky.b, 0xC3, 8);
    // The notification badge, the 23rd picture, keeps its red dot inside a white ring on every
    // sky, the darkest included.
    for (int i = 0; i < 10; ++i) {
        const Vector2 badge(3 * 82.0f, 960.0f - height * (i + 0.5f) - 41.0f);
        const Color32 dot = At(*sheet, badge);
        EXPECT_GT(dot.r, 200) << kSkies[i].top;
        EXPECT_LT(dot.g, 100) << kSkies[i].top;
        const Color32 ring = At(*sheet, badge + Vector2(72.0f * 38.5f / 96.0f, 0));
        EXPECT_GT(ring.g, 240) << kSkies[i].top;
    }
}

TEST_F(GameSceneContactSheets, NineSlicedPiecesAtTheirSizesOverTheSky) {
    GameObject& band = Band(0, 1920, kSkies[0]);
    // The counters at the top, the tutorial's veil and bubble, the navbar at the bottom.
    Draw(band, "UI/Game/CounterPill", Vector2(-300, 860), Vector2(300, 100), Image::Type::Sliced);
    Draw(band, "UI/InlineCash", Vector2(-400, 860), Vector2(72, 72));
    Draw(band, "UI/Game/CounterPill", Vector2(300, 860), Vector2(300, 100), Image::Type::Sliced);
    Draw(band, "UI/InlineGems", Vector2(200, 860), Vector2(72, 72));
    for (float x : {-300.0f, 300.0f}) {
        engine::Text& amount = engine::AddWidget<engine::Text>(band, "Amount");
        amount.SetText("12,345");
        amount.SetFontSize(56);
        amount.SetColor(engine::Color(1, 1, 1, 1));
        amount.SetAlignment(engine::TextAlignment::Center);
        scenes::Place(amount.rectTransform(), Vector2(x + 40, 860), Vector2(200, 80));
    }
    Draw(band, "UI/Game/Dim", Vector2(0, 300), Vector2(1080, 600), Image::Type::Sliced);
    Draw(band, "UI/Game/Bubble", Vector2(0, 300), Vector2(900, 420), Image::Type::Sliced);
    Draw(band, "UI/Game/BubbleTail", Vector2(200, 84), Vector2(96, 72));
    Draw(band, "UI/Game/Bubble", Vector2(0, -160), Vector2(700, 260), Image::Type::Sliced);
    Draw(band, "UI/Game/BubbleTailUp", Vector2(-100, -16), Vector2(96, 72));
    Draw(band, "UI/Game/NavbarBackground", Vector2(0, -860), Vector2(1080, 200),
         Image::Type::Sliced);
    const char* nav[] = {"UI/Game/NavQuickMode", "UI/Game/NavLeaderboards", "UI/Game/NavHome",
                         "UI/Game/NavCelebrity", "UI/Game/NavAnnouncements"};
    // The home element is current: 250 wide between four of 150, as the navbar lays them out.
    const float xs[] = {-390, -240, -40, 160, 310};
    Draw(band, "UI/Game/NavbarActive", Vector2(xs[2], -870), Vector2(250, 150),
         Image::Type::Sliced);
    for (int i = 0; i < 5; ++i) {
        Draw(band, nav[i], Vector2(xs[i], -870), Vector2(90, 90));
    }
    Draw(band, "UI/Game/Badge", Vector2(xs[4] + 36, -834), Vector2(40, 40));
    std::optional<Texture> sheet = Render("game-nine-sliced.png");
    ASSERT_TRUE(sheet);

    // The pill darkens the sky behind the numbers; the navbar is white from edge to edge; the
    // current element's pill is yellow around its icon and round at its corners.
    const Color32 sky = At(*sheet, Vector2(0, 860));
    const Color32 pill = At(*sheet, Vector2(-300, 900));
    EXPECT_LT(pill.b, sky.b - 60);
    for (float x : {-535.0f, 250.0f, 535.0f}) {
        const Color32 bar = At(*sheet, Vector2(x, -940));
        EXPECT_GT(bar.r, 250) << x;
        EXPECT_GT(bar.b, 250) << x;
    }
    const Color32 yellow = At(*sheet, Vector2(xs[2] - 100, -870));
    EXPECT_GT(yellow.r, 240);
    EXPECT_LT(yellow.b, 40);
    EXPECT_GT(At(*sheet, Vector2(xs[2] - 123, -870 + 73)).b, 240) << "the corner shows the bar";
    EXPECT_GT(At(*sheet, Vector2(-400, 400)).r, 240) << "the bubble stays white";
}

TEST_F(GameSceneContactSheets, DecorationsOverTheDayAndNightSkies) {
    GameObject& day = Band(480, 960, kSkies[0]);
    Draw(day, "Decorations/Cloud", Vector2(-260, 300), Vector2(420, 220));
    Draw(day, "Decorations/Balloon", Vector2(300, 240), Vector2(200, 300));
    Draw(day, "Decorations/BalloonBurst", Vector2(300, -100), Vector2(240, 240));
    Draw(day, "Decorations/ButtonsOverflow", Vector2(0, -80), Vector2(1080, 360));
    Draw(day, "Decorations/Sheep", Vector2(-300, -330), Vector2(220, 160));
    Draw(day, "Decorations/SheepHeart", Vector2(-300, -200), Vector2(120, 120));
    Draw(day, "Decorations/Sheep", Vector2(-40, -360), Vector2(110, 80));
    GameObject& night = Band(-480, 960, kSkies[7]);
    Draw(night, "Decorations/Cloud", Vector2(260, 300), Vector2(420, 220));
    Draw(night, "Decorations/Balloon", Vector2(-300, 240), Vector2(200, 300));
    Draw(night, "Decorations/ButtonsOverflowNight", Vector2(0, -80), Vector2(1080, 360));
    Draw(night, "Decorations/Sheep", Vector2(300, -330), Vector2(220, 160));
    std::optional<Texture> sheet = Render("game-decorations.png");
    ASSERT_TRUE(sheet);
    // The cloud's white top over the day sky, the band lighter than the sky beside it by day
    // and darker by night.
    const Color32 cloud = At(*sheet, Vector2(-260 - 14, 480 + 300 + 40));
    EXPECT_GT(cloud.r, 245);
    EXPECT_GT(At(*sheet, Vector2(0, 400)).r, At(*sheet, Vector2(-530, 400)).r + 20);
    EXPECT_LT(At(*sheet, Vector2(0, -560)).r, At(*sheet, Vector2(-530, -560)).r - 10);
}

}  // namespace
