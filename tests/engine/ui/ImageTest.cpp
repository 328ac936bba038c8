/*
 * The geometry an Image draws is checked by asking for its fill polygon or drawing rectangle and
 * measuring the result, without rendering anything. The fixture supplies a running engine and one
 * filled image of 100 x 100 units, so a share of the fill is easy to read as an area out of 10000.
 * Tests on other features switch the image's type or give it a sprite first. The material and text
 * tests need no such image and build their own engine and widget.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::AddWidget;
using engine::Canvas;
using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Sprite;
using engine::Texture;
using engine::Vector2;

// The shoelace formula: the cross products of neighbouring corners add up to twice the area, and
// the modulo joins the last corner to the first. Corners that run anticlockwise give a positive
// area and clockwise ones a negative, so the tests below also fix the winding. An empty polygon
// gives 0.
float Area(const std::vector<Image::FillVertex>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i].position;
        Vector2 b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0f;
}

// Looks at corners only: a point inside the polygon or along an edge is not found. The small
// tolerance absorbs rounding in corners that come from angles.
bool HasVertex(const std::vector<Image::FillVertex>& polygon, Vector2 point) {
    for (const auto& vertex : polygon) {
        if (Vector2::Distance(vertex.position, point) < 1e-3f) {
            return true;
        }
    }
    return false;
}

class ImageTest : public ::testing::Test {
protected:
    // A 100 x 100 image with its pivot in the middle: its rect runs from (-50, -50).
    ImageTest() : image(AddWidget<Image>(GameObject::Create("Canvas"), "Image")) {
        image.rectTransform().SetSizeDelta({100, 100});
        image.SetType(Image::Type::Filled);
    }

    // Must stay above the image: members are built in this order, and the constructor creates game
    // objects that need the engine.
    Engine engine;
    Image& image;
};

struct FillCase {
    const char* what;
    Image::FillMethod method;
    // Its meaning depends on the method: 0 is the left for Horizontal, the bottom for Radial360
    // and the bottom-left corner for Radial90.
    int origin;
    bool clockwise;
    float amount;
    // The amount times the full 10000, whatever the method, as in 0.25 giving 2500.
    float area;
    Vector2 corner;  // a corner the filled part must reach
};

TEST_F(ImageTest, FilledImagesCoverTheirShareOfTheRectangle) {
    using Method = Image::FillMethod;
    // A quarter clockwise from the bottom sweeps from (0, -50) to (-50, 0) about the centre, which
    // is the 50 x 50 square at the bottom left. An eighth stops at the corner (-50, -50) and
    // leaves a triangle of 50 * 50 / 2 = 1250.
    const FillCase cases[] = {
        {"horizontal from the left", Method::Horizontal, 0, true, 0.25f, 2500, {-50, -50}},
        {"horizontal from the right", Method::Horizontal, 1, true, 0.25f, 2500, {50, 50}},
        {"vertical from the top", Method::Vertical, 1, true, 0.4f, 4000, {-50, 50}},
        {"a full turn from the bottom, a quarter clockwise",
         Method::Radial360,
         0,
         true,
         0.25f,
         2500,
         {-50, -50}},
        {"a full turn from the bottom, a quarter anticlockwise",
         Method::Radial360,
         0,
         false,
         0.25f,
         2500,
         {50, -50}},
        {"a full turn from the top, half clockwise",
         Method::Radial360,
         2,
         true,
         0.5f,
         5000,
         {50, -50}},
        {"a full turn, an eighth", Method::Radial360, 0, true, 0.125f, 1250, {-50, -50}},
        {"a half turn on the bottom edge, half clockwise",
         Method::Radial180,
         0,
         true,
         0.5f,
         5000,
         {-50, 50}},
        {"a quarter turn on the bottom-left corner, half",
         Method::Radial90,
         0,
         true,
         0.5f,
         5000,
         {50, 50}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets all four values, so nothing is carried over from the case before it.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        auto polygon = image.GetFillPolygon();
        EXPECT_NEAR(Area(polygon), c.area, 0.5f);
        // The area cannot tell the sides apart, since a quarter from the left and one from the
        // right are both 2500. The corner can.
        EXPECT_TRUE(HasVertex(polygon, c.corner));
    }
}

TEST_F(ImageTest, FillAmountIsClampedAndTheEndsAreWholeOrNothing) {
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    EXPECT_NEAR(Area(image.GetFillPolygon()), 10000, 0.5f);
    image.SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    EXPECT_TRUE(image.GetFillPolygon().empty());
    // Texture coordinates run over the sprite from the bottom left.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    auto polygon = image.GetFillPolygon();
    // An assertion, because the corners are read by index below. The first is the bottom left and
    // the third is opposite it, at half the width and the full height.
    ASSERT_EQ(polygon.size(), 4u);
    EXPECT_EQ(polygon[0].uv, Vector2(0, 0));
    EXPECT_EQ(polygon[2].uv, Vector2(0.5f, 1));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAboutThePivot) {
    auto texture = std::make_shared<Texture>(200, 100);
    image.SetSprite(Sprite::Create(texture));
    image.SetType(Image::Type::Simple);
    EXPECT_EQ(image.GetDrawingRect(), Rect(-50, -50, 100, 100));
    image.SetPreserveAspect(true);
    // A 2:1 sprite in a square of 100 becomes 100 x 50. The spare 50 is shared out by the pivot:
    // half below for a pivot at 0.5, none below for a pivot at 0.
    EXPECT_EQ(image.GetDrawingRect(), Rect(-50, -25, 100, 50));
    image.rectTransform().SetPivot({0.5f, 0});
    EXPECT_EQ(image.GetDrawingRect(), Rect(-50, 0, 100, 50));
    // A sliced image always fills its rectangle.
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(image.GetDrawingRect(), Rect(-50, 0, 100, 100));
}

TEST_F(ImageTest, TheOverrideSpriteIsShownWhileItIsSet) {
    auto normal = Sprite::Create(std::make_shared<Texture>(4, 4));
    auto pressed = Sprite::Create(std::make_shared<Texture>(4, 4));
    image.SetSprite(normal);
    EXPECT_EQ(image.activeSprite(), normal);
    image.SetOverrideSprite(pressed);
    EXPECT_EQ(image.activeSprite(), pressed);
    // Null ends the override. The normal sprite was kept all along and need not be set again.
    image.SetOverrideSprite(nullptr);
    EXPECT_EQ(image.activeSprite(), normal);
}

TEST_F(ImageTest, SpritePixelsPerUnitAreMeasuredAgainstTheCanvas) {
    Canvas& canvas = image.gameObject().parent()->AddComponent<Canvas>();
    image.SetSprite(Sprite::Create(std::make_shared<Texture>(4, 4), 0.5f, 0.5f, 200.0f));
    // The sprite's 200 pixels per unit over the canvas's 100; with 50 on the canvas it becomes 200
    // / 50 = 4.
    EXPECT_FLOAT_EQ(image.pixelsPerUnit(), 2.0f);
    canvas.SetReferencePixelsPerUnit(50.0f);
    EXPECT_FLOAT_EQ(image.pixelsPerUnit(), 4.0f);
}

TEST(MaterialTest, ColoursAreKeptByNameAndSharedByTheGraphicsUsingIt) {
    Engine engine;
    auto material = std::make_shared<engine::Material>(
        engine::MakeShader(std::string(engine::kVerticalGradientShader)));
    Image& sky = AddWidget<Image>(GameObject::Create("Canvas"), "Sky");
    // Set before any colour is, so the checks on sky.material() show that the image shares the
    // material and sees later changes.
    sky.SetMaterial(material);
    EXPECT_FALSE(material->HasColor("_TopColor"));
    // Asking for a colour that was never set is allowed and gives clear; HasColor tells the two
    // apart.
    EXPECT_EQ(material->GetColor("_TopColor"), Color::clear);
    material->SetColor("_TopColor", Color::blue);
    material->SetColor("_BottomColor", Color::white);
    material->SetColor("_TopColor", Color::red);
    EXPECT_EQ(sky.material()->GetColor("_TopColor"), Color::red);
    EXPECT_EQ(sky.material()->GetColor("_BottomColor"), Color::white);
    EXPECT_EQ(sky.material()->shaderName(), engine::kVerticalGradientShader);
}

TEST(TextTest, AutoSizingStaysWithinItsBoundsAndPlainLabelsUseTheirSize) {
    Engine engine;
    engine::Text& label = AddWidget<engine::Text>(GameObject::Create("Canvas"), "Reward");
    label.SetFontSize(40);
    label.SetFontSizeUsed(90);
    // Without auto sizing the size used is ignored and the label's own font size counts.
    EXPECT_FLOAT_EQ(label.fontSizeUsed(), 40);
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMax(60);
    // The 90 from before was kept and now counts, cut to the maximum of 60.
    EXPECT_FLOAT_EQ(label.fontSizeUsed(), 60);
    label.SetFontSizeUsed(12);
    // No minimum was set here, so 12 is raised to the default of 18.
    EXPECT_FLOAT_EQ(label.fontSizeUsed(), 18);
    label.SetFontSizeUsed(0);
    // Zero means that no size has been worked out, so it falls back to the font size and is not
    // raised to the minimum.
    EXPECT_FLOAT_EQ(label.fontSizeUsed(), 40);
    EXPECT_EQ(label.font(), "DejaVuSans");
    EXPECT_TRUE(label.richText());
}

}  // namespace
