// The popup drawn as the player sees it: the real template from "Managers", in front of the main
// camera, rendered offscreen at the reference size.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/popup/PopupManager.h"
#include "core/popup/PopupScreen.h"
#include "engine/core/Engine.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "scenes/SceneRegistry.h"
#include "support/TestOutput.h"

namespace {

using engine::Texture;

struct Rgb {
    int r, g, b;
};

Rgb At(const Texture& picture, int x, int y) {
    const std::uint8_t* pixel = picture.PixelAt(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

class PopupScreenshotTest : public ::testing::Test {
protected:
    PopupScreenshotTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::PlayerPrefs::SetStore(&store);
        store.SetInt("settings_temperature_units", 1);
        store.SetInt("settings_windspeed_units", 1);
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
        engine.Step();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = 5;
        camera.clearColor = engine::Color(0.0275f, 0.47f, 0.765f, 1);  // the clear-day sky
    }
    ~PopupScreenshotTest() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Screen::Reset();
    }

    // Rendered after the popup's entry animation; also written into the build folder for a look.
    std::optional<Texture> Render(const char* fileName) {
        engine.StepSeconds(1.0);
        std::optional<Texture> picture = engine::RenderOffscreen();
        if (picture) {
            auto png = engine::ImageCodec::EncodePng(*picture);
            std::ofstream(testing_support::TestOutputPath(fileName), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
        }
        return picture;
    }

    engine::MemoryKeyValueStore store;
    engine::Engine engine;
};

TEST_F(PopupScreenshotTest, AQuestionShowsAWhitePanelOverTheDimmedSky) {
    skyvane::PopupManager::Instance()->ShowPopupYesNo("Quit?", "Do you want to leave the game?",
                                                      "Yes", "No", nullptr, nullptr);
    skyvane::PopupManager::Instance()->isQuestion();
    std::optional<Texture> picture = Render("popup-question.png");
    ASSERT_TRUE(picture.has_value());
    Rgb centre = At(*picture, 540, 960);
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.g, 230);
    EXPECT_GT(centre.b, 230);
    // The sky behind the popup is dimmed: darker than the clear colour's blue of 195.
    Rgb corner = At(*picture, 20, 20);
    EXPECT_LT(corner.b, 180);
    EXPECT_GT(corner.b, corner.r);
}

}  // namespace

TEST_F(PopupScreenshotTest, ThePanelHidesWhatLiesBelowItCompletely) {
    // A black sky behind the dim: any see-through panel would show grey at its centre.
    engine::Camera::main()->clearColor = engine::Color(0, 0, 0, 1);
    skyvane::PopupManager::Instance()->ShowPopupOk("Oops", "Something went wrong.", "OK", nullptr);
    std::optional<Texture> picture = Render("popup-over-black.png");
    ASSERT_TRUE(picture.has_value());
    for (int y : {700, 960, 1250}) {
        Rgb inside = At(*picture, 120, y);
        EXPECT_EQ(inside.r, 255) << y;
        EXPECT_EQ(inside.g, 255) << y;
        EXPECT_EQ(inside.b, 255) << y;
    }
}
