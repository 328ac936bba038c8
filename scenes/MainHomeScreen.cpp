/*
 * Builds the home screen as a tree of scene objects and hands the pieces its logic works on to
 * that logic. BuildHomeScreen makes the screen and one content widget, then passes both through
 * helpers that add the scenery, the balloon, the weather and the buttons, and last the tutorial
 * steps, which lie beside the content rather than in it. The helpers meet in HomeScreenParts and
 * the HomeScreen component: they store plain pointers there, and the button actions call back into
 * the component. The tutorials read the parts already filled in, so they have to come after the
 * content.
 */
#include "scenes/MainHomeScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "core/shell/LoadingScript.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/VerticalSliderScreenController.h"
#include "screens/tutorial/TutorialScreen.h"
#include "screens/ui/general/HomeScreen.h"
#include "weather/ui/CurrentWeatherElement.h"
#include "weather/ui/Decorations.h"
#include "weather/ui/WeatherAppPlayButton.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;
using skyvane::ScreenController;

// Enlarges the absolute sizes in the wind label's text: a unit of size 5 reads at 30.
constexpr float kWindUnitScale = 6.0f;

// A picture that can be tapped, as the landscape's decorations are.
GameObject& PictureButton(GameObject& parent, std::string name, const char* picture,
                          Vector2 position, Vector2 size) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(engine::Resources::LoadSprite(picture));
    image.SetPreserveAspect(true);
    Place(image.rectTransform(), position, size);
    // The button gets no action here; a caller fetches it with GetComponent and adds its own
    // listener.
    image.gameObject().AddComponent<engine::Button>();
    return image.gameObject();
}

void WeatherArea(GameObject& content, skyvane::HomeScreen& home) {
    // Sits on the content itself and is filled in below with the widgets it shows the weather in;
    // the home screen gets its pointer once they are set.
    auto& element = content.AddComponent<skyvane::CurrentWeatherElement>();
    skyvane::HomeScreen* owner = &home;
    GameObject& station = first_run::ActionButton(
        content, "Btn_OnClickBackToWeatherApp", "", Vector2(0.0f, 690.0f), Vector2(820.0f, 110.0f),
        [owner] { owner->Btn_OnClickBackToWeatherApp(); }, "UI/ButtonSecondary");
    Picture(station, "Pin", engine::Resources::LoadSprite("UI/LocationPin"), Vector2(-350.0f, 4.0f),
            Vector2(70.0f, 70.0f));
    // On the content, which stays active when the button hides, so that a later station shows
    // it again.
    content.AddComponent<skyvane::WeatherButtonShowOnWeatherChange>().weatherAppButton = &station;
    // The button was made with an empty key, so its label carries no text of its own and serves to
    // show the station's name.
    element.locationText = station.GetComponentInChildren<Text>();
    // Keeps the name clear of the pin: with the label stretched over the 820-wide button, 200 less
    // leaves 100 at either side, so the text starts at -310, while the pin ends at -315.
    element.locationText->rectTransform().SetSizeDelta(Vector2(-200.0f, 0.0f));
    // Starts without a sprite. The spinner below shares its centre at 450, so the two occupy the
    // same spot.
    element.overcastImg =
        &Picture(content, "Overcast", nullptr, Vector2(0.0f, 450.0f), Vector2(340.0f, 340.0f));
    element.temperatureText = &Label(content, "Temperature", "", Vector2(0.0f, 195.0f),
                                     Vector2(700.0f, 180.0f), 160.0f, kWhite);
    element.temperatureText->SetFontStyle(engine::FontStyle::Bold);
    // The wind's unit is written at an absolute size of 5, meant to read small under the number.
    element.windText =
        &Label(content, "Wind", "", Vector2(0.0f, 45.0f), Vector2(700.0f, 130.0f), 52.0f, kWhite);
    // Runs after the label has its size of 52: the type shrinks to about 8.7 and is drawn six
    // times larger, so the number still reads at 52.
    first_run::ScaleRichSizes(*element.windText, kWindUnitScale);
    element.loadingIndicatorGO = &first_run::Spinner(content, Vector2(0.0f, 450.0f), 160.0f);
    home.currentWeatherArea = &element;
}

void PlayAndResults(GameObject& content, skyvane::HomeScreen& home, int betFloor) {
    skyvane::HomeScreen* owner = &home;
    // The action keeps the component's pointer and a copy of betFloor, since it runs long after
    // this function has returned.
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
    // Hidden at first, as it has the same place and size as the play button and would cover it.
    results.SetActive(false);
    home.resultsButton = &results;
    // A child of the results button, so it can be seen only while that button shows, whatever its
    // own state.
    home.notificationsIndicator = &Badge(results, "ResultsBadge", Vector2(-290.0f, 70.0f));

    // A child of the content, not of the results button, so its visibility does not depend on that
    // button. It sits at the top right corner the two buttons share, whose edges are at 310 and
    // -235.
    Image& counter =
        Picture(content, "NotificationsCounter", engine::Resources::LoadSprite("UI/Game/Badge"),
                Vector2(290.0f, -240.0f), Vector2(96.0f, 96.0f));
    home.notificationsCounterText = &Label(counter.gameObject(), "Count", "", Vector2(0.0f, 2.0f),
                                           Vector2(80.0f, 70.0f), 44.0f, kWhite);
    home.notificationsCounterText->SetFontStyle(engine::FontStyle::Bold);
    counter.gameObject().SetActive(false);
    home.notificationsCounter = &counter.gameObject();

    // Clear of the buttons: they end at -405 and the 80-high spinner begins at -430.
    home.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, -470.0f), 80.0f);
}

void Decorations(GameObject& content) {
    // The sheep grazes on the near hills; a tap shows a heart over it for a while.
    GameObject& sheep = PictureButton(content, "Btn_SheepTap", "Decorations/Sheep",
                                      Vector2(-330.0f, -650.0f), Vector2(220.0f, 160.0f));
    auto& sheepScript = sheep.AddComponent<skyvane::SheepScript>();
    sheep.GetComponent<engine::Button>()->onClick.AddListener(
        sheep, [script = &sheepScript] { script->Btn_SheepTap(); });
    GameObject* sheepObject = &sheep;
    // The heart is made by the template's function, not while the screen is built. It becomes a
    // child of the sheep, so its place counts from there: (40, 130) is (-290, -520) on the
    // content.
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
    // The bounds are heights on the content, like the cloud's own 470 halfway between them; moving
    // the cloud means moving both.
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
    // The capture is of a reference, so it binds the component itself and not a local of this
    // function.
    script.button->onClick.AddListener(balloon, [&script] { script.OnTouch(); });
    // "rekt" swaps the balloon for its burst puff, which fades before the balloon goes.
    using engine::AnimationTrack;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"rekt", engine::AnimatorParameterType::Trigger, 0.0f});
    engine::AnimatorState flying;
    flying.name = "Flying";
    flying.duration = 4.0f;
    flying.loop = true;
    // The empty path means the balloon itself. The keys hold full positions, not offsets, so they
    // must agree with the place given to the button above. The first and last are equal, so the
    // loop closes without a jump: 470, up to 500 at 2 s, back to 470 at 4 s.
    flying.tracks.push_back(AnimationTrack::Position("", {{0.0f, Vector3(390.0f, 470.0f, 0.0f)},
                                                          {2.0f, Vector3(390.0f, 500.0f, 0.0f)},
                                                          {4.0f, Vector3(390.0f, 470.0f, 0.0f)}}));
    // "Burst" here is the name of the state below; in that state's tracks it is the path of the
    // child picture.
    flying.transitions.push_back({"Burst", {{engine::AnimatorConditionMode::If, "rekt"}}});
    engine::AnimatorState burst;
    burst.name = "Burst";
    burst.duration = 1.0f;
    burst.tracks.push_back(AnimationTrack::Alpha("Burst", {{0.0f, 1.0f}, {1.0f, 0.0f}}));
    burst.tracks.push_back(AnimationTrack::Active("Burst", {{0.0f, true}}));
    // The states are copied into the controller, so both must be complete by now.
    controller->states = {flying, burst};
    controller->defaultState = "Flying";
    Image& puff =
        Picture(balloon, "Burst", engine::Resources::LoadSprite("Decorations/BalloonBurst"),
                Vector2(0.0f, 0.0f), Vector2(200.0f, 200.0f));
    // Gives the alpha track something to fade. The puff stays inactive until the burst state's
    // first key turns it on.
    puff.gameObject().AddComponent<engine::CanvasGroup>();
    puff.gameObject().SetActive(false);
    script.anim = &balloon.AddComponent<engine::Animator>();
    script.anim->SetController(std::move(controller));
    return balloon;
}

// Needs the content and the logic already set in the parts. The steps hang under a widget next to
// the content, so dimming the content leaves them bright.
void Tutorials(GameObject& screen, HomeScreenParts& home, ScreenController& controller) {
    GameObject& tutorials = Widget(screen, "Tutorials", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(tutorials));
    // The greeting speaks of the station's weather from below the wind.
    TutorialLook greeting{"mainMode", 0, false, "", Vector2(0.0f, -210.0f), true};
    greeting.target = Vector2(0.0f, 150.0f);
    skyvane::TutorialScreen& first = TutorialStep(tutorials, *home.content, controller, greeting);
    // The second step points up at the play button from below and leaves it working: pressing
    // it claims the step.
    TutorialLook play{"mainMode",
                      1,
                      true,
                      "tutorial.mainMode.1",
                      Vector2(0.0f, -587.0f),
                      false,
                      Vector2(920.0f, 260.0f)};
    // The centre of the play button; it has to follow that button if it moves.
    play.target = Vector2(0.0f, -320.0f);
    skyvane::TutorialScreen& second = TutorialStep(tutorials, *home.content, controller, play);
    second.hideOverlayOnStart = false;
    first.nextTutorialWindow = &second;
    // The celebrity's tutorial begins here and goes on on the celebrity screens. Its step points
    // down at the navbar's celebrity button, between the play button and the navbar, with the
    // celebrity's face on its left.
    TutorialLook join{"celebrity", 0, false, "tutorial.celebrity.0", Vector2(0.0f, -586.0f), true};
    join.target = Vector2(222.0f, -863.0f);
    join.pictureRoom = 150.0f;
    skyvane::TutorialScreen& celebrity = TutorialStep(tutorials, *home.content, controller, join);
    // Must stay the same name as in the looks of the two steps above.
    celebrity.shouldFinishTutorial = "mainMode";
    // Goes into the object that TutorialStep made for the bubble, so its place counts from there.
    // The face is 130 wide, within the 150 of room set in the look.
    Image& face = Picture(*celebrity.tutorialContentObject, "Celebrity",
                          engine::Resources::LoadSprite("UI/CelebrityDefaultMini"),
                          Vector2(-350.0f, 45.0f), Vector2(130.0f, 130.0f));
    celebrity.celebrityImages.emplace_back(&face);
    home.logic->tutorialScreenToShow = &first;
    home.logic->tutorialScreenToShow1 = &second;
    home.logic->tutorialCelebrityScreen0 = &celebrity;
}

}  // namespace

HomeScreenParts BuildHomeScreen(int betFloor) {
    GameObject& screen = game::SliderScreen("HomeScreen", Vector3(0.0f, 0.0f, 0.0f));
    // Dereferenced unchecked: it relies on SliderScreen putting this kind of controller on the
    // screen.
    auto& controller = *screen.GetComponent<skyvane::VerticalSliderScreenController>();
    HomeScreenParts parts;
    parts.logic = &screen.AddComponent<skyvane::HomeScreen>();
    // Everything but the tutorials, so that a tutorial step can dim it.
    GameObject& content = Widget(screen, "Content", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    // The widget is made with no size and then stretched over the screen, so the helpers'
    // positions count from the screen's middle.
    Stretch(engine::GetRectTransform(content));
    // One group over the whole content, so that a single alpha reaches everything in it.
    content.AddComponent<engine::CanvasGroup>();
    parts.content = &content;
    // Later siblings draw over earlier ones, so the scenery comes first and the weather and
    // buttons lie over it.
    Decorations(content);
    parts.balloon = &Balloon(content);
    WeatherArea(content, *parts.logic);
    PlayAndResults(content, *parts.logic, betFloor);
    Tutorials(screen, parts, controller);
    return parts;
}

}  // namespace scenes::game
