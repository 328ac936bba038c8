/*
 * Puts the whole game scene together: the camera with its navigator, three floors of slider
 * screens, a row of isolated screens, the overlay with the navbar, and the touch handler.
 * BuildMainScene first builds the screens and registers their controllers with the navigator, then
 * fills in the links between them, since many screens lead to one that is built later. The overlay
 * comes after the screens because the navbar needs their controllers, and the badges come after
 * the navbar because they hang on its elements. Floor and navbar positions are plain indices, so
 * the order of registration matters throughout.
 */
#include "scenes/MainScene.h"

#include <string>
#include <vector>

#include "account/ui/LoginScreen.h"
#include "account/ui/MigrateFromGuestScreen.h"
#include "bets/ui/ChooseBetTimeScreen.h"
#include "bets/ui/PlaceBetItemChooseScenario.h"
#include "bets/ui/PlaceBetScreen.h"
#include "economy/ui/ShopScreen.h"
#include "economy/ui/UpgradeWagerLimitScreen.h"
#include "engagement/announcements/ui/AnnouncementsScreen.h"
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"
#include "engagement/leaderboard/ui/LeaderboardScreen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Transform.h"
#include "modes/celebrity/ui/CelebrityBetScreen.h"
#include "modes/celebrity/ui/CelebrityClaimBetScreen.h"
#include "modes/celebrity/ui/CelebrityScreen.h"
#include "modes/quick/ui/QuickModeScreen.h"
#include "results/ui/BetCheckScreen.h"
#include "results/ui/CheckBetDetails.h"
#include "results/ui/CheckBetItemScenario.h"
#include "results/ui/ClaimBetScreen.h"
#include "results/ui/ResultsBadge.h"
#include "scenes/DailyBonusScreenScene.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/MainBetDetailsScreen.h"
#include "scenes/MainBetScreens.h"
#include "scenes/MainCelebrityScreens.h"
#include "scenes/MainClaimScreen.h"
#include "scenes/MainEngagementScreens.h"
#include "scenes/MainGeneralScreens.h"
#include "scenes/MainHomeScreen.h"
#include "scenes/MainLandscape.h"
#include "scenes/MainOverlay.h"
#include "scenes/MainQuickModeScreen.h"
#include "scenes/MainResultScreens.h"
#include "scenes/MainShopScreens.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/TouchHandlerScript.h"
#include "screens/ui/general/AboutScreen.h"
#include "screens/ui/general/HomeScreen.h"
#include "screens/ui/general/OverlayCanvasScript.h"
#include "screens/ui/general/SettingsScreen.h"
#include "screens/ui/navbar/NavbarController.h"
#include "screens/ui/navbar/NavbarElement.h"
#include "weather/ui/BackgroundManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::kScreenHeight;
using game::kScreenWidth;
using skyvane::CameraController;
using skyvane::ScreenController;

// Where the floors stand: the main floor at the origin, the bet screens above it, the celebrity
// bet screen below the celebrity screen, the isolated screens in a row further below, far enough
// apart that no screen shows beside another.
constexpr float kBetFloorY = 4000.0f;
// One floor down from the celebrity screen at y 0 and still 1900 above the isolated row at -4000.
constexpr float kCelebrityFloorY = -2100.0f;
constexpr float kIsolatedY = -4000.0f;
// Counted from slot 0 at x 0, so slot 3, for instance, stands at 4200.
constexpr float kIsolatedSpacing = 1400.0f;

// Creates the camera object and its navigator with three empty floors; the caller adds the
// screens. The camera stands at z -10 to look at screens built at z 0.
CameraController& Navigator() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    engine::GetTransform(object).SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto& camera = object.AddComponent<engine::Camera>();
    // An orthographic size is half the visible height, so this makes the view exactly one screen
    // high.
    camera.orthographicSize = kScreenHeight / 2.0f;
    camera.clearColor = game::Hex("4867C3");
    auto& navigator = object.AddComponent<CameraController>();
    // The floors must exist before AddToFloor indexes them: 0 is the main floor, 1 the bet floor
    // and 2 the celebrity floor.
    navigator.sliderScreens.resize(3);
    navigator.startingScreenType = skyvane::ScreenListType::SliderScreens;
    // Home, the middle of the main floor; the bet floor and the celebrity floor start at their
    // first screens.
    navigator.startingScreenIndex = {2, 0, 0};
    // A drag may pull a little past the outer screens before the snap brings it back.
    navigator.minimumCameraBoundary = -2.0f * kScreenWidth - 240.0f;
    // The outermost screens are quick mode at -2 widths on the main floor and the bet details at 3
    // widths on the bet floor, which is why the range is not symmetric; each side adds 240 for the
    // pull.
    navigator.maximumCameraBoundary = 3.0f * kScreenWidth + 240.0f;
    return navigator;
}

// Appends the screen to a floor, so the order of calls decides its index there. The floor number
// must be below the size set in Navigator, and the screen needs a VerticalSliderScreenController
// for the entry to point at one.
void AddToFloor(CameraController& navigator, int floor, GameObject& screen) {
    navigator.sliderScreens[floor].screenList.emplace_back(
        screen.GetComponent<skyvane::VerticalSliderScreenController>());
}

}  // namespace

void BuildMainScene() {
    CameraController& navigator = Navigator();
    GameObject& camera = navigator.gameObject();
    skyvane::OverlayBankScript& bank = game::BuildBankOverlay();
    skyvane::BackgroundManager& background = game::BuildLandscape(camera);

    // The main floor in the navbar's order, home in the middle.
    constexpr float w = kScreenWidth;
    // This number serves both the home screen's builder and the AddToFloor calls for the bet
    // screens, so the two can't disagree.
    constexpr int kBetFloor = 1;
    game::HomeScreenParts home = game::BuildHomeScreen(kBetFloor);
    skyvane::QuickModeScreen& quickMode =
        game::BuildQuickModeScreen(Vector3(-2.0f * w, 0.0f, 0.0f));
    GameObject& quick = quickMode.gameObject();
    skyvane::LeaderboardScreen& leaderboardLogic =
        game::BuildLeaderboardScreen(Vector3(-w, 0.0f, 0.0f));
    GameObject& leaderboards = leaderboardLogic.gameObject();
    constexpr int kCelebrityFloor = 2;
    game::CelebrityScreens celebrityMode =
        game::BuildCelebrityScreens(Vector3(w, 0.0f, 0.0f), Vector3(w, kCelebrityFloorY, 0.0f));
    GameObject& celebrity = celebrityMode.celebrity->gameObject();
    // The sole screen of its floor, at index 0, where the navigator starts that floor. It shares x
    // with the celebrity screen, so the two stand directly one above the other.
    AddToFloor(navigator, kCelebrityFloor, celebrityMode.bet->gameObject());
    skyvane::AnnouncementsScreen& announcementsLogic =
        game::BuildAnnouncementsScreen(Vector3(2.0f * w, 0.0f, 0.0f));
    GameObject& announcements = announcementsLogic.gameObject();
    // The order follows the x positions from -2 to 2 widths. It puts home at index 2, the main
    // floor's entry in startingScreenIndex, and has to match navbarScreens below.
    for (GameObject* screen :
         {&quick, &leaderboards, &home.logic->gameObject(), &celebrity, &announcements}) {
        AddToFloor(navigator, 0, *screen);
    }
    // Home's controller is the back target of many screens below, so home has to be built before
    // they are.
    ScreenController& homeController = *home.logic->gameObject().GetComponent<ScreenController>();
    leaderboardLogic.slideToThisScreenOnBack = &homeController;
    announcementsLogic.slideToThisScreenOnBack = &homeController;
    // The balloon flies by day only.
    for (skyvane::BackgroundMode* mode :
         {&background.sunnyBackground, &background.greyBackground, &background.snowBackground}) {
        mode->nightObjectsToDestroy.emplace_back(home.balloon);
    }

    // The bet screens, one floor up.
    game::BetScreens bets =
        game::BuildBetScreens(Vector3(0.0f, kBetFloorY, 0.0f), Vector3(w, kBetFloorY, 0.0f),
                              homeController, game::KeyScreenTemplate());
    GameObject& timeSlots = bets.timeSlots->gameObject();
    GameObject& placeBet = bets.placeBet->gameObject();
    skyvane::BetCheckScreen& betCheckLogic =
        game::BuildBetCheckScreen(Vector3(2.0f * w, kBetFloorY, 0.0f), homeController);
    GameObject& betCheck = betCheckLogic.gameObject();
    // The details go back to the bet check screen instead of home, so that screen must be built
    // first to hand over its controller.
    skyvane::CheckBetDetails& betDetailsLogic = game::BuildBetDetailsScreen(
        Vector3(3.0f * w, kBetFloorY, 0.0f), *betCheck.GetComponent<ScreenController>());
    GameObject& betDetails = betDetailsLogic.gameObject();
    // Left to right again, at 0 to 3 widths: the time slots come first because the navigator
    // starts this floor at index 0.
    for (GameObject* screen : {&timeSlots, &placeBet, &betCheck, &betDetails}) {
        AddToFloor(navigator, kBetFloor, *screen);
    }
    bets.placeBet->screenAfterPlacingBet = betCheck.GetComponent<ScreenController>();

    // The isolated screens in a row below.
    int slot = 0;
    // A call uses up a slot, even if its result goes unused, so the order of calls fixes the
    // places: the first gives x 0, the second 1400.
    const auto nextPlace = [&slot] {
        return Vector3(static_cast<float>(slot++) * kIsolatedSpacing, kIsolatedY, 0.0f);
    };
    // Registers a screen with the navigator and returns its controller for linking. The screen
    // must carry an IsolatedScreenController, as the pointer is dereferenced unchecked.
    const auto add = [&navigator](GameObject& screen) -> ScreenController& {
        auto* controller = screen.GetComponent<skyvane::IsolatedScreenController>();
        navigator.isolatedScreens.emplace_back(controller);
        return *controller;
    };
    // Slots 0 to 3 go to login, migration, about and settings. The about and migration controllers
    // must exist first because the settings screen takes both.
    skyvane::LoginScreen& login = game::BuildLoginScreen(nextPlace());
    add(login.gameObject());
    skyvane::MigrateFromGuestScreen& migration =
        game::BuildMigrateFromGuestScreen(nextPlace(), homeController);
    ScreenController& migrationController = add(migration.gameObject());
    skyvane::AboutScreen& about = game::BuildAboutScreen(nextPlace());
    ScreenController& aboutController = add(about.gameObject());
    skyvane::SettingsScreen& settings =
        game::BuildSettingsScreen(nextPlace(), aboutController, migrationController);
    settings.slideToThisScreenOnBack = &homeController;
    settings.homeScreen = &homeController;
    ScreenController& settingsController = add(settings.gameObject());
    // About and settings lead to each other, as do migration and settings, so the way back can be
    // set only now that the settings controller exists.
    about.slideToThisScreenOnBack = &settingsController;
    migration.slideToThisScreenOnBack = &settingsController;

    ScreenController& claim =
        add(game::BuildClaimBetScreen(nextPlace(), navigator, homeController).gameObject());
    // The shop's place is taken in a statement of its own because C++ leaves the order in which
    // arguments are evaluated open: with two nextPlace() calls in one argument list the shop and
    // the upgrade screen could trade places. This way the shop gets slot 5 (x 7000) and the
    // upgrade slot 6 (x 8400).
    const Vector3 shopPlace = nextPlace();
    game::ShopScreens shop = game::BuildShopScreens(shopPlace, nextPlace(), homeController);
    ScreenController& shopController = add(shop.shop->gameObject());
    game::LeadWagerLimitUpgradeTo(bets, add(shop.upgradeWagerLimit->gameObject()));
    ScreenController& dailyBonus =
        add(game::BuildDailyBonusScreen(nextPlace(), homeController).gameObject());
    // The claim screen completes the celebrity set, which must happen before
    // ConnectCelebrityScreens receives it below.
    celebrityMode.claim = &game::BuildCelebrityClaimBetScreen(nextPlace());
    add(celebrityMode.claim->gameObject());

    // Links that had to wait: the bet check screen was built before the daily bonus and claim
    // screens it leads to.
    betCheckLogic.dailyBonusScreen = &dailyBonus;
    betCheckLogic.claimBetsScreen = &claim;

    // The same goes for home, built before the screens it opens; its links and the widgets that
    // need a later screen's controller are added from here on.
    home.logic->loginScreen = login.gameObject().GetComponent<ScreenController>();
    home.logic->claimBetsScreen = &claim;
    home.logic->dailyBonusScreen = &dailyBonus;
    game::BuildEngagementWidgets(*home.content, dailyBonus);
    shop.shop->dailyBonusScreen = &dailyBonus;
    game::ShopButton(*home.content, shopController);
    home.logic->betTimeSlotScreen = timeSlots.GetComponent<ScreenController>();
    home.logic->ratingScreenTemplate = game::RatingScreenTemplate();

    // The button starts with an empty action because the real one needs the script component,
    // which can be added only once the button's object exists.
    GameObject& settingsButton =
        game::IconButton(*home.content, "Btn_OpenSettings", "UI/Game/Settings",
                         Vector2(-460.0f, 860.0f), 110.0f, [] {});
    auto& opener = settingsButton.AddComponent<skyvane::SettingsButtonScript>();
    opener.settingsScreen = &settingsController;
    // The lambda refers to the component itself, not to a local copy, and the component sits on
    // the same object as the button that calls it.
    settingsButton.GetComponent<engine::Button>()->onClick.AddListener(
        settingsButton, [&opener] { opener.OpenSettings(); });

    // The same order as floor 0. The badge indices below count on it too: 0 quick mode, 2 home, 3
    // celebrity, 4 announcements.
    std::vector<ScreenController*> navbarScreens = {
        quick.GetComponent<ScreenController>(), leaderboards.GetComponent<ScreenController>(),
        &homeController, celebrity.GetComponent<ScreenController>(),
        announcements.GetComponent<ScreenController>()};
    game::OverlayParts overlay = game::BuildOverlay(camera, navigator, navbarScreens);
    // The bank was built before the overlay, so the two are joined here; the item deck and the bet
    // details get their overlay pointer at this point for the same reason.
    game::ConnectBank(bank, *overlay.overlay);
    bets.deck->overlayCanvasScript = overlay.overlay;
    // Closing the bank over the open item deck brings the deck back.
    overlay.overlay->items3DCanvas = bets.deck->canvasWithPlaceBetItems;
    overlay.overlay->placeBetScreenScript = bets.placeBet;
    skyvane::NavbarController& navbar = *overlay.navbar;
    betDetailsLogic.checkBetItemScenarioScript->overlayCanvasScript = overlay.overlay;
    background.navbarGradientImage = navbar.navbarGradient->GetComponent<engine::Image>();
    // The badges of the other modes sit on their navbar elements.
    const auto badgeOn = [&navbar](int element) {
        // Hangs a badge on the navbar element at the given index and returns its object, which
        // several screens then share: a change one of them makes to it shows for the others too.
        return &game::Badge(navbar.navbarElements[element]->gameObject(), "Badge",
                            Vector2(50.0f, 50.0f));
    };
    GameObject* quickModeBadge = badgeOn(0);
    GameObject* celebrityBadge = badgeOn(3);
    GameObject* announcementsBadge = badgeOn(4);
    home.logic->notificationsNotificationsIndicator = quickModeBadge;
    home.logic->celebrityNotificationsIndicator = celebrityBadge;
    home.logic->announcementsNotificationsIndicator = announcementsBadge;
    // The other screens light home's element when main-mode results wait.
    GameObject* resultsBadge = badgeOn(2);
    // The component goes on home's navbar element and is pointed at the badge beneath it, so it
    // doesn't depend on the badge's own object being active.
    navbar.navbarElements[2]->gameObject().AddComponent<skyvane::ResultsBadge>().badge =
        resultsBadge;
    game::ConnectCelebrityScreens(
        celebrityMode, {&homeController, &dailyBonus, &claim, overlay.overlay, resultsBadge,
                        celebrityBadge, announcementsBadge, quickModeBadge});
    // The braces fill QuickModeLinks by position. Its three badges have the same pointer type, so
    // swapping two would still compile and light the wrong element. Quick mode's own badge is not
    // among them.
    game::ConnectQuickModeScreen(quickMode, {&homeController, &dailyBonus, resultsBadge,
                                             celebrityBadge, announcementsBadge});
    // Away from home, waiting results light a badge on home's element.
    const game::SideScreenIndicators sideIndicators = {&dailyBonus, resultsBadge, celebrityBadge,
                                                       announcementsBadge, quickModeBadge};
    game::ConnectIndicators(leaderboardLogic, sideIndicators);
    game::ConnectIndicators(announcementsLogic, sideIndicators);

    GameObject::Create("TouchHandler")
        .AddComponent<skyvane::TouchHandlerScript>()
        .quizzCloudLayerMask = engine::LayerMask::GetMask("QuizClouds");
}

}  // namespace scenes
