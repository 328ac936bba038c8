/*
 * Fills a scene with the program's long-lived services, one game object for each, named after the
 * component it bears. Most need nothing more; a few are then handed a font, a popup template, an
 * image path, sprites or sounds through their public fields. The sounds come from a table that
 * pairs a file name with the field it belongs to, so that one loop loads them. Nothing is
 * returned, and the components stay with the objects that were created.
 */
#include "scenes/ManagersScene.h"

#include <utility>

#include "account/UserProfileManager.h"
#include "bets/BetsManager.h"
#include "bets/OddsManager.h"
#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/push/FirebasHandling.h"
#include "core/session/SessionManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/DontDestroy.h"
#include "core/startup/GameLoaderManager.h"
#include "economy/ShopManager.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/leaderboard/LeaderboardManager.h"
#include "engagement/quiz/QuizManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "location/LocationManager.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/quick/QuickModeManager.h"
#include "results/NotificationsManager.h"
#include "scenes/PopupTemplate.h"
#include "weather/WeatherDataManager.h"

namespace scenes {

namespace {

using skyvane::AudioController;

// Each clip is the sound file named after its field.
const std::pair<const char*, engine::AudioClipPtr AudioController::*> kClips[] = {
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

// Creates the controller, gives it an audio source that it owns, and fills its clip fields from
// the table. A new clip needs a field in AudioController and a row in kClips; without the row this
// loop leaves the field untouched.
void BuildAudioController() {
    auto& audio = engine::GameObject::Create("AudioController").AddComponent<AudioController>();
    audio.audioSource = std::make_unique<engine::AudioSource>();
    // The second half of a row is a pointer to a member, which "audio.*field" applies to this
    // controller. The row for "coinSpin" thus loads "Sounds/coinSpin" into audio.coinSpin. The
    // string has to match the sound file's spelling letter for letter, even where that spelling is
    // unusual.
    for (const auto& [name, field] : kClips) {
        audio.*field = engine::AudioClip::Load(std::string("Sounds/") + name);
    }
}

}  // namespace

// Creates the objects one after another in the order written, so a component that looks for
// another one while it is being added can find just those above it. Keep that in mind when moving
// a line.
void BuildManagersScene() {
    engine::GameObject::Create("SettingsManager").AddComponent<skyvane::SettingsManager>();
    // The component is held by reference because its field is set in a second step. Code that runs
    // inside AddComponent therefore still sees the field's default, here and for the other
    // components that receive values below.
    auto& localization = engine::GameObject::Create("LocalizationManager")
                             .AddComponent<skyvane::LocalizationManager>();
    localization.defaultFonts = engine::Text::kDefaultFont;
    BuildAudioController();
    // One popup manager serves every scene; its popups are made in whichever scene is active.
    engine::GameObject::Create("PopupManager").AddComponent<skyvane::PopupManager>().popupTemplate =
        PopupTemplate();
    // The loader and "DontDestroy" persist and bear exactly these names, because the restart
    // destroys them by name.
    engine::GameObject::Create("GameLoaderManager")
        .AddComponent<skyvane::GameLoaderManager>()
        .loadingImagePath = "UI/LoadingBackground";
    // From here to the celebrity manager the objects are complete with their component, and
    // nothing is assigned to them. Another service of this kind takes one more line.
    engine::GameObject::Create("SessionManager").AddComponent<skyvane::SessionManager>();
    engine::GameObject::Create("DontDestroy").AddComponent<skyvane::DontDestroy>();
    engine::GameObject::Create("DailyBonusManager").AddComponent<skyvane::DailyBonusManager>();
    engine::GameObject::Create("QuickModeManager").AddComponent<skyvane::QuickModeManager>();
    engine::GameObject::Create("AnnouncementManager").AddComponent<skyvane::AnnouncementManager>();
    engine::GameObject::Create("QuizManager").AddComponent<skyvane::QuizManager>();
    engine::GameObject::Create("LeaderboardManager").AddComponent<skyvane::LeaderboardManager>();
    engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
    engine::GameObject::Create("CelebrityManager").AddComponent<skyvane::CelebrityManager>();
    // The asset manager's four pictures are loaded here once, one announcement picture and three
    // defaults for celebrities, and kept in its fields for shared use.
    auto& assets = engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
    assets.announcement1Sprite = engine::Resources::LoadSprite("UI/Announcement");
    assets.defaultCelebritySprite = engine::Resources::LoadSprite("UI/CelebrityDefault");
    assets.defaultCelebritySpriteMini = engine::Resources::LoadSprite("UI/CelebrityDefaultMini");
    assets.defaultCelebritySpriteSplash =
        engine::Resources::LoadSprite("UI/CelebrityDefaultSplash");
    engine::GameObject::Create("WeatherDataManager").AddComponent<skyvane::WeatherDataManager>();
    engine::GameObject::Create("BetsManager").AddComponent<skyvane::BetsManager>();
    engine::GameObject::Create("OddsManager").AddComponent<skyvane::OddsManager>();
    engine::GameObject::Create("NotificationsManager")
        .AddComponent<skyvane::NotificationsManager>();
    engine::GameObject::Create("UserProfileManager").AddComponent<skyvane::UserProfileManager>();
    auto& shop = engine::GameObject::Create("ShopManager").AddComponent<skyvane::ShopManager>();
    // LoadAllSprites takes a folder where LoadSprite takes one named picture, so a card picture
    // can be added to the folder without a change here. Fronts and backs are loaded separately
    // into two lists.
    shop.spritesForCardFront = engine::Resources::LoadAllSprites("ShopSprites/Cards/Front");
    shop.spritesForCardBack = engine::Resources::LoadAllSprites("ShopSprites/Cards/Back");
    engine::GameObject::Create("FirebasHandling").AddComponent<skyvane::FirebasHandling>();
}

}  // namespace scenes
