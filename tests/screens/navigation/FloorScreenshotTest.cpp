// The test floor drawn as the player sees it halfway through a slide from screen B to screen C:
// the right part of B, the sky between the two, the left part of C. The picture is also written
// to the temporary folder ("skyvane-floor-mid-slide.png") for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "screens/navigation/TestFloor.h"
#include "support/Pictures.h"

namespace {

class FloorScreenshotTest : public navtest::FloorFixture {
protected:
    FloorScreenshotTest() { Load(); }
};

TEST_F(FloorScreenshotTest, MidSlideTheCameraShowsTwoNeighboursWithTheSkyBetween) {
    navigator->SlideToScreen(Screen("Screen C"));
    for (int frame = 0; frame < 60 && CameraX() < 450; ++frame) {
        engine.Step();
    }
    float cameraX = CameraX();
    ASSERT_GT(cameraX, 450.0f);
    ASSERT_LT(cameraX, 700.0f);
    EXPECT_TRUE(engine::SaveScreenshot(std::filesystem::temp_directory_path() /
                                       "skyvane-floor-mid-slide.png"));
    std::optional<engine::Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());

    // One pixel is one world unit: the seam between B and C lies at world x 540.
    float seam = 540.0f - cameraX + 540.0f;
    engine::Color32 sky = testing_support::At(*picture, seam, 300);
    EXPECT_EQ(sky.b, 195) << "the camera's clear colour shows between the screens";
    engine::Color32 yellow = testing_support::At(*picture, seam - 100, 300);
    EXPECT_EQ(yellow.r, 255);
    EXPECT_EQ(yellow.g, 204);
    EXPECT_LT(yellow.b, 20);
    engine::Color32 panel = testing_support::At(*picture, seam + 100, 300);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.b, 230);
    // B's label at its centre is dark text on yellow, off the left edge of the view by now.
    int darkOnYellow = 0;
    for (float x = 0; x < seam - 30; x += 2) {
        for (float y = 800; y < 1120; y += 2) {
            engine::Color32 pixel = testing_support::At(*picture, x, y);
            darkOnYellow += pixel.r < 80 && pixel.g < 80;
        }
    }
    EXPECT_GT(darkOnYellow, 50) << "the letter B is drawn";
}

}  // namespace
