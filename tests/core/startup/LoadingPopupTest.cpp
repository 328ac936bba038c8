// The loading popup of the start-up chain and the main-scene routine's test for a popup that is
// already up, on the game's own popup template.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/popup/PopupManager.h"
#include "core/startup/GameLoaderManager.h"
#include "core/startup/StartupFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "scenes/PopupTemplate.h"

namespace {

using engine::SceneManager;
using skyvane::GameLoaderManager;
using skyvane::PopupManager;
using startup_testing::StartupTest;
using Scenes = std::vector<std::string>;

// Brings the chain to the point where just the popup and the timed wait matter: both units are
// set, so launch goes past the first-run settings, and the celebrity pictures are in, so they do
// not hold the main scene back. The two pointers refer to managers owned by the running scenes.
class LoadingPopupTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SetUnits(1, 1);
        Launch();
        CelebrityPicturesIn();
        loader = GameLoaderManager::Instance();
        popups = PopupManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without asking again.
        ASSERT_NE(popups, nullptr);
    }

    std::string PercentageLabel() {
        // No popup gives an empty text, which cannot be mistaken for "0 %".
        return popups->popupScreen ? popups->popupScreen->textPercentage->text() : "";
    }
    // The bar shows its progress by horizontal scale, so 40 % is 0.4. A popup must be up when this
    // is called.
    float BarScale() {
        return engine::GetTransform(*popups->popupScreen->loadingIndicatorVertical).localScale().x;
    }

    GameLoaderManager* loader = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(LoadingPopupTest, TheLoadingPictureIsDecodedWhenThePopupFirstShowsIt) {
    // Launching does not load the picture. The first showing fills this field, and the popup uses
    // the same sprite object.
    EXPECT_EQ(loader->loadingImage, nullptr);
    loader->ShowLoadingScreen();
    ASSERT_TRUE(popups->IsPopupActive());
    engine::SpritePtr shown = popups->popupScreen->backgroundImg->sprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, loader->loadingImage);
    EXPECT_EQ(shown->texture->width, 1080);
    EXPECT_EQ(shown->texture->height, 1920);
}

TEST_F(LoadingPopupTest, TheLoadingPopupFillsTheHeightWithTheCelebrityAndNoMainImage) {
    // A background inset on every side, so that only the top and bottom come to 0.
    popups->popupTemplate = engine::Template("Popup", []() -> engine::GameObject& {
        engine::GameObject* popup = engine::Instantiate(scenes::PopupTemplate());
        auto& rect = *popup->GetComponent<skyvane::PopupScreen>()
                          ->backgroundImg->GetComponent<engine::RectTransform>();
        // The right and top edges count inwards, so a maximum of -14 and -40 means 14 from the
        // right and 40 from the top. The popup sets top and bottom to 0 and leaves 12 and 14 at
        // the sides.
        rect.SetOffsetMin({12.0f, 30.0f});
        rect.SetOffsetMax({-14.0f, -40.0f});
        return *popup;
    });
    loader->loadingImage = std::make_shared<engine::Sprite>();

    loader->ShowLoadingScreen();
    ASSERT_TRUE(popups->IsPopupActive());
    skyvane::PopupScreen& screen = *popups->popupScreen;
    EXPECT_EQ(screen.backgroundImg->sprite(), loader->loadingImage);
    EXPECT_TRUE(screen.backgroundImg->preserveAspect());
    auto& rect = *screen.backgroundImg->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.left(), 12.0f);
    EXPECT_FLOAT_EQ(rect.right(), 14.0f);
    EXPECT_FLOAT_EQ(rect.bottom(), 0.0f);
    EXPECT_FLOAT_EQ(rect.top(), 0.0f);
    EXPECT_TRUE(screen.celebrityImage->activeSelf());
    EXPECT_FALSE(screen.mainImage->activeSelf());
    EXPECT_TRUE(screen.loadingIndicatorVertical->activeSelf());
    EXPECT_FALSE(screen.buttonOk->activeSelf());
    EXPECT_EQ(PercentageLabel(), "0 %");
}

TEST_F(LoadingPopupTest, ThePacedPercentageClimbsByOneToFourAfterRandomWaitsAndStopsBelow95) {
    // The same seed replayed gives the steps and waits the routine draws.
    constexpr int kSeed = 20261226;
    engine::Random::InitState(kSeed);
    std::vector<std::pair<int, float>> expected;  // value shown, wait after it
    // Mirrors the routine's draws in their order, first the step and then the wait; swapping them
    // would give other numbers. The upper bound 5 is exclusive, so a step is 1 to 4. From 92, a
    // step of 4 gives 96, which ends the loop and leaves 92 as the last value shown.
    for (int shown = 0; shown <= 94;) {
        int step = engine::Random::Range(1, 5);
        expected.emplace_back(shown, engine::Random::Range(0.01f, 0.034f));
        shown += step;
    }
    // The last value cannot be 90 or less: even the largest step would then give at most 94, which
    // is still shown.
    ASSERT_GE(expected.back().first, 91);

    // Seeded again so that the popup draws the same sequence from its start. Another random draw
    // before the popup opens would shift it.
    engine::Random::InitState(kSeed);
    // Half a millisecond is far below the shortest wait of 10, so no value is skipped and a wait
    // is measured to within one frame.
    constexpr double kFrame = 0.0005;
    loader->ShowLoadingScreen();
    // The first value is on the label before a frame has run, so its time is taken right after the
    // call.
    std::vector<std::pair<int, double>> seen = {{0, engine::Time::time()}};
    ASSERT_EQ(PercentageLabel(), "0 %");
    // These frames make 2 seconds. With steps of 2.5 and waits of 22 milliseconds on average, the
    // climb takes under one second, and the rest shows that the label then stays put.
    for (int frame = 0; frame < 4000; ++frame) {
        engine.Step(kFrame);
        std::string label = PercentageLabel();
        // Reading stops at the space, so "37 %" gives 37.
        int value = std::stoi(label);
        if (value != seen.back().first) {
            seen.emplace_back(value, engine::Time::time());
            EXPECT_FLOAT_EQ(BarScale(), value / 100.0f);
        }
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << i;
        // The last value is not replaced, so its wait has no end to measure.
        if (i + 1 < seen.size()) {
            double waited = seen[i + 1].second - seen[i].second;
            // A wait ends on the first frame at or after its time, so the measured span lies
            // between the drawn wait and one frame more. The 1e-6 allows for rounding.
            EXPECT_GE(waited, expected[i].second - 1e-6) << i;
            EXPECT_LT(waited, expected[i].second + kFrame + 1e-6) << i;
        }
    }
    EXPECT_EQ(PercentageLabel(), std::to_string(expected.back().first) + " %");
}

TEST_F(LoadingPopupTest, NoLoadingPopupIsShownOverAPopupThatIsUp) {
    popups->ShowPopupOk("Title", "Message", "OK", nullptr);
    // Kept to tell the same popup object from a new one; the title checked below shows that its
    // content was not overwritten either.
    engine::Ref<engine::GameObject> first = popups->instanciatedPopup;
    loader->ShowLoadingScreen();
    engine.StepFrames(3);
    EXPECT_EQ(popups->instanciatedPopup, first);
    EXPECT_EQ(popups->popupScreen->textTitle->text(), "Title");
}

TEST_F(LoadingPopupTest, WithoutAPopupTheMainSceneRoutineShowsTheLoadingPopupForItsWait) {
    ReachTheFrontScene();
    loader->LoadMainScene();
    // The wait for the pictures, already in, ends on the next frame.
    engine.Step();
    // No one has opened a popup here, so this one comes from the routine, which then waits its 1.5
    // seconds with it on the screen.
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_TRUE(popups->popupScreen->loadingIndicatorVertical->activeSelf());
    engine.StepSeconds(1.4, 0.05);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
    engine.StepSeconds(0.2, 0.05);
    engine.StepFrames(2);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    // The routine leaves the popup to the home screen, which hides it when it wakes.
    EXPECT_TRUE(popups->IsPopupActive());
}

TEST_F(LoadingPopupTest, WithThePopupOfPlayUpTheMainSceneComesWithoutTheWait) {
    ReachTheFrontScene();
    loader->LoadLocationCheckScene();  // a location scene still beside the front scene
    engine.Step();
    loader->ShowLoadingScreen();
    engine::Ref<engine::GameObject> playPopup = popups->instanciatedPopup;

    // A popup that is already up makes the routine skip both its own popup and the timed wait, so
    // two frames are enough where the test above needs over 1.5 seconds.
    loader->LoadMainScene();
    engine.StepFrames(2);
    // The leftover location scene is gone too, not just the front scene.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(popups->instanciatedPopup, playPopup);
}

}  // namespace
