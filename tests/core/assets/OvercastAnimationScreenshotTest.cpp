// The animated sky conditions of the game drawn as the player sees them: every animation of
// the resources in a grid over the clear-day sky, rendered offscreen at two moments. The frames
// are also written into the build folder ("art/") to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/OvercastAnimation.h"
#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "support/Pictures.h"

namespace {

using engine::Color32;
using engine::Texture;
using engine::Vector2;

// The position in this list is the slot number, and the tests below rely on it: 1 is the clear
// day, 2 the clear night and 8 the storm. Insert new names at the end or adjust those numbers.
const std::vector<std::string> kAnimations = {
    "undefined", "clear", "clear_night", "fewclouds",    "fewclouds_night",
    "clouds",    "rain",  "snow",        "thunderstorm", "atmosphere"};
constexpr int kColumns = 3;
constexpr float kSlot = 320.0f;

// Builds the whole scene once per test: a camera, a canvas and one slot for each animation. The
// engine is the last member, yet it exists before the constructor's body runs and outlives the
// destructor's body, so both may use it.
class OvercastAnimationScreenshotTest : public ::testing::Test {
protected:
    OvercastAnimationScreenshotTest() {
        // The sampling helpers below have 1080 and 1920 written into them, so the size must change
        // in all places together.
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = 5;
        camera.clearColor = engine::Color(0.0275f, 0.47f, 0.765f, 1);  // the clear-day sky
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::GetRectTransform(canvas);
        canvas.AddComponent<engine::Canvas>();
        for (std::size_t i = 0; i < kAnimations.size(); ++i) {
            engine::RectTransform& slot =
                engine::AddWidget<engine::RectTransform>(canvas, "Slot " + kAnimations[i]);
            // Both anchors are the same point, which makes the size delta the full size of the
            // slot: 320 by 320.
            slot.SetAnchors(Centre(i), Centre(i));
            slot.SetSizeDelta(Vector2(kSlot, kSlot));
            engine::Template animation =
                skyvane::LoadOvercastAnimationTemplate("OvercastAnimations/" + kAnimations[i]);
            engine::GameObject* object = engine::Instantiate(animation, &slot.gameObject());
            // A constructor can't use the ASSERT macros because they return, so a failed load is
            // recorded and the null check skips the layout.
            EXPECT_NE(object, nullptr) << kAnimations[i];
            if (object != nullptr) {
                engine::RectTransform& rect = engine::GetRectTransform(*object);
                // Anchors at opposite corners with no size delta stretch the animation over its
                // slot.
                rect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
                rect.SetSizeDelta(Vector2(0, 0));
                rect.SetAnchoredPosition(Vector2(0, 0));
            }
        }
    }
    ~OvercastAnimationScreenshotTest() override { engine::Screen::Reset(); }

    // The slot's centre as a fraction of the screen.
    static Vector2 Centre(std::size_t index) {
        // For slot 4, column and row are both 1: x is 1.5 / 3 = 0.5 and y is 1 - 1.5 * 320 / 1920
        // - 0.02 = 0.73, measured from the bottom.
        const float column = static_cast<float>(index % kColumns);
        const float row = static_cast<float>(index / kColumns);
        return Vector2((column + 0.5f) / kColumns, 1.0f - (row + 0.5f) * kSlot / 1920.0f - 0.02f);
    }
    // The screen pixel, from the bottom left, of a point of a slot's 256 grid (y downwards).
    static Color32 At(const Texture& picture, std::size_t slot, float gridX, float gridY) {
        const Vector2 centre = Centre(slot);
        // A slot of 320 pixels shows 256 grid units, 1.25 pixels each. Grid y runs down and
        // picture y up, hence the minus: y = 176 lies 48 units, or 60 pixels, below the centre.
        const float scale = kSlot / 256.0f;
        return testing_support::At(picture, centre.x * 1080.0f + (gridX - 128.0f) * scale,
                                   centre.y * 1920.0f - (gridY - 128.0f) * scale);
    }
    // Counts the points that differ, out of 31 by 31 samples eight units apart. The three colour
    // differences have to add up to more than 30, so slight changes of shade are ignored.
    static int Difference(const Texture& a, const Texture& b, std::size_t slot) {
        int changed = 0;
        for (float y = 8; y < 256; y += 8) {
            for (float x = 8; x < 256; x += 8) {
                const Color32 p = At(a, slot, x, y);
                const Color32 q = At(b, slot, x, y);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
            }
        }
        return changed;
    }

    std::optional<Texture> RenderAt(double seconds, const std::string& fileName) {
        // The moment is absolute and only the time still missing is stepped, so calls in one test
        // must go forward: 1.0 and then 1.6 adds 0.6 seconds.
        engine.StepSeconds(seconds - engine::Clock::Current().time(), 0.05);
        std::optional<Texture> picture = engine::RenderOffscreen();
        // Without a picture nothing is written, and the empty result stops the test at its ASSERT.
        if (picture) {
            const auto folder = engine::Resources::DefaultRoot().parent_path() / "art";
            engine::Files::CreateFolders(folder);
            engine::Files::WriteAllBytes(folder / fileName,
                                         engine::ImageCodec::EncodePng(*picture));
        }
        return picture;
    }

    engine::Engine engine;
};

TEST_F(OvercastAnimationScreenshotTest, EveryAnimationMovesAndShowsItsSky) {
    std::optional<Texture> first = RenderAt(1.0, "overcast-animations-1.png");
    std::optional<Texture> second = RenderAt(1.6, "overcast-animations-2.png");
    ASSERT_TRUE(first && second);
    for (std::size_t slot = 0; slot < kAnimations.size(); ++slot) {
        // More than two changed samples of the 961 count as movement, which leaves room for
        // animations with small moving parts.
        EXPECT_GT(Difference(*first, *second, slot), 2) << kAnimations[slot] << " stands still";
    }
    // The sun's pale core in the middle of the clear sky, the moon's body by night.
    const Color32 core = At(*first, 1, 128, 128);
    EXPECT_GT(core.r, 240);
    EXPECT_GT(core.g, 210);
    EXPECT_LT(core.b, 170);
    const Color32 moon = At(*first, 2, 70, 160);
    EXPECT_GT(moon.r, 230);
    EXPECT_GT(moon.b, 210);
}

TEST_F(OvercastAnimationScreenshotTest, TheLightningFlashesAtTheStartOfItsPeriodOnly) {
    // The storm's bolt flashes over the first twentieth of every 3.2 s.
    std::optional<Texture> dark = RenderAt(1.0, "overcast-storm-dark.png");
    // One twentieth of 3.2 s is 0.16 s, so 0.1 s into the second period falls within the flash,
    // while 1.0 s lies well outside the first one.
    std::optional<Texture> flash = RenderAt(3.2 + 0.1, "overcast-storm-flash.png");
    ASSERT_TRUE(dark && flash);
    const std::size_t storm = 8;
    // The same point is read in both pictures, so the bolt is the difference: bright red with
    // little blue is yellow, and in the dark frame the red has to stay low.
    const Color32 lit = At(*flash, storm, 128, 176);
    EXPECT_GT(lit.r, 230);
    EXPECT_LT(lit.b, 80) << "the bolt's yellow";
    EXPECT_LT(At(*dark, storm, 128, 176).r, 150) << "the sky behind it";
}

}  // namespace
