/*
 * Loads the Managers scene and checks that its long-lived objects are there and equipped: sounds,
 * loading picture, named start-up objects and shop cards. Each test builds its own engine,
 * switches audio to the recorder, registers the scenes, loads by name and steps one frame before
 * it asks for a manager through Instance(). Registration must come before loading, and the engine
 * must live as long as the pointers taken from the scene. Nothing is shared through a fixture, so
 * a change to the start-up order has to be made in all three tests.
 */
#include <gtest/gtest.h>

#include <utility>

#include "bets/Items.h"
#include "core/audio/AudioController.h"
#include "core/session/SessionManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/DontDestroy.h"
#include "core/startup/GameLoaderManager.h"
#include "economy/ShopManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "scenes/SceneRegistry.h"

namespace {

TEST(ManagersSceneTest, TheSceneHoldsTheManagersWithEverySoundLoaded) {
    engine::Engine engine;
    engine::Audio::UseRecorder();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    engine.Step();
    ASSERT_NE(skyvane::SettingsManager::Instance(), nullptr);
    auto* audio = skyvane::AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject().name, "AudioController");

    using skyvane::AudioController;
    // Pairs each clip's name with a pointer to the member that holds it, so one loop can check
    // them all and name the one that fails. A clip added to the controller is checked only once it
    // has a row here.
    const std::pair<const char*, engine::AudioClipPtr AudioController::*> clips[] = {
        {"appearAndPredict", &AudioController::appearAndPredict},
        {"back", &AudioController::back},
        {"chooseItemSlide", &AudioController::chooseItemSlide},
        {"coinSpin", &AudioController::coinSpin},
        {"mainClick", &AudioController::mainClick},
        {"neutralClick", &AudioController::neutralClick},
        {"purchaseAndAppear", &AudioController::purchaseAndAppear},
        {"scroller", &AudioController::scroller},
        {"tabClick", &AudioController::tabClick},
        {"wager", &AudioController::wager},
        {"windowSlideSides", &AudioController::windowSlideSides},
        {"windowSlideTopBottom", &AudioController::windowSlideTopBottom},
        {"wrongAnswer", &AudioController::wrongAnswer},
        {"cash", &AudioController::cash},
        {"clickNotification", &AudioController::clickNotification},
        {"failureV1", &AudioController::failureV1},
        {"failureV2", &AudioController::failureV2},
        {"win", &AudioController::win},
        {"windowSlideSidesV2", &AudioController::windowSlideSidesV2},
        {"wrongAnswerV2", &AudioController::wrongAnswerV2},
        {"celerityCheck", &AudioController::celerityCheck},
        {"shopZooomIn", &AudioController::shopZooomIn},
        {"shopZooomOut", &AudioController::shopZooomOut},
        {"sheep", &AudioController::sheep},
        {"baloonDestroy", &AudioController::baloonDestroy},
    };
    for (const auto& [name, field] : clips) {
        // Stops the test at a missing clip, because the next line reads its length. A clip that
        // exists but is empty fails there instead.
        ASSERT_NE(audio->*field, nullptr) << name;
        EXPECT_GT((audio->*field)->length(), 0.0) << name;
    }
    ASSERT_NE(audio->audioSource, nullptr);

    // Capturing starts only now, so warnings logged while the scene loaded don't count against the
    // two play calls.
    engine::LogCapture log;
    audio->PlayAudioClip_CoinSpin();
    audio->PlayAudioClip_baloonDestroy();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // Exactly two entries: both calls must reach the recorder, and no other sound may have been
    // recorded by then.
    ASSERT_EQ(engine::Audio::Recorder()->Played().size(), 2u);
    EXPECT_GT(audio->coinSpin->length(), 0.0);
}

TEST(ManagersSceneTest, TheStartUpObjectsBearTheirNamesAndTheLoaderHasItsLoadingPicture) {
    engine::Engine engine;
    engine::Audio::UseRecorder();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    engine.Step();
    auto* loader = skyvane::GameLoaderManager::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject().name, "GameLoaderManager");
    // The full-screen picture is decoded only when the loading popup first shows it.
    EXPECT_EQ(loader->loadingImage, nullptr);
    EXPECT_EQ(loader->loadingImagePath, "UI/LoadingBackground");
    // Loads the picture from the loader's own path, which proves that the path leads to a real
    // sprite. The result stays in this local pointer and isn't assigned to the loader.
    engine::SpritePtr picture = engine::Resources::LoadSprite(loader->loadingImagePath);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture->width, 1080);
    EXPECT_EQ(picture->texture->height, 1920);
    ASSERT_NE(skyvane::SessionManager::Instance(), nullptr);
    EXPECT_EQ(skyvane::SessionManager::Instance()->gameObject().name, "SessionManager");
    engine::GameObject* keep = engine::GameObject::Find("DontDestroy");
    ASSERT_NE(keep, nullptr);
    EXPECT_NE(keep->GetComponent<skyvane::DontDestroy>(), nullptr);
    // Asks only whether these names are registered. None of the scenes is loaded, so a fault in
    // building one wouldn't show here.
    for (const char* scene : {"RestartScene", "InitialSettings", "AskPermissionsScene",
                              "LocationServiceScene", "WeatherApp", "Main"}) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(scene)) << scene;
    }
}

TEST(ManagersSceneTest, TheShopManagerHoldsTheCardsOfEveryItemABetCanCarry) {
    engine::Engine engine;
    engine::Audio::UseRecorder();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    engine.Step();
    auto* shop = skyvane::ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->gameObject().name, "ShopManager");
    // The count and the loop work together: the loop finds an id without a picture, and the count
    // finds a surplus or missing card front.
    EXPECT_EQ(shop->spritesForCardFront.size(), skyvane::ItemIds::All.size());
    for (std::string_view id : skyvane::ItemIds::All) {
        engine::SpritePtr front = shop->GetFrontItemImage(id);
        engine::SpritePtr back = shop->GetBackItemImage(id);
        ASSERT_NE(front, nullptr) << id;
        ASSERT_NE(back, nullptr) << id;
        // One dimension is taken from each side, the front's width and the back's height, so a
        // wrong front height or back width would go unnoticed.
        EXPECT_EQ(front->texture->width, 320) << id;
        EXPECT_EQ(back->texture->height, 448) << id;
    }
}

}  // namespace
