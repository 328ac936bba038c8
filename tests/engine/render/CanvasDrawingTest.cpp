/*
 * Draws canvases, widgets, sprites and cards offscreen and reads back single pixels to check what
 * appeared where. The fixture creates the engine and an overlay canvas; a test adds widgets to it
 * or builds a world canvas with a main camera, calls Render and samples the picture with At.
 * Positions count from the lower left corner of a screen 1080 wide and 1920 high, and undrawn
 * pixels are opaque black. Fonts, inline sprites and the screen are set through static calls, so
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/render/Fonts.h"
#include "engine/render/InlineSprites.h"
#include "engine/render/PlacedWidget.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Card.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Screen.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "support/Pictures.h"

namespace {

using engine::AddWidget;
using engine::Canvas;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Texture;
using testing_support::At;
using testing_support::Place;
using testing_support::Solid;

// How many pixels of the screen rectangle are brighter than half grey in red.
int LitPixels(const Texture& picture, int left, int bottom, int right, int top) {
    int lit = 0;
    // The right and top edges are left out, so neighbouring areas do not count a pixel twice.
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Only red is looked at, so white letters count and pure green ones do not.
            lit += At(picture, static_cast<float>(x), static_cast<float>(y)).r > 128 ? 1 : 0;
        }
    }
    return lit;
}

// Holds the engine and one overlay canvas for each test. World canvases and cameras are made only
// by the tests that need them.
class CanvasDrawingTest : public ::testing::Test {
protected:
    CanvasDrawingTest() : canvas(GameObject::Create("Canvas")) {
        // Resets the static screen state first, so that a size left by another test cannot shift
        // the pixel positions used below.
        engine::Screen::Reset();
        // Called for its effect: the object has its RectTransform before the Canvas is added.
        engine::GetRectTransform(canvas);
        canvas.AddComponent<Canvas>();
    }

    // A world-space canvas of that size at that place, seen by a main camera that shows ten
    // units from top to bottom (192 pixels a unit).
    static GameObject& WorldCanvas(engine::Vector2 size, engine::Vector3 position) {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
        GameObject& world = GameObject::Create("World");
        RectTransform& worldRect = engine::GetRectTransform(world);
        world.AddComponent<Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        // Size and position come after the render mode. A new canvas starts as an overlay and is
        // laid over the screen, so values set earlier could be overwritten.
        worldRect.SetSizeDelta(size);
        worldRect.SetPosition(position);
        return world;
    }

    Texture Render() {
        std::optional<Texture> picture = engine::RenderOffscreen();
        // A failed render is reported here but does not stop the test, which goes on with an empty
        // picture.
        EXPECT_TRUE(picture.has_value());
        return picture ? *picture : Texture();
    }

    // Must stay declared above the canvas: members are initialized in this order, and
    // GameObject::Create in the constructor runs with the engine already there.
    engine::Engine engine;
    GameObject& canvas;
};

TEST_F(CanvasDrawingTest, AnImageWithoutSpriteFillsItsRectangleWithItsColour) {
    // Covers 100 to 400 across and 200 to 300 up. The samples lie a pixel or two on either side of
    // these edges, so a small shift in placement fails.
    Place<Image>(canvas, "Red", 100, 200, 300, 100).SetColor(Color(1, 0, 0, 1));
    Texture picture = Render();
    EXPECT_EQ(At(picture, 101, 201), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 398, 298), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 99, 250), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 250, 301), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsBordersAndStretchesItsMiddle) {
    // A 30-pixel picture: a red frame 10 pixels wide around a green middle.
    auto texture = Solid(30, 30, {255, 0, 0, 255});
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            // Only the red and green bytes change; blue stays 0 and alpha 255.
            texture->PixelAt(x, y)[0] = 0, texture->PixelAt(x, y)[1] = 255;
        }
    }
    auto sprite = engine::Sprite::Create(texture);
    sprite->border = {10, 10, 10, 10};
    // The borders keep their 10 pixels: left 100 to 110, right 390 to 400, top 290 to 300.
    // Stretched as a whole, the 30-pixel picture would grow tenfold in width and still be red at
    // 112 and 387, where green is expected.
    Image& image = Place<Image>(canvas, "Panel", 100, 100, 300, 200);
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    Texture picture = Render();
    EXPECT_EQ(At(picture, 105, 105), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 108, 200), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 112, 200), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 250, 200), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 250, 292), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 387, 200), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 392, 200), Color32(255, 0, 0, 255));

    // Leaves out only the middle piece: its pixels fall back to the black background while the
    // frame stays.
    image.SetFillCenter(false);
    Texture hollow = Render();
    EXPECT_EQ(At(hollow, 250, 200), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(hollow, 105, 200), Color32(255, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, AFilledImageDrawsOnlyItsFilledPart) {
    Image& image = Place<Image>(canvas, "Bar", 100, 100, 400, 50);
    image.SetSprite(engine::Sprite::Create(Solid(8, 8, {255, 255, 255, 255})));
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of the 400 pixels is 100, so the fill ends at 100 + 100 = 200. The samples at 195
    // and 205 lie on either side of that edge.
    image.SetFillAmount(0.25f);
    Texture picture = Render();
    EXPECT_EQ(At(picture, 150, 125), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(picture, 195, 125), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(picture, 205, 125), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 450, 125), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, CanvasGroupsFadeTheirImages) {
    RectTransform& groupRect = AddWidget<RectTransform>(canvas, "Group");
    // Anchored to the parent's corners with no extra size, the group covers the whole canvas, so
    // positions inside it are still screen pixels.
    groupRect.SetAnchors({0, 0}, {1, 1});
    groupRect.SetSizeDelta({0, 0});
    GameObject& group = groupRect.gameObject();
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Place<Image>(group, "White", 0, 0, 200, 200);
    Text& label = Place<Text>(group, "Label", 0, 1000, 1080, 200);
    label.SetText("HHH");
    label.SetFontSize(120);
    label.SetColor(Color(0, 1, 0, 1));
    Texture picture = Render();
    Color32 faded = At(picture, 100, 100);
    // White at half alpha over black is 255 * 0.5, about 128. The three channels must also agree,
    // since a fade must not tint.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.r, faded.g);
    EXPECT_EQ(faded.r, faded.b);
    // The letters' strokes are solid green, faded to half over black.
    int brightest = 0;
    for (int y = 1000; y < 1200; ++y) {
        for (int x = 0; x < 400; ++x) {
            Color32 pixel = At(picture, static_cast<float>(x), static_cast<float>(y));
            EXPECT_EQ(pixel.r, 0);
            // The edges of letters are blended with the background and darker than the strokes, so
            // only the brightest pixel tells how far the text was faded. Without the group it
            // would be 255.
            brightest = std::max(brightest, static_cast<int>(pixel.g));
        }
    }
    EXPECT_NEAR(brightest, 128, 2);
}

TEST_F(CanvasDrawingTest, AMaskClipsWhatLiesBelowIt) {
    Image& viewport = Place<Image>(canvas, "Viewport", 100, 100, 200, 200);
    viewport.gameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    // The offset counts from the viewport's corner, so -50 puts the content at 100 - 50 = 50 on
    // the screen.
    Image& content = Place<Image>(viewport.gameObject(), "Content", -50, -50, 400, 400);
    content.SetColor(Color(0, 1, 0, 1));
    Texture picture = Render();
    EXPECT_EQ(At(picture, 150, 150), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 298, 298), Color32(0, 255, 0, 255));
    // The content reaches from 50 to 450, but only the viewport shows it; the mask's own white
    // graphic is not drawn.
    EXPECT_EQ(At(picture, 80, 150), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 320, 150), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 150, 320), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, OverlayCanvasesAreDrawnBySortOrderOverTheWorldAndEachOther) {
    GameObject& top = GameObject::Create("Top");
    engine::GetRectTransform(top);
    // The green square covers 0 to 100 and the red one 50 to 150. At 75 both are present and the
    // canvas with order 5 must win over order 1; at 125 only red is there.
    top.AddComponent<Canvas>().SetSortingOrder(5);
    canvas.GetComponent<Canvas>()->SetSortingOrder(1);
    Place<Image>(top, "Green", 0, 0, 100, 100).SetColor(Color(0, 1, 0, 1));
    Place<Image>(canvas, "Red", 50, 0, 100, 100).SetColor(Color(1, 0, 0, 1));
    Texture picture = Render();
    EXPECT_EQ(At(picture, 75, 50), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 125, 50), Color32(255, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    GameObject& world = WorldCanvas({2, 2}, {1, 0, 0});
    Image& image = AddWidget<Image>(world, "Blue");
    // Stretches the image over the whole canvas, so its edges on screen are those of the canvas.
    engine::GetRectTransform(image.gameObject()).SetAnchors({0, 0}, {1, 1});
    engine::GetRectTransform(image.gameObject()).SetSizeDelta({0, 0});
    image.SetColor(Color(0, 0, 1, 1));
    Texture picture = Render();
    // 192 pixels a unit: the 2-unit square around x = 1 covers 540..924 by 768..1152.
    EXPECT_EQ(At(picture, 560, 960), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(picture, 900, 1140), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(picture, 520, 960), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 940, 960), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, ALineInsideAMaskedListIsClippedByTheMask) {
    GameObject& world = WorldCanvas({4, 4}, {0, 0, 0});
    Image& viewport = AddWidget<Image>(world, "Viewport");
    engine::GetRectTransform(viewport.gameObject()).SetSizeDelta({2, 2});
    viewport.gameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    GameObject& chart = viewport.gameObject().AddChild("Chart");
    engine::GetRectTransform(chart);
    auto& line = chart.AddComponent<engine::LineRenderer>();
    // The points are then relative to the chart, which sits in the viewport, and not fixed in the
    // world.
    line.useWorldSpace = false;
    // Reaches 3 units each way, or 576 pixels from the centre. Without the mask, 320 and 760 would
    // be red as well.
    line.SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line.widthMultiplier = 0.2f;
    line.startColor = line.endColor = Color(1, 0, 0, 1);
    Texture picture = Render();
    // 192 pixels a unit: the viewport covers 348..732 across; the line runs six units wide.
    EXPECT_EQ(At(picture, 540, 960), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 720, 960), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(picture, 760, 960), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(picture, 320, 960), Color32(0, 0, 0, 255));
}

TEST_F(CanvasDrawingTest, AGradientMaterialBlendsFromBottomToTop) {
    Image& sky = Place<Image>(canvas, "Sky", 0, 0, 1080, 1000);
    auto material = std::make_shared<engine::Material>(
        engine::MakeShader(std::string(engine::kVerticalGradientShader)));
    material->SetColor("_TopColor", Color(0, 0, 1, 1));
    material->SetColor("_BottomColor", Color(1, 0, 0, 1));
    sky.SetMaterial(material);
    Texture picture = Render();
    Color32 low = At(picture, 540, 5);
    Color32 middle = At(picture, 540, 500);
    Color32 high = At(picture, 540, 995);
    // At 5 of 1000 pixels the blend is half a percent in, so red is still about 254. The bounds
    // leave some room for rounding, while the middle is tied more closely to an even mix.
    EXPECT_GT(low.r, 245);
    EXPECT_LT(low.b, 10);
    EXPECT_NEAR(middle.r, 128, 6);
    EXPECT_NEAR(middle.b, 128, 6);
    EXPECT_GT(high.b, 245);
    EXPECT_LT(high.r, 10);
}

TEST_F(CanvasDrawingTest, LabelsDrawTheirLettersWhereTheAlignmentPutsThem) {
    // The two labels have rows of their own, 1000 to 1100 and 800 to 900, so letters found in a
    // row can belong to one label only.
    Text& left = Place<Text>(canvas, "Left", 0, 1000, 1080, 100);
    left.SetText("HHH");
    left.SetFontSize(60);
    left.SetAlignment(engine::TextAlignment::Left);
    Text& right = Place<Text>(canvas, "Right", 0, 800, 1080, 100);
    right.SetText("HHH");
    right.SetFontSize(60);
    right.SetAlignment(engine::TextAlignment::Right);
    Texture picture = Render();
    EXPECT_GT(LitPixels(picture, 0, 1000, 300, 1100), 500);
    // The rest of the row must be empty: letters drawn centred, or at the wrong end, would light
    // pixels here.
    EXPECT_EQ(LitPixels(picture, 300, 1000, 1080, 1100), 0);
    EXPECT_EQ(LitPixels(picture, 0, 800, 780, 900), 0);
    EXPECT_GT(LitPixels(picture, 780, 800, 1080, 900), 500);
    EXPECT_EQ(LitPixels(picture, 0, 0, 1080, 790), 0);
}

TEST_F(CanvasDrawingTest, RichTextColoursItsRunsAndShowsInlineSprites) {
    // The number in the sprite tag is an index into this list, so 0 picks the green square.
    engine::InlineSprites::Set({engine::Sprite::Create(Solid(10, 10, {0, 255, 0, 255}))});
    Text& label = Place<Text>(canvas, "Label", 0, 1000, 1080, 100);
    label.SetText("<color=#FF0000>HH</color><sprite=0>");
    label.SetFontSize(80);
    Texture picture = Render();
    // The list is set by a static call and not on an object of this test, so it is emptied as soon
    // as the picture is taken.
    engine::InlineSprites::Set({});
    int red = 0;
    int green = 0;
    for (int y = 1000; y < 1100; ++y) {
        for (int x = 0; x < 400; ++x) {
            Color32 pixel = At(picture, static_cast<float>(x), static_cast<float>(y));
            // The limits of 200 and 50 skip the blended pixels along the edges and count only
            // clear red or clear green.
            red += pixel.r > 200 && pixel.g < 50 ? 1 : 0;
            green += pixel.g > 200 && pixel.r < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 500);
    // As high as a capital letter (about 58 pixels at size 80) and as wide, being square.
    EXPECT_GT(green, 50 * 50);
    EXPECT_LT(green, 65 * 65);
}

TEST_F(CanvasDrawingTest, AutoSizingPicksTheLargestSizeThatFits) {
    Text& label = Place<Text>(canvas, "Label", 0, 0, 300, 100);
    label.SetText("Hello world");
    label.SetFontSize(40);
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(10);
    label.SetFontSizeMax(200);
    Render();
    // Read after drawing the text it is compared for; the second reading likewise follows its own
    // render.
    float fitted = label.fontSizeUsed();
    // Both bounds lie well inside the allowed 10 to 200, so the size was really fitted to the box
    // and is not just one of the limits.
    EXPECT_GT(fitted, 20);
    EXPECT_LT(fitted, 100);
    // More text in the same box needs a smaller size.
    label.SetText("Hello world, hello again, and once more");
    Render();
    EXPECT_LT(label.fontSizeUsed(), fitted);
}

TEST_F(CanvasDrawingTest, TheFontSettingChoosesTheLabelsFontAndAMissingOneIsReportedOnce) {
    Text& label = Place<Text>(canvas, "Label", 0, 1000, 1080, 100);
    label.SetText("HHH");
    label.SetFontSize(60);
    int regular = LitPixels(Render(), 0, 1000, 1080, 1100);
    // Needs this font file on the machine that runs the test; without it no bold letters are drawn
    // and the comparison with the regular font fails.
    engine::Fonts::SetFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    int bold = LitPixels(Render(), 0, 1000, 1080, 1100);
    // Starts listening before the missing file is set, so that the error is caught whenever the
    // font is first opened.
    engine::LogCapture log;
    engine::Fonts::SetFontFile("/nonexistent/font.ttf");
    Place<Text>(canvas, "Second", 0, 500, 1080, 100).SetText("More");
    // Counts the whole screen, so both labels must have stopped drawing, the first one as well
    // although it was drawn before with a working font.
    int missing = LitPixels(Render(), 0, 0, 1080, 1920);
    // The font setting is put back before the checks run, because it outlives this test; the last
    // check confirms that the default file is in use again.
    engine::Fonts::SetFontFile("");
    // Bold strokes are wider, so at least a quarter more pixels must be lit. This shows that the
    // label really changed its font and did not keep the old letters.
    EXPECT_GT(bold, regular * 5 / 4);
    EXPECT_EQ(missing, 0);
    // Two labels ask for the missing font, yet the log may hold one error only.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log.HasContaining(engine::LogLevel::Error, "Cannot open the font /nonexistent/font.ttf"));
    EXPECT_EQ(engine::Fonts::FontFile(), engine::Fonts::kDefaultFontFile);
}

TEST_F(CanvasDrawingTest, ALabelGrowingThroughManySizesKeepsDrawing) {
    Text& label = Place<Text>(canvas, "Label", 0, 1000, 1080, 200);
    label.SetText("HHH");
    auto target = engine::OffscreenTarget::Create(1080, 1920);
    // Stops the test here, since the target is dereferenced on the next line.
    ASSERT_TRUE(target);
    // One renderer and one target serve all 101 frames, unlike the Render helper, which asks for a
    // new picture each time. Whatever the renderer keeps for letters has to cope with 101 sizes.
    // It is declared after the target and so destroyed before it.
    engine::SceneRenderer renderer(*target);
    std::vector<int> lit;
    for (int size = 20; size <= 120; ++size) {
        label.SetFontSize(static_cast<float>(size));
        renderer.Render();
        lit.push_back(LitPixels(target->ReadPixels(), 0, 1000, 1080, 1200));
    }
    EXPECT_GT(lit.front(), 100);
    // Entry i belongs to size 20 + i. Sizes ten apart are compared, because neighbouring ones may
    // differ too little to grow the count. If letters went missing from some size on, the count
    // would drop and fail.
    for (std::size_t i = 10; i < lit.size(); i += 10) {
        EXPECT_GT(lit[i], lit[i - 10]) << "at size " << 20 + i;
    }
}

TEST_F(CanvasDrawingTest, ACardsLabelsShowOnlyWhileTheirSideFacesTheCamera) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
    GameObject& cardObject = GameObject::Create("Card");
    auto& card = cardObject.AddComponent<engine::Card>();
    card.size = {4, 4};
    // A black card on a black background adds nothing to the red and green counts.
    card.color = Color(0, 0, 0, 1);
    // A world canvas of 400 x 100 units at a hundredth of a world unit each on each side.
    auto addLabel = [&](engine::CardSide side, const char* text, Color color) {
        // The canvas hangs below the holder the card returns for that side, so it follows the card
        // when it turns.
        GameObject& holder = card.AddLabel(text, side);
        GameObject& canvasObject = holder.AddChild("Canvas");
        RectTransform& canvasRect = engine::GetRectTransform(canvasObject);
        canvasObject.AddComponent<Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        // Made as an overlay first, it was placed over the screen; it now lies on its card.
        canvasRect.SetLocalPosition({0, 0, 0});
        canvasRect.SetSizeDelta({400, 100});
        canvasRect.SetLocalScale({0.01f, 0.01f, 0.01f});
        Text& label = AddWidget<Text>(canvasObject, "Label");
        engine::GetRectTransform(label.gameObject()).SetAnchors({0, 0}, {1, 1});
        engine::GetRectTransform(label.gameObject()).SetSizeDelta({0, 0});
        label.SetText("HHHH");
        label.SetFontSize(80);
        label.SetAlignment(engine::TextAlignment::Center);
        label.SetColor(color);
    };
    addLabel(engine::CardSide::Front, "Front", Color(1, 0, 0, 1));
    addLabel(engine::CardSide::Back, "Back", Color(0, 1, 0, 1));
    auto count = [](const Texture& picture, bool red) {
        int found = 0;
        // The label covers 4 x 1 units around the centre: 540 +- 384 by 960 +- 96.
        for (int y = 864; y < 1056; ++y) {
            for (int x = 156; x < 924; ++x) {
                Color32 pixel = At(picture, static_cast<float>(x), static_cast<float>(y));
                // The two labels are pure red and pure green, so one channel is enough to tell
                // which side is showing.
                found += (red ? pixel.r : pixel.g) > 200 ? 1 : 0;
            }
        }
        return found;
    };
    Texture front = Render();
    // Half a turn about y brings the back to the camera. The same objects are drawn both times, so
    // a label that stayed visible from behind would show up in the zero counts.
    engine::GetTransform(cardObject).SetEulerAngles({0, 180, 0});
    Texture back = Render();
    EXPECT_GT(count(front, true), 1000);
    EXPECT_EQ(count(front, false), 0);
    EXPECT_EQ(count(back, true), 0);
    EXPECT_GT(count(back, false), 1000);
}

TEST_F(CanvasDrawingTest, AWorldCanvasSortsWithTheWorldAsIfOnTheDefaultLayer) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
    // Comes after the default layer, so what lies on it is drawn later whatever its order.
    engine::SortingLayer::Add("Foreground");
    auto sprite = [&](const char* name, float x, const char* layer, int order, Color32 color) {
        GameObject& object = GameObject::Create(name);
        engine::GetTransform(object).SetPosition({x, 0, 0});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // 50 pixels make half a unit, or 96 screen pixels, so the three sprites one unit apart do
        // not touch and each is sampled at its centre.
        renderer.sprite = engine::Sprite::Create(Solid(50, 50, color));
        renderer.sortingLayerName = layer;
        renderer.sortingOrder = order;
    };
    sprite("Behind", -1.0f, "Default", 0, {255, 0, 0, 255});
    sprite("Above by order", 0.0f, "Default", 1, {0, 255, 0, 255});
    // An order of -10 would put it below the others if orders were compared first; it has to
    // appear on top because the layer decides before the order.
    sprite("Above by layer", 1.0f, "Foreground", -10, {255, 255, 0, 255});
    GameObject& world = GameObject::Create("World");
    RectTransform& worldRect = engine::GetRectTransform(world);
    world.AddComponent<Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    // The canvas covers 156 to 924 across and so lies over all three sprites. It keeps its own
    // layer and order, which places it above the red sprite of order 0 and below the green one of
    // order 1.
    worldRect.SetSizeDelta({4, 2});
    worldRect.SetPosition({0, 0, 0});
    Image& image = AddWidget<Image>(world, "Blue");
    engine::GetRectTransform(image.gameObject()).SetAnchors({0, 0}, {1, 1});
    engine::GetRectTransform(image.gameObject()).SetSizeDelta({0, 0});
    image.SetColor(Color(0, 0, 1, 1));
    Texture picture = Render();
    EXPECT_EQ(At(picture, 540 - 192, 960), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(picture, 540, 960), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 540 + 192, 960), Color32(255, 255, 0, 255));
}

TEST_F(CanvasDrawingTest, ASpriteWithTheGradientMaterialBlendsOverItsRectangleTopToBottom) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
    GameObject& sky = GameObject::Create("Sky");
    auto& renderer = sky.AddComponent<engine::SpriteRenderer>();
    // 100 pixels at 100 per unit: one world unit square, 192 screen pixels.
    renderer.sprite = engine::Sprite::Create(Solid(100, 100, {0, 255, 0, 255}));
    // Mirrored on purpose, to show that the gradient follows the rectangle and not the picture's
    // own coordinates.
    renderer.flipY = true;
    renderer.material = std::make_shared<engine::Material>(
        engine::MakeShader(std::string(engine::kVerticalGradientShader)));
    renderer.material->SetColor("_TopColor", Color(1, 0, 0, 1));
    renderer.material->SetColor("_BottomColor", Color(0, 0, 1, 1));
    Texture picture = Render();
    // Mirroring does not turn the blend over; the picture itself is not drawn.
    Color32 top = At(picture, 540, 960 + 90);
    Color32 bottom = At(picture, 540, 960 - 90);
    // The square reaches 96 pixels from its centre, so this sample is (96 + 90) / 192, about 97
    // percent, of the way up: red is about 247 and blue about 8.
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);
    // The sprite's picture is pure green, so any green here would mean it was mixed into the
    // blend.
    EXPECT_EQ(At(picture, 540, 960).g, 0);
    EXPECT_EQ(At(picture, 540, 960 + 110), Color32(0, 0, 0, 255));
}

}  // namespace
