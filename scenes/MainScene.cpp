#include "scenes/MainScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginScreen.h"
#include "account/MigrateFromGuestScreen.h"
#include "core/AuxiliaryMethods.h"
#include "core/shell/LoadingScript.h"
#include "economy/CashController.h"
#include "engagement/dailybonus/DailyLoginBonusScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "scenes/DailyBonusScreenScene.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/LandscapeLooks.h"
#include "scenes/MainGeneralScreens.h"
#include "scenes/RectPlacement.h"
#include "scenes/WeatherEffectTemplates.h"
#include "screens/general/AboutScreen.h"
#include "screens/general/HomeScreen.h"
#include "screens/general/PendingScreens.h"
#include "screens/general/SettingsScreen.h"
#include "screens/layout/OverlayCanvasScript.h"
#include "screens/navbar/NavbarController.h"
#include "screens/navbar/NavbarElement.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/TouchHandlerScript.h"
#include "screens/tutorial/TutorialScreen.h"
#include "weather/BackgroundManager.h"
#include "weather/CurrentWeatherElement.h"
#include "weather/Decorations.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;
using game::kScreenHeight;
using game::kScreenWidth;
using skyvane::CameraController;
using skyvane::ScreenController;

// Where the floors stand: the main floor at the origin, the bet screens above it, the isolated
// screens in a row below, far enough apart that no screen shows beside another.
constexpr float kBetFloorY = 4000.0f;
constexpr float kIsolatedY = -4000.0f;
constexpr float kIsolatedSpacing = 1400.0f;
// The landscape's layers stand under the main floor and reach past its ends.
constexpr int kLandscapeColumns = 7;
constexpr float kLandscapeBottom = -kScreenHeight / 2.0f;

// Enlarges the absolute sizes in the wind label's text: a unit of size 5 reads at 30.
constexpr float kWindUnitScale = 6.0f;

Color Hex(const char* hex, float alpha = 1.0f) {
    Color color = ::AuxiliaryMethods::HexToColor(hex);
    color.a = alpha;
    return color;
}

std::shared_ptr<const engine::Texture> SolidTexture(Color color) {
    auto texture = std::make_shared<engine::Texture>(1, 1);
    std::uint8_t* pixel = texture->PixelAt(0, 0);
    pixel[0] = static_cast<std::uint8_t>(color.r * 255.0f + 0.5f);
    pixel[1] = static_cast<std::uint8_t>(color.g * 255.0f + 0.5f);
    pixel[2] = static_cast<std::uint8_t>(color.b * 255.0f + 0.5f);
    pixel[3] = 255;
    return texture;
}

GameObject& Widget(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    RectTransform& rect = engine::AddWidget<RectTransform>(parent, std::move(name));
    Place(rect, position, size);
    return rect.gameObject();
}

// A red dot in the corner of whatever it marks, hidden until its screen shows it.
GameObject& Badge(GameObject& parent, std::string name, Vector2 position) {
    Image& badge = Picture(parent, std::move(name), engine::Resources::LoadSprite("UI/Game/Badge"),
                           position, Vector2(64.0f, 64.0f));
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// A picture that can be tapped, as the landscape's decorations are.
GameObject& PictureButton(GameObject& parent, std::string name, const char* picture,
                          Vector2 position, Vector2 size) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(engine::Resources::LoadSprite(picture));
    image.SetPreserveAspect(true);
    Place(image.rectTransform(), position, size);
    image.gameObject().AddComponent<engine::Button>();
    return image.gameObject();
}

// --- Animations ---------------------------------------------------------------------------------

// A busy indicator: its "Spinner" child shows while "isLoading" is set.
std::shared_ptr<const engine::AnimatorController> BusyAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"isLoading", engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, false}}));
        idle.transitions.push_back({"Busy", {{engine::AnimatorConditionMode::If, "isLoading"}}});
        engine::AnimatorState busy;
        busy.name = "Busy";
        busy.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, true}}));
        busy.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, "isLoading"}}});
        made->states = {idle, busy};
        made->defaultState = "Idle";
        return made;
    }();
    return controller;
}

// The balances: a changed counter swells for a moment.
std::shared_ptr<const engine::AnimatorController> CounterAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState still;
        still.name = "Still";
        made->states.push_back(still);
        for (const char* counter : {"Cash", "Gems"}) {
            const std::string trigger = std::string(counter) + "Changed";
            made->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
            engine::AnimatorState pulse;
            pulse.name = std::string(counter) + "Pulse";
            pulse.duration = 0.35f;
            pulse.tracks.push_back(
                AnimationTrack::Scale(counter, {{0.0f, Vector3(1.0f, 1.0f, 1.0f)},
                                                {0.12f, Vector3(1.18f, 1.18f, 1.0f)},
                                                {0.35f, Vector3(1.0f, 1.0f, 1.0f)}}));
            engine::AnimatorTransition back;
            back.destination = "Still";
            back.hasExitTime = true;
            pulse.transitions.push_back(back);
            made->states.push_back(pulse);
            engine::AnimatorTransition start;
            start.destination = pulse.name;
            start.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
            start.canTransitionToSelf = true;
            made->anyStateTransitions.push_back(start);
        }
        made->defaultState = "Still";
        return made;
    }();
    return controller;
}

// --- The camera, the sky and the landscape ------------------------------------------------------

CameraController& Navigator() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    engine::GetTransform(object).SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = kScreenHeight / 2.0f;
    camera.clearColor = Hex("4867C3");
    auto& navigator = object.AddComponent<CameraController>();
    navigator.sliderScreens.resize(2);
    navigator.startingScreenType = skyvane::ScreenListType::SliderScreens;
    // Home, the middle of the main floor; the bet floor starts at its first screen.
    navigator.startingScreenIndex = {2, 0};
    // A drag may pull a little past the outer screens before the snap brings it back.
    navigator.minimumCameraBoundary = -2.0f * kScreenWidth - 240.0f;
    navigator.maximumCameraBoundary = 3.0f * kScreenWidth + 240.0f;
    return navigator;
}

// The sky goes with the camera: a square larger than any view, drawn behind everything, plain
// until the landscape manager gives it the look's gradient.
engine::SpriteRenderer& SkyBehind(GameObject& camera) {
    GameObject& sky = camera.AddChild("Sky");
    engine::GetTransform(sky).SetLocalPosition(Vector3(0.0f, 0.0f, 30.0f));
    engine::GetTransform(sky).SetLocalScale(Vector3(2600.0f, 2600.0f, 1.0f));
    auto& renderer = sky.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite::Create(SolidTexture(Hex("4867C3")), 0.5f, 0.5f, 1.0f);
    renderer.sortingOrder = -100;
    return renderer;
}

// The three looks' colours by day and by night, from the game's skies.
void Colours(skyvane::BackgroundMode& mode, const char* top, const char* bottom,
             const char* nightTop, const char* nightBottom) {
    mode.topColor = Hex(top);
    mode.bottomColor = Hex(bottom);
    mode.colorForOtherSprites = kWhite;
    mode.colorForOtherImages = kWhite;
    mode.colorForNavbar = kWhite;
    mode.nightTopColor = Hex(nightTop);
    mode.nightBottomColor = Hex(nightBottom);
    mode.nightColorForOtherSprites = Color(0.72f, 0.76f, 0.92f, 1.0f);
    mode.nightColorForOtherImages = Color(0.55f, 0.6f, 0.8f, 1.0f);
    mode.nightColorForNavbar = Color(0.8f, 0.84f, 0.96f, 1.0f);
    mode.nightbuttonsOverflowColor = kWhite;
    mode.buttonsOverflow = engine::Resources::LoadSprite("Decorations/ButtonsOverflow");
    mode.nightbuttonsOverflow = engine::Resources::LoadSprite("Decorations/ButtonsOverflowNight");
}

// Every column of a layer shows the look's picture, so a change of look reaches them all.
void SpreadOverColumns(skyvane::BackgroundMode& mode) {
    for (skyvane::BackgroundContainer& layer : mode.backgroundSprites) {
        if (!layer.background.empty()) {
            layer.background.assign(kLandscapeColumns, layer.background.front());
        }
    }
}

// An effect of the front scene, drawn in front of the landscape and behind the screens.
engine::Template BehindScreens(engine::Template effect) {
    const std::string name = effect.name();
    return engine::Template(name, [effect = std::move(effect)]() -> GameObject& {
        GameObject* made = engine::Instantiate(effect);
        for (auto* particles : made->GetComponentsInChildren<engine::ParticleSystem>()) {
            particles->sortingOrder = -10;
        }
        return *made;
    });
}

skyvane::BackgroundManager& Landscape(GameObject& camera) {
    GameObject& managerObject = camera.AddChild("BackgroundManager");
    engine::GetTransform(managerObject).SetLocalPosition(Vector3(0.0f, 0.0f, 10.0f));
    auto& manager = managerObject.AddComponent<skyvane::BackgroundManager>();
    manager.gradientShader = engine::MakeShader(std::string(engine::kVerticalGradientShader));
    manager.tintedBackground = &SkyBehind(camera);

    GameObject& landscape = GameObject::Create("Landscape");
    const std::vector<skyvane::BackgroundContainer> sunny = skyvane::SunnyLandscape();
    // Far to near: each layer a little lower and in front of the one before.
    const float heights[] = {420.0f, 330.0f, 250.0f, 160.0f};
    for (std::size_t layer = 0; layer < skyvane::kLandscapeLayers.size(); ++layer) {
        GameObject& row = landscape.AddChild(std::string(skyvane::kLandscapeLayers[layer]));
        for (int column = 0; column < kLandscapeColumns; ++column) {
            GameObject& piece = row.AddChild("Piece " + std::to_string(column));
            const float x = static_cast<float>(column - kLandscapeColumns / 2) * kScreenWidth;
            engine::GetTransform(piece).SetPosition(
                Vector3(x, kLandscapeBottom + heights[layer], 0.0f));
            // The pictures are 100 pixels a unit; the world here is one unit a pixel.
            engine::GetTransform(piece).SetLocalScale(Vector3(100.5f, 100.0f, 1.0f));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = sunny[layer].background.front();
            renderer.sortingOrder = -50 + static_cast<int>(layer);
        }
        manager.backgroundsContainer.emplace_back(&row);
    }
    skyvane::AssignLandscapes(manager);
    Colours(manager.sunnyBackground, "0778C3", "3ABAFF", "213067", "B74B63");
    Colours(manager.greyBackground, "164783", "35ACF1", "1F2437", "654C8B");
    Colours(manager.snowBackground, "9199BA", "4B54B7", "1F2437", "4B54B7");
    for (skyvane::BackgroundMode* mode :
         {&manager.sunnyBackground, &manager.greyBackground, &manager.snowBackground}) {
        SpreadOverColumns(*mode);
    }

    manager.clearEffect = BehindScreens(ClearEffectTemplate());
    manager.clearNightEffect = BehindScreens(ClearNightEffectTemplate());
    manager.partlyCloudyEffect = BehindScreens(PartlyCloudyEffectTemplate());
    manager.partlyCloudyNightEffect = BehindScreens(PartlyCloudyNightEffectTemplate());
    manager.cloudyEffect = BehindScreens(CloudyEffectTemplate());
    manager.rainEffect = BehindScreens(RainEffectTemplate());
    manager.stormEffect = BehindScreens(StormEffectTemplate());
    manager.fogEffect = BehindScreens(FogEffectTemplate());
    manager.snowEffect = BehindScreens(SnowEffectTemplate());
    return manager;
}

// --- Screens waiting for their modes ------------------------------------------------------------

template <typename Logic>
GameObject& WaitingSliderScreen(const std::string& name, Vector3 position,
                                const std::string& title) {
    GameObject& screen = game::SliderScreen(name, position);
    screen.AddComponent<Logic>();
    if (!title.empty()) {
        // Below the balances, which these screens show.
        game::Heading(screen, title, Vector2(0.0f, 700.0f));
    }
    return screen;
}

template <typename Logic>
GameObject& WaitingIsolatedScreen(const std::string& name, Vector3 position) {
    GameObject& screen = game::IsolatedScreen(name, position);
    screen.AddComponent<Logic>();
    return screen;
}

void AddToFloor(CameraController& navigator, int floor, GameObject& screen) {
    navigator.sliderScreens[floor].screenList.emplace_back(
        screen.GetComponent<skyvane::VerticalSliderScreenController>());
}

// Until its mode comes, a screen away from the main floor offers the way home.
void HomeButton(GameObject& screen, CameraController& navigator, ScreenController& home) {
    CameraController* camera = &navigator;
    engine::Ref<ScreenController> target = &home;
    game::IconButton(screen, "Btn_BackHome", "UI/Game/Back", Vector2(-440.0f, 800.0f), 110.0f,
                     [camera, target] {
                         if (target) {
                             camera->TeleportToScreen(target.Get());
                         }
                     });
}

// --- The home screen ----------------------------------------------------------------------------

struct HomeParts {
    skyvane::HomeScreen* logic = nullptr;
    GameObject* content = nullptr;
    GameObject* balloon = nullptr;
};

void WeatherArea(GameObject& content, skyvane::HomeScreen& home) {
    auto& element = content.AddComponent<skyvane::CurrentWeatherElement>();
    skyvane::HomeScreen* owner = &home;
    GameObject& station = first_run::ActionButton(
        content, "Btn_OnClickBackToWeatherApp", "", Vector2(0.0f, 690.0f), Vector2(820.0f, 110.0f),
        [owner] { owner->Btn_OnClickBackToWeatherApp(); }, "UI/ButtonSecondary");
    Picture(station, "Pin", engine::Resources::LoadSprite("UI/LocationPin"), Vector2(-350.0f, 4.0f),
            Vector2(70.0f, 70.0f));
    element.locationText = station.GetComponentInChildren<Text>();
    element.locationText->rectTransform().SetSizeDelta(Vector2(-200.0f, 0.0f));
    element.overcastImg =
        &Picture(content, "Overcast", nullptr, Vector2(0.0f, 450.0f), Vector2(340.0f, 340.0f));
    element.temperatureText = &Label(content, "Temperature", "", Vector2(0.0f, 195.0f),
                                     Vector2(700.0f, 180.0f), 160.0f, kWhite);
    element.temperatureText->SetFontStyle(engine::FontStyle::Bold);
    // The wind's unit is written at an absolute size of 5, meant to read small under the number.
    element.windText =
        &Label(content, "Wind", "", Vector2(0.0f, 45.0f), Vector2(700.0f, 130.0f), 52.0f, kWhite);
    first_run::ScaleRichSizes(*element.windText, kWindUnitScale);
    element.loadingIndicatorGO = &first_run::Spinner(content, Vector2(0.0f, 450.0f), 160.0f);
    home.currentWeatherArea = &element;
}

void PlayAndResults(GameObject& content, skyvane::HomeScreen& home, int betFloor) {
    skyvane::HomeScreen* owner = &home;
    GameObject& play = first_run::ActionButton(
        content, "Btn_OnPlayClick", "play", Vector2(0.0f, -320.0f), Vector2(620.0f, 170.0f),
        [owner, betFloor] { owner->Btn_OnPlayClick(betFloor); });
    play.GetComponentInChildren<Text>()->SetFontSize(64.0f);
    home.betButton = play.GetComponent<engine::Button>();

    // Claim mode: the results button covers the play button.
    GameObject& results = first_run::ActionButton(
        content, "Btn_Results", "home.claim", Vector2(0.0f, -320.0f), Vector2(620.0f, 170.0f),
        [owner, betFloor] { owner->Btn_Results(betFloor); });
    Picture(results, "Icon", engine::Resources::LoadSprite("UI/Game/Results"),
            Vector2(-230.0f, 6.0f), Vector2(110.0f, 110.0f));
    results.SetActive(false);
    home.resultsButton = &results;
    home.notificationsIndicator = &Badge(results, "ResultsBadge", Vector2(-290.0f, 70.0f));

    Image& counter =
        Picture(content, "NotificationsCounter", engine::Resources::LoadSprite("UI/Game/Badge"),
                Vector2(290.0f, -240.0f), Vector2(96.0f, 96.0f));
    home.notificationsCounterText = &Label(counter.gameObject(), "Count", "", Vector2(0.0f, 2.0f),
                                           Vector2(80.0f, 70.0f), 44.0f, kWhite);
    home.notificationsCounterText->SetFontStyle(engine::FontStyle::Bold);
    counter.gameObject().SetActive(false);
    home.notificationsCounter = &counter.gameObject();

    GameObject& busy = Widget(content, "Loading", Vector2(0.0f, -470.0f), Vector2(90.0f, 90.0f));
    GameObject& spinner = first_run::Spinner(busy, Vector2(0.0f, 0.0f), 80.0f);
    spinner.name = "Spinner";
    auto& animator = busy.AddComponent<engine::Animator>();
    animator.SetController(BusyAnimations());
    auto& loading = busy.AddComponent<skyvane::LoadingScript>();
    loading.LoadingAnimator = &animator;
    home.loading = &loading;
}

void Decorations(GameObject& content) {
    // The sheep grazes on the near hills; a tap shows a heart over it for a while.
    GameObject& sheep = PictureButton(content, "Btn_SheepTap", "Decorations/Sheep",
                                      Vector2(-330.0f, -650.0f), Vector2(220.0f, 160.0f));
    auto& sheepScript = sheep.AddComponent<skyvane::SheepScript>();
    sheep.GetComponent<engine::Button>()->onClick.AddListener(
        sheep, [script = &sheepScript] { script->Btn_SheepTap(); });
    GameObject* sheepObject = &sheep;
    sheepScript.instantiateThis = engine::Template("SheepHeart", [sheepObject]() -> GameObject& {
        Image& heart = Picture(*sheepObject, "SheepHeart",
                               engine::Resources::LoadSprite("Decorations/SheepHeart"),
                               Vector2(40.0f, 130.0f), Vector2(90.0f, 90.0f));
        return heart.gameObject();
    });

    // A cloud bobs slowly beside the weather.
    Image& cloud = Picture(content, "Cloud", engine::Resources::LoadSprite("Decorations/Cloud"),
                           Vector2(-380.0f, 470.0f), Vector2(260.0f, 140.0f));
    auto& bob = cloud.gameObject().AddComponent<skyvane::CloudVerticalOffsetter>();
    bob.minyPos = 440.0f;
    bob.maxyPos = 500.0f;
    bob.deltaTime = 2.5f;
    bob.maxSpeed = 40.0f;
}

engine::GameObject& Balloon(GameObject& content) {
    GameObject& balloon = PictureButton(content, "Btn_Balloon", "Decorations/Balloon",
                                        Vector2(390.0f, 470.0f), Vector2(130.0f, 195.0f));
    auto& script = balloon.AddComponent<skyvane::FlyingBaloonScript>();
    script.button = balloon.GetComponent<engine::Button>();
    script.button->onClick.AddListener(balloon, [&script] { script.OnTouch(); });
    // "rekt" swaps the balloon for its burst puff, which fades before the balloon goes.
    using engine::AnimationTrack;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"rekt", engine::AnimatorParameterType::Trigger, 0.0f});
    engine::AnimatorState flying;
    flying.name = "Flying";
    flying.duration = 4.0f;
    flying.loop = true;
    flying.tracks.push_back(AnimationTrack::Position("", {{0.0f, Vector3(390.0f, 470.0f, 0.0f)},
                                                          {2.0f, Vector3(390.0f, 500.0f, 0.0f)},
                                                          {4.0f, Vector3(390.0f, 470.0f, 0.0f)}}));
    flying.transitions.push_back({"Burst", {{engine::AnimatorConditionMode::If, "rekt"}}});
    engine::AnimatorState burst;
    burst.name = "Burst";
    burst.duration = 1.0f;
    burst.tracks.push_back(AnimationTrack::Alpha("Burst", {{0.0f, 1.0f}, {1.0f, 0.0f}}));
    burst.tracks.push_back(AnimationTrack::Active("Burst", {{0.0f, true}}));
    controller->states = {flying, burst};
    controller->defaultState = "Flying";
    Image& puff =
        Picture(balloon, "Burst", engine::Resources::LoadSprite("Decorations/BalloonBurst"),
                Vector2(0.0f, 0.0f), Vector2(200.0f, 200.0f));
    puff.gameObject().AddComponent<engine::CanvasGroup>();
    puff.gameObject().SetActive(false);
    script.anim = &balloon.AddComponent<engine::Animator>();
    script.anim->SetController(std::move(controller));
    return balloon;
}

// One tutorial step: a bubble with the step's text, its own buttons and a skip question.
struct TutorialLook {
    std::string category;
    int number = 0;
    bool last = false;
    std::string textKey;
    Vector2 bubble;
    // Whether the step has its own button to go on (the second step is claimed by playing).
    bool claimButton = true;
    Vector2 bubbleSize = Vector2(920.0f, 340.0f);
};

skyvane::TutorialScreen& TutorialStep(GameObject& tutorials, GameObject& dimmed,
                                      ScreenController& screen, const TutorialLook& look) {
    GameObject& object =
        tutorials.AddChild("Tutorial " + look.category + " " + std::to_string(look.number));
    engine::GetRectTransform(object);
    Stretch(engine::GetRectTransform(object));
    auto& step = object.AddComponent<skyvane::TutorialScreen>();
    step.tutorialCategory = look.category;
    step.tutorialNumber = look.number;
    step.isTutorialLastScreen = look.last;
    step.screenToBlockSwipe = &screen;
    step.tutorialOverlay = &dimmed;
    skyvane::TutorialScreen* owner = &step;

    Image& bubble = engine::AddWidget<Image>(object, "Bubble");
    bubble.SetSprite(engine::Resources::LoadSprite("UI/Game/Bubble"));
    bubble.SetType(Image::Type::Sliced);
    Place(bubble.rectTransform(), look.bubble, look.bubbleSize);
    GameObject& content = bubble.gameObject();
    const float buttonsY = -look.bubbleSize.y / 2.0f + 90.0f;
    const float textHeight = look.bubbleSize.y - 170.0f;
    // The home screen writes the first step's text itself, so that label keeps no key of its own.
    step.tutorialInfoText =
        &Label(content, "Text", look.number == 0 && look.category == "mainMode" ? "" : look.textKey,
               Vector2(0.0f, buttonsY + 55.0f + textHeight / 2.0f), Vector2(840.0f, textHeight),
               44.0f, kBodyText);
    if (look.claimButton) {
        first_run::ActionButton(content, "Btn_ClaimAndActivateNextScreen", "tutorial.next",
                                Vector2(170.0f, buttonsY), Vector2(380.0f, 110.0f),
                                [owner] { owner->Btn_ClaimAndActivateNextScreen(0.0f); });
    }
    first_run::ActionButton(
        content, "Btn_ShowSkipConfirmation", "tutorial.skip",
        Vector2(look.claimButton ? -220.0f : 0.0f, buttonsY), Vector2(300.0f, 100.0f),
        [owner] { owner->Btn_ShowSkipConfirmation(); }, "UI/ButtonSecondary");
    content.SetActive(false);
    step.tutorialContentObject = &content;

    Image& skip = engine::AddWidget<Image>(object, "SkipQuestion");
    skip.SetSprite(engine::Resources::LoadSprite("UI/Panel"));
    skip.SetType(Image::Type::Sliced);
    Place(skip.rectTransform(), look.bubble, Vector2(920.0f, 400.0f));
    Label(skip.gameObject(), "Question", "tutorial.skip.question", Vector2(0.0f, 70.0f),
          Vector2(820.0f, 180.0f), 46.0f, kBodyText);
    first_run::ActionButton(skip.gameObject(), "Btn_SkipWholeTutorial", "yes",
                            Vector2(-200.0f, -110.0f), Vector2(320.0f, 120.0f),
                            [owner] { owner->Btn_SkipWholeTutorial(); });
    first_run::ActionButton(
        skip.gameObject(), "Btn_ShowTutorialContent", "no", Vector2(200.0f, -110.0f),
        Vector2(320.0f, 120.0f), [owner] { owner->Btn_ShowTutorialContent(); },
        "UI/ButtonSecondary");
    skip.gameObject().SetActive(false);
    step.tutorialSkipObject = &skip.gameObject();
    return step;
}

void Tutorials(GameObject& screen, HomeParts& home, ScreenController& controller) {
    GameObject& tutorials = Widget(screen, "Tutorials", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(tutorials));
    skyvane::TutorialScreen& first =
        TutorialStep(tutorials, *home.content, controller,
                     {"mainMode", 0, false, "", Vector2(0.0f, -590.0f), true});
    // The second step points at the play button and leaves it working: pressing it claims the
    // step.
    skyvane::TutorialScreen& second =
        TutorialStep(tutorials, *home.content, controller,
                     {"mainMode", 1, true, "tutorial.mainMode.1", Vector2(0.0f, -95.0f), false,
                      Vector2(920.0f, 260.0f)});
    second.hideOverlayOnStart = false;
    first.nextTutorialWindow = &second;
    skyvane::TutorialScreen& celebrity =
        TutorialStep(tutorials, *home.content, controller,
                     {"celebrity", 0, true, "tutorial.celebrity.0", Vector2(0.0f, -590.0f), true});
    celebrity.shouldFinishTutorial = "mainMode";
    Image& face = Picture(*celebrity.tutorialContentObject, "Celebrity",
                          engine::Resources::LoadSprite("UI/CelebrityDefaultMini"),
                          Vector2(0.0f, 240.0f), Vector2(150.0f, 150.0f));
    celebrity.celebrityImages.emplace_back(&face);
    home.logic->tutorialScreenToShow = &first;
    home.logic->tutorialScreenToShow1 = &second;
    home.logic->tutorialCelebrityScreen0 = &celebrity;
}

HomeParts HomeScreenObject(int betFloor) {
    GameObject& screen = game::SliderScreen("HomeScreen", Vector3(0.0f, 0.0f, 0.0f));
    auto& controller = *screen.GetComponent<skyvane::VerticalSliderScreenController>();
    HomeParts parts;
    parts.logic = &screen.AddComponent<skyvane::HomeScreen>();
    // Everything but the tutorials, so that a tutorial step can dim it.
    GameObject& content = Widget(screen, "Content", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(content));
    content.AddComponent<engine::CanvasGroup>();
    parts.content = &content;
    Decorations(content);
    parts.balloon = &Balloon(content);
    WeatherArea(content, *parts.logic);
    PlayAndResults(content, *parts.logic, betFloor);
    Tutorials(screen, parts, controller);
    return parts;
}

// --- The overlay: balances, bank and navbar -----------------------------------------------------

struct NavbarEntry {
    skyvane::NavbarScreen screen;
    const char* name;
    const char* icon;
    const char* label;
};

constexpr NavbarEntry kNavbar[] = {
    {skyvane::NavbarScreen::Clicker, "Nav_QuickMode", "UI/Game/NavQuickMode", "navbar.quickmode"},
    {skyvane::NavbarScreen::Leaderboards, "Nav_Leaderboards", "UI/Game/NavLeaderboards",
     "navbar.leaderboards"},
    {skyvane::NavbarScreen::Home, "Nav_Home", "UI/Game/NavHome", "navbar.home"},
    {skyvane::NavbarScreen::Celebrity, "Nav_Celebrity", "UI/Game/NavCelebrity", "navbar.celebrity"},
    {skyvane::NavbarScreen::Announcements, "Nav_Announcements", "UI/Game/NavAnnouncements",
     "navbar.announcements"},
};

void Counter(GameObject& parent, const char* name, const char* icon, Vector2 position, float width,
             Text*& text) {
    Image& pill = engine::AddWidget<Image>(parent, name);
    pill.SetSprite(engine::Resources::LoadSprite("UI/Game/CounterPill"));
    pill.SetType(Image::Type::Sliced);
    pill.SetRaycastTarget(false);
    Place(pill.rectTransform(), position, Vector2(width, 96.0f));
    Picture(pill.gameObject(), "Icon", engine::Resources::LoadSprite(icon),
            Vector2(-width / 2.0f + 52.0f, 0.0f), Vector2(70.0f, 70.0f));
    text = &Label(pill.gameObject(), "Amount", "", Vector2(30.0f, 2.0f),
                  Vector2(width - 120.0f, 80.0f), 50.0f, kWhite);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAlignment::Right);
}

GameObject& Balances(GameObject& overlay) {
    GameObject& balances =
        Widget(overlay, "Balances", Vector2(60.0f, 860.0f), Vector2(700.0f, 110.0f));
    balances.AddComponent<engine::CanvasGroup>();
    auto& cash = balances.AddComponent<skyvane::CashController>();
    Text* cashText = nullptr;
    Text* gemsText = nullptr;
    Counter(balances, "Cash", "UI/InlineCash", Vector2(-160.0f, 0.0f), 320.0f, cashText);
    Counter(balances, "Gems", "UI/InlineGems", Vector2(180.0f, 0.0f), 240.0f, gemsText);
    cash.textField = cashText;
    cash.textFieldGems = gemsText;
    balances.AddComponent<engine::Animator>().SetController(CounterAnimations());
    return balances;
}

skyvane::NavbarController& Navbar(GameObject& overlay, CameraController& navigator,
                                  const std::vector<ScreenController*>& screens) {
    GameObject& navbar = Widget(overlay, "Navbar", Vector2(0.0f, -kScreenHeight / 2.0f + 100.0f),
                                Vector2(kScreenWidth, 200.0f));
    // The bar's background, shown with the bar and tinted by the landscape's look.
    Image& gradient = engine::AddWidget<Image>(navbar, "NavbarGradient");
    gradient.SetSprite(engine::Resources::LoadSprite("UI/Game/NavbarBackground"));
    gradient.SetType(Image::Type::Sliced);
    Stretch(gradient.rectTransform());
    GameObject& row = Widget(navbar, "Elements", Vector2(0.0f, -4.0f),
                             Vector2(4.0f * skyvane::NavbarElement::kInactiveWidth +
                                         skyvane::NavbarElement::kActiveWidth + 4.0f * 24.0f,
                                     160.0f));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);

    auto& controller = navbar.AddComponent<skyvane::NavbarController>();
    controller.navbarGradient = &gradient.gameObject();
    CameraController* camera = &navigator;
    for (std::size_t i = 0; i < std::size(kNavbar); ++i) {
        const NavbarEntry& entry = kNavbar[i];
        GameObject& element = Widget(row, entry.name, Vector2(0.0f, 0.0f), Vector2(150.0f, 150.0f));
        auto& size = element.AddComponent<engine::LayoutElement>();
        size.SetMinWidth(skyvane::NavbarElement::kInactiveWidth);
        size.SetMinHeight(150.0f);
        Image& hit = element.AddComponent<Image>();
        hit.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto& button = element.AddComponent<engine::Button>();
        ScreenController* target = screens[i];
        button.onClick.AddListener(element, [camera, target] { camera->SlideToScreen(target); });

        auto& logic = element.AddComponent<skyvane::NavbarElement>();
        logic.screenName = entry.screen;
        logic.btn = &button;
        GameObject& active = Widget(element, "Active", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        Stretch(engine::GetRectTransform(active));
        Image& pill = engine::AddWidget<Image>(active, "Pill");
        pill.SetSprite(engine::Resources::LoadSprite("UI/Game/NavbarActive"));
        pill.SetType(Image::Type::Sliced);
        pill.SetRaycastTarget(false);
        Stretch(pill.rectTransform());
        logic.iconImage = &Picture(active, "Icon", engine::Resources::LoadSprite(entry.icon),
                                   Vector2(0.0f, 22.0f), Vector2(84.0f, 84.0f));
        logic.labelText = &Label(active, "Label", entry.label, Vector2(0.0f, -48.0f),
                                 Vector2(236.0f, 46.0f), 32.0f, kBodyText);
        logic.labelText->SetFontStyle(engine::FontStyle::Bold);
        logic.activeContents = &active;
        GameObject& inactive =
            Widget(element, "Inactive", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        Stretch(engine::GetRectTransform(inactive));
        Picture(inactive, "Icon", engine::Resources::LoadSprite(entry.icon), Vector2(0.0f, 0.0f),
                Vector2(84.0f, 84.0f))
            .SetColor(kMutedText);
        logic.inactiveContents = &inactive;
        controller.navbarElements.emplace_back(&logic);
    }
    return controller;
}

}  // namespace

void BuildMainScene() {
    CameraController& navigator = Navigator();
    GameObject& camera = navigator.gameObject();
    skyvane::BackgroundManager& background = Landscape(camera);

    // The main floor in the navbar's order, home in the middle.
    constexpr float w = kScreenWidth;
    constexpr int kBetFloor = 1;
    HomeParts home = HomeScreenObject(kBetFloor);
    GameObject& quick = WaitingSliderScreen<skyvane::QuickModeScreen>(
        "QuickModeScreen", Vector3(-2.0f * w, 0.0f, 0.0f), "navbar.quickmode");
    GameObject& leaderboards = WaitingSliderScreen<skyvane::LeaderboardScreen>(
        "LeaderboardScreen", Vector3(-w, 0.0f, 0.0f), "navbar.leaderboards");
    GameObject& celebrity = WaitingSliderScreen<skyvane::CelebrityScreen>(
        "CelebrityScreen", Vector3(w, 0.0f, 0.0f), "navbar.celebrity");
    GameObject& announcements = WaitingSliderScreen<skyvane::AnnouncementsScreen>(
        "AnnouncementsScreen", Vector3(2.0f * w, 0.0f, 0.0f), "navbar.announcements");
    for (GameObject* screen :
         {&quick, &leaderboards, &home.logic->gameObject(), &celebrity, &announcements}) {
        AddToFloor(navigator, 0, *screen);
    }
    ScreenController& homeController = *home.logic->gameObject().GetComponent<ScreenController>();
    // The balloon flies by day only.
    for (skyvane::BackgroundMode* mode :
         {&background.sunnyBackground, &background.greyBackground, &background.snowBackground}) {
        mode->nightObjectsToDestroy.emplace_back(home.balloon);
    }

    // The bet screens, one floor up.
    GameObject& timeSlots = WaitingSliderScreen<skyvane::BetTimeSlotScreen>(
        "BetTimeSlotScreen", Vector3(0.0f, kBetFloorY, 0.0f), "");
    GameObject& placeBet = WaitingSliderScreen<skyvane::PlaceBetScreen>(
        "PlaceBetScreen", Vector3(w, kBetFloorY, 0.0f), "");
    GameObject& betCheck = WaitingSliderScreen<skyvane::BetCheckScreen>(
        "BetCheckScreen", Vector3(2.0f * w, kBetFloorY, 0.0f), "");
    GameObject& betDetails = WaitingSliderScreen<skyvane::BetDetailsScreen>(
        "BetDetailsScreen", Vector3(3.0f * w, kBetFloorY, 0.0f), "");
    for (GameObject* screen : {&timeSlots, &placeBet, &betCheck, &betDetails}) {
        AddToFloor(navigator, kBetFloor, *screen);
        HomeButton(*screen, navigator, homeController);
    }

    // The isolated screens in a row below.
    int slot = 0;
    const auto nextPlace = [&slot] {
        return Vector3(static_cast<float>(slot++) * kIsolatedSpacing, kIsolatedY, 0.0f);
    };
    const auto add = [&navigator](GameObject& screen) -> ScreenController& {
        auto* controller = screen.GetComponent<skyvane::IsolatedScreenController>();
        navigator.isolatedScreens.emplace_back(controller);
        return *controller;
    };
    skyvane::LoginScreen& login = game::BuildLoginScreen(nextPlace());
    add(login.gameObject());
    skyvane::MigrateFromGuestScreen& migration = game::BuildMigrateFromGuestScreen(nextPlace());
    migration.homeScreen = &homeController;
    ScreenController& migrationController = add(migration.gameObject());
    skyvane::AboutScreen& about = game::BuildAboutScreen(nextPlace());
    ScreenController& aboutController = add(about.gameObject());
    skyvane::SettingsScreen& settings =
        game::BuildSettingsScreen(nextPlace(), aboutController, migrationController);
    settings.slideToThisScreenOnBack = &homeController;
    settings.homeScreen = &homeController;
    ScreenController& settingsController = add(settings.gameObject());
    about.slideToThisScreenOnBack = &settingsController;

    const auto waiting = [&](GameObject& screen) -> ScreenController& {
        HomeButton(screen, navigator, homeController);
        return add(screen);
    };
    ScreenController& claim =
        waiting(WaitingIsolatedScreen<skyvane::ClaimBetScreen>("ClaimBetScreen", nextPlace()));
    waiting(WaitingIsolatedScreen<skyvane::ShopScreen>("ShopScreen", nextPlace()));
    waiting(WaitingIsolatedScreen<skyvane::UpgradeWagerLimitScreen>("UpgradeWagerLimitScreen",
                                                                    nextPlace()));
    ScreenController& dailyBonus =
        add(game::BuildDailyBonusScreen(nextPlace(), homeController).gameObject());
    waiting(WaitingIsolatedScreen<skyvane::CelebrityClaimBetScreen>("CelebrityClaimBetScreen",
                                                                    nextPlace()));

    home.logic->loginScreen = login.gameObject().GetComponent<ScreenController>();
    home.logic->claimBetsScreen = &claim;
    home.logic->dailyBonusScreen = &dailyBonus;
    home.logic->betTimeSlotScreen = timeSlots.GetComponent<ScreenController>();
    home.logic->ratingScreenTemplate = game::RatingScreenTemplate();

    GameObject& settingsButton =
        game::IconButton(*home.content, "Btn_OpenSettings", "UI/Game/Settings",
                         Vector2(-460.0f, 860.0f), 110.0f, [] {});
    auto& opener = settingsButton.AddComponent<skyvane::SettingsButtonScript>();
    opener.settingsScreen = &settingsController;
    settingsButton.GetComponent<engine::Button>()->onClick.AddListener(
        settingsButton, [&opener] { opener.OpenSettings(); });

    // The overlay goes with the camera, over the screens and under the popups.
    GameObject& overlay = camera.AddChild("OverlayCanvas");
    RectTransform& overlayRect = engine::GetRectTransform(overlay);
    overlayRect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    overlayRect.SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(game::kOverlayOrder);
    overlay.AddComponent<engine::CanvasGroup>();
    overlay.AddComponent<engine::GraphicRaycaster>();
    auto& overlayScript = overlay.AddComponent<skyvane::OverlayCanvasScript>();
    GameObject& balances = Balances(overlay);
    // The bank overlay comes with the shop; until then the button finds none. It goes with the
    // balances, hidden where they are.
    GameObject& bank = game::IconButton(balances, "Btn_GoToBank", "UI/Game/Bank",
                                        Vector2(400.0f, 0.0f), 110.0f, [] {});
    bank.GetComponent<engine::Button>()->onClick.AddListener(
        bank, [&overlayScript] { overlayScript.Btn_GoToBank(); });
    std::vector<ScreenController*> navbarScreens = {
        quick.GetComponent<ScreenController>(), leaderboards.GetComponent<ScreenController>(),
        &homeController, celebrity.GetComponent<ScreenController>(),
        announcements.GetComponent<ScreenController>()};
    skyvane::NavbarController& navbar = Navbar(overlay, navigator, navbarScreens);
    overlayScript.navigationBarObjects.emplace_back(&navbar.gameObject());
    background.navbarGradientImage = navbar.navbarGradient->GetComponent<engine::Image>();
    // The badges of the other modes sit on their navbar elements.
    const auto badgeOn = [&navbar](int element) {
        return &Badge(navbar.navbarElements[element]->gameObject(), "Badge", Vector2(50.0f, 50.0f));
    };
    home.logic->notificationsNotificationsIndicator = badgeOn(0);
    home.logic->celebrityNotificationsIndicator = badgeOn(3);
    home.logic->announcementsNotificationsIndicator = badgeOn(4);

    GameObject::Create("TouchHandler")
        .AddComponent<skyvane::TouchHandlerScript>()
        .quizzCloudLayerMask = engine::LayerMask::GetMask("QuizClouds");
}

}  // namespace scenes
