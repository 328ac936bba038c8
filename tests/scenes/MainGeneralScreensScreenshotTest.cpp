// The general screens of "Main" drawn as the player sees them over the default sky, in each of
// the game's languages; the pictures go to the build folder for a look.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <optional>
#include <string>

#include "MainGeneralScreensFixture.h"
#include "core/assets/AssetManager.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/world/Transform.h"
#include "screens/navigation/ScreenWithData.h"
#include "screens/ui/general/RatingScreen.h"
#include "support/TestOutput.h"

namespace {

class MainGeneralScreensScreenshotTest : public main_scene_testing::MainGeneralScreensTest,
                                         public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainGeneralScreensTest::SetUp();
        store.SetString("game-language", GetParam());
        store.SetInt("settings_temperature_units", 1);
        store.SetInt("settings_windspeed_units", 3);
        store.SetInt("isGuestAccount", 1);
        auto build = populate;
        populate = [this, build] {
            engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
            build();
        };
    }

    std::string Language() const {
        return std::string(GetParam()).empty() ? "english" : GetParam();
    }
    // The frame after the screen's entry, written as main-<screen>-<language>.png. The screen
    // covers a tenth of the sky at least, and the sky's colour at a corner shows that nothing
    // opaque covers the screen by mistake.
    void Shoot(const std::string& screen, bool skyAtCorner = true) {
        engine.StepSeconds(1.0);
        std::optional<engine::Texture> picture = engine::RenderOffscreen();
        ASSERT_TRUE(picture.has_value());
        auto png = engine::ImageCodec::EncodePng(*picture);
        std::ofstream(testing_support::TestOutputPath("main-" + screen + "-" + Language() + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        // A sample of the screen: a drawn screen covers a good part of the sky.
        int drawn = 0;
        int samples = 0;
        for (int y = 40; y < 1920; y += 80) {
            for (int x = 40; x < 1080; x += 80) {
                const std::uint8_t* pixel = picture->PixelAt(x, y);
                drawn += pixel[0] != 0x48 || pixel[1] != 0x67 || pixel[2] != 0xC3 ? 1 : 0;
                ++samples;
            }
        }
        EXPECT_GT(drawn * 10, samples) << screen;
        const std::uint8_t* corner = picture->PixelAt(8, 1900);
        if (skyAtCorner) {
            EXPECT_EQ(corner[0], 0x48) << screen;
            EXPECT_EQ(corner[1], 0x67) << screen;
            EXPECT_EQ(corner[2], 0xC3) << screen;
        } else {
            EXPECT_LT(corner[2], 0xC3) << screen;
        }
    }
    void OpenOnTop(const engine::Template& made) {
        engine::GameObject* screen = engine::Instantiate(made);
        auto* controller = screen->GetComponent<skyvane::IsolatedScreenController>();
        navigator->AddIsolatedScreen(controller);
        navigator->TeleportToScreen(controller, std::any(Screen("HomeScreen")), false);
        engine.StepFrames(2);
    }
};

TEST_P(MainGeneralScreensScreenshotTest, EveryGeneralScreenIsDrawnOverTheSky) {
    Wake();
    // Without a profile, as the login screen leaves for home once one is held.
    JumpTo("LoginScreen");
    Shoot("login");
    JumpTo("HomeScreen");
    auto profile = Hold("player");
    profile->DisplayName = "Ada Forecaster";
    Profiles().SetCurrentUserProfile(profile);
    JumpTo("MigrateFromGuestScreen");
    Shoot("migrate");
    JumpTo("SettingsScreen");
    Shoot("settings");
    Tap("Btn_ShowHideLanguageChooser");
    Shoot("languages", false);
    Tap("Btn_HideLanguageChooser");
    JumpTo("AboutScreen");
    Tap("Btn_ToggleQuestionVisibility forecast");
    Shoot("about");

    OpenOnTop(scenes::game::RatingScreenTemplate());
    Tap("Btn_RateStars 3");
    Shoot("rating");
    Tap("Btn_CloseScreen");
    OpenOnTop(scenes::game::KeyScreenTemplate());
    Shoot("key");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainGeneralScreensScreenshotTest,
                         ::testing::Values("", "polish", "italian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).empty() ? std::string("english")
                                                                    : std::string(info.param);
                         });

}  // namespace
