/*
 * Presents the current celebrity bet and leads the player from a vote to the multiplier panel.
 * Entry clears the controls, then plays the presentation and fills the cards from a copy of the
 * manager's bet; one of two timed routines later hands the cards from the animator to the swipe
 * script. While the bet is open a repeating timer watches the freeze and withdraws the controls
 * once it has passed. Exit undoes all of this, so each visit starts from the same state.
 */
#include "modes/celebrity/ui/CelebrityBetScreen.h"

#include <string>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/world/Transform.h"
#include "location/LocationManager.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"
#include "modes/celebrity/ui/CelebrityBetSliderController.h"
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"
#include "modes/ui/ModeScreenSupport.h"

namespace skyvane {

namespace {

constexpr const char* kPresentFunctionality = "presentFunctionality";
// Names the repeating call: UpdateTimer can cancel it only under the same name that ShowDecision
// started it with.
constexpr const char* kUpdateTimer = "UpdateTimer";
// How long the presentation plays before the flipper takes over, and the tutorial's pauses.
constexpr double kPresentationSeconds = 2.3;
constexpr double kTutorialStepSeconds = 3.0;

bool CanShow(const engine::Ref<TutorialScreen>& step) {
    return step && step->CanThisTutorialBeShown();
}

void ShowIfShould(const engine::Ref<TutorialScreen>& step) {
    if (step) {
        step->ShowTutorialIfShould("");
    }
}

void Claim(const engine::Ref<TutorialScreen>& step) {
    if (step) {
        step->Btn_ClaimThisTutorialState();
    }
}

// A missing profile reads as 0 cash, which ShowDecision treats as too little for the fallback
// minimum of 10.
std::int64_t HeldCash() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr && profiles->CurrentUserProfile()
               ? profiles->CurrentUserProfile()->Cash
               : 0;
}

// Gives a null sprite when there is no asset manager; the time is turned into local time before
// the sprite is looked up.
engine::SpritePtr StaticSky(std::int32_t code, double unixTime) {
    AssetManager* assets = AssetManager::Instance();
    if (assets == nullptr) {
        return nullptr;
    }
    return assets->GetSpriteStatic(static_cast<WeatherOvercast>(code),
                                   AuxiliaryMethods::UnixTimeStampToLocalDateTime(unixTime), false,
                                   false);
}

// Only x changes; y and z are read back first so that the bar keeps its height and depth.
void SetHorizontalScale(const engine::Ref<engine::GameObject>& bar, float scale) {
    if (bar) {
        engine::Transform& place = engine::GetTransform(*bar);
        const engine::Vector3 now = place.localScale();
        place.SetLocalScale(engine::Vector3(scale, now.y, now.z));
    }
}

}  // namespace

void CelebrityBetScreen::Awake() {
    m_animator = GetComponent<engine::Animator>();
    m_cam = engine::FindObjectOfType<CameraController>();
}

void CelebrityBetScreen::Start() {
    SubscribeIndicators(AnnouncementNews::Ignored);
}

// The base class's navigator comes first, then the one found in Awake. The result can still be
// null, which is why the timer and the notification handler test it.
CameraController* CelebrityBetScreen::Cam() const {
    return Navigator() != nullptr ? Navigator() : m_cam.Get();
}

void CelebrityBetScreen::OnEnter() {
    ClearUI();
    AssetManager* assets = AssetManager::Instance();
    if (assets != nullptr && assets->celebritySprite && celebrityImage) {
        celebrityImage->SetSprite(assets->celebritySpriteMini);
    }
    StartRoutine(AfterEnter());
}

void CelebrityBetScreen::OnExit() {
    // Stops a presentation wait that is still pending, which would otherwise switch the flipper on
    // after the screen was left.
    StopAllRoutines();
    if (m_animator) {
        // TurnFlipperOn disabled the animator; the next presentation needs it enabled and its flag
        // back at false.
        m_animator->SetEnabled(true);
        m_animator->SetBool(kPresentFunctionality, false);
    }
    if (verticalSwipeScript) {
        verticalSwipeScript->ReadInput(false);
    }
    // A panel left open would cover the bet area at the next visit.
    if (celebrityBetMultiplierScreen && celebrityBetMultiplierScreen->gameObject().activeSelf()) {
        celebrityBetMultiplierScreen->OnExit();
    }
    ClearUI();
}

// Runs on entry as well as on exit. Cancelling the timer here keeps one visit's freeze check from
// running on into the next.
void CelebrityBetScreen::ClearUI() {
    CancelInvoke();
    SetShown(buttonsAgreeDisgaree, false);
    SetShown(sliderArea, false);
    if (betSlider) {
        betSlider->SliderValueReset(true);
    }
}

engine::Routine CelebrityBetScreen::AfterEnter() {
    // A waiting daily bonus takes the player elsewhere, so nothing is presented and m_betData
    // keeps its earlier value.
    if (JumpToWaitingDailyBonus(Cam(), dailyBonusScreen.Get())) {
        co_return;
    }
    // The presentation starts before the bet is looked up, so the cards come in even when there is
    // none to show.
    Present();
    CelebrityManager* celebrities = CelebrityManager::Instance();
    if (celebrities == nullptr || !celebrities->CelebrityBet) {
        co_return;
    }
    m_betData = celebrities->CelebrityBet;
    ShowBet(*m_betData);
}

void CelebrityBetScreen::Present() {
    // Both answers are taken once and reused below, so the speed, the sound and the choice of
    // routine agree with each other.
    const bool second = CanShow(tutorialCelebrityScreen2);
    const bool third = CanShow(tutorialCelebrityScreen3);
    if (second || third) {
        // The first tutorial steps explain the cards while they come in, slowly at first.
        if (m_animator) {
            m_animator->SetBool(kPresentFunctionality, true);
            // With only the second step due the speed is 0.4; once the third is due it is 4.0,
            // whether or not the second is due too.
            m_animator->speed = second && !third ? 0.4f : 4.0f;
        }
        StartRoutine(TurnSwipeAfterTutorial());
    } else {
        if (m_animator) {
            m_animator->speed = 1.0f;
            m_animator->SetBool(kPresentFunctionality, true);
        }
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlayAudioClip_celerityCheck();
        }
    }
    if (verticalSwipeScript) {
        verticalSwipeScript->setActiveItem(0);
    }
    // The complement of the branch above: exactly one of the two routines is started per
    // presentation, so TurnFlipperOn is not run twice.
    if (!second && !third) {
        StartRoutine(TurnSwipeOnAfterAnim());
    }
}

void CelebrityBetScreen::ShowBet(const CelebrityBetObject& bet) {
    if (timeEndsText) {
        timeEndsText->SetText(AuxiliaryMethods::DateNormalizedString(
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(bet.timeEnds)));
    }
    if (cityNameText) {
        std::string city = bet.cityName.value_or("");
        LocationManager* location = LocationManager::Instance();
        // The weather station's place stands in only when the bet has no cityName at all; a name
        // that is present but empty is shown as it is.
        if (!bet.cityName && location != nullptr && location->WeatherStationLocation()) {
            city = location->WeatherStationLocation()->name;
        }
        cityNameText->SetText(city);
    }
    ShowPot(bet);
    ShowForecast(bet);
    SetShown(minimumWager, false);
    ShowDecision(bet);
}

// With a total of 40 and sums of 30 and 10, side 0 gives 75 and side 1 gives 25. The early return
// avoids dividing by zero, and a side without an entry in voteSum counts as 0.
float CelebrityBetScreen::PotShare(const CelebrityJackpotObject& jackpot, std::size_t side) {
    if (jackpot.total == 0) {
        return 0.0f;
    }
    const float own =
        side < jackpot.voteSum.size() ? static_cast<float>(jackpot.voteSum[side]) : 0.0f;
    return own / static_cast<float>(jackpot.total) * 100.0f;
}

void CelebrityBetScreen::ShowPot(const CelebrityBetObject& bet) {
    const float agreed = PotShare(bet.jackpot, 0);
    const float disagreed = PotShare(bet.jackpot, 1);
    if (votebarPositiveText) {
        votebarPositiveText->SetText(AuxiliaryMethods::FixedFormat(agreed) + "%");
    }
    if (votebarNegativeText) {
        votebarNegativeText->SetText(AuxiliaryMethods::FixedFormat(disagreed) + "%");
    }
    // The shares are percentages, while a scale of 1 is the full bar: 75 becomes 0.75.
    SetHorizontalScale(votebarPositive, agreed / 100.0f);
    SetHorizontalScale(votebarNegative, disagreed / 100.0f);
}

void CelebrityBetScreen::ShowForecast(const CelebrityBetObject& bet) {
    if (textTemperaturePrediction) {
        textTemperaturePrediction->SetText(
            AuxiliaryMethods::FloatToString(AuxiliaryMethods::GetTemperatureToSetUnits(
                static_cast<float>(bet.celebrityTemperatureCelsiusMin))) +
            "\n" + LocalizationManager::GetLocalizedValue("to") + "\n" +
            AuxiliaryMethods::FloatToString(AuxiliaryMethods::GetTemperatureToSetUnits(
                static_cast<float>(bet.celebrityTemperatureCelsiusMax))) +
            " " + SettingsManager::GetTemperatureUnits());
    }
    // Guards the two indexed reads below. The temperature range is already written by now, so a
    // bet with too few skies still shows that part.
    if (bet.celebrityOvercast.size() < 2) {
        engine::Log::Warning("There are less than 2 overcasts in celebrity bet (id=" +
                             bet._id.value_or("") + "), aborting image set.");
        return;
    }
    if (overcast0) {
        overcast0->SetSprite(StaticSky(bet.celebrityOvercast[0], bet.timeEnds));
    }
    if (overcast1) {
        overcast1->SetSprite(StaticSky(bet.celebrityOvercast[1], bet.timeEnds));
    }
}

// Settles on one of three outcomes in this order: the decision of a player who has joined, the
// minimum stake for one who can't afford it, or the voting buttons. When the freeze has been
// reached none applies, and the buttons stay hidden as ClearUI left them.
void CelebrityBetScreen::ShowDecision(const CelebrityBetObject& bet) {
    if (!bet.participants.empty()) {
        for (const engine::Ref<engine::Image>& image :
             {agreeBoardPlayerDecisionImage, celebBoardPlayerDecisionImage}) {
            if (image) {
                image->gameObject().SetActive(true);
            }
        }
        if (agreeBoardTitleText) {
            agreeBoardTitleText->SetText(LocalizationManager::GetLocalizedValue("people.votes"));
        }
        // The first participant is taken as the player, and voted follows the request's coding,
        // where 0 means agree.
        const bool agreed = bet.participants.front().voted == 0;
        const std::string decision =
            LocalizationManager::GetLocalizedValue(agreed ? "agreed" : "disagreed");
        const engine::SpritePtr& back =
            agreed ? playerDecisionAgreedBack : playerDecisionDisagreedBack;
        for (const engine::Ref<engine::Text>& text :
             {agreeBoardPlayerDecisionText, celebBoardPlayerDecisionText}) {
            if (text) {
                text->SetText(decision);
            }
        }
        for (const engine::Ref<engine::Image>& image :
             {agreeBoardPlayerDecisionImage, celebBoardPlayerDecisionImage}) {
            if (image) {
                image->SetSprite(back);
            }
        }
        return;
    }
    // The slider's own minimum is the rule; 10 is used only when no slider is set.
    const std::int32_t least = betSlider ? betSlider->minimalBetValue : 10;
    if (HeldCash() < least) {
        SetShown(minimumWager, true);
        if (minimumWagerText) {
            minimumWagerText->SetText("<sprite=0>" + std::to_string(least));
            if (auto* bounce = minimumWagerText->GetComponent<engine::Animator>()) {
                bounce->SetBool("bounceText", true);
            }
        }
        return;
    }
    if (NowUnixSeconds() < bet.betFreeze) {
        UpdateTimer();
        // The first repetition comes after one second, so the direct call above covers the time
        // until then. ClearUI ends the repetition when the screen is left.
        InvokeRepeating(kUpdateTimer, 1.0, 1.0, [this] { UpdateTimer(); });
        SetShown(buttonsAgreeDisgaree, true);
        if (betSlider) {
            betSlider->SliderValueReset(false);
        }
        for (const engine::Ref<TutorialScreen>& step :
             {tutorialCelebrityScreen2, tutorialCelebrityScreen3, tutorialCelebrityScreen4,
              tutorialCelebrityScreen5}) {
            ShowIfShould(step);
        }
    }
}

// Two pauses of 3 seconds put the flipper's start 6 seconds after entry. Each step is claimed
// before the next one is offered, and OnExit stops the routine if the player leaves in between.
engine::Routine CelebrityBetScreen::TurnSwipeAfterTutorial() {
    co_await engine::WaitForSeconds{kTutorialStepSeconds};
    Claim(tutorialCelebrityScreen2);
    ShowIfShould(tutorialCelebrityScreen3);
    co_await engine::WaitForSeconds{kTutorialStepSeconds};
    Claim(tutorialCelebrityScreen3);
    ShowIfShould(tutorialCelebrityScreen4);
    TurnFlipperOn();
}

engine::Routine CelebrityBetScreen::TurnSwipeOnAfterAnim() {
    co_await engine::WaitForSeconds{kPresentationSeconds};
    TurnFlipperOn();
    if (CanShow(tutorialCelebrityScreen3)) {
        Claim(tutorialCelebrityScreen3);
    }
    ShowIfShould(tutorialCelebrityScreen4);
}

// The animator goes off before the swipe script is set up and starts reading input, so the two
// don't drive the cards at the same time.
void CelebrityBetScreen::TurnFlipperOn() {
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
    if (verticalSwipeScript) {
        verticalSwipeScript->Setup();
        verticalSwipeScript->ReadInput(true);
        verticalSwipeScript->setItemsAligning(true);
    }
}

// For a freeze at 1000, a tick at 1000 still does nothing, while one at 1001 cancels the
// repetition and hides the buttons and the slider. That same tick also slides to the celebrity
// screen if timeEnds has passed as well.
void CelebrityBetScreen::UpdateTimer() {
    if (!m_betData) {
        return;
    }
    const double now = NowUnixSeconds();
    if (now <= m_betData->betFreeze) {
        return;
    }
    CancelInvoke(kUpdateTimer);
    CameraController* cam = Cam();
    if (m_betData->timeEnds < now && celebrityScreen && cam != nullptr) {
        cam->SlideToScreen(celebrityScreen.Get(), std::any(), CameraController::slideSpeed, false);
    }
    SetShown(buttonsAgreeDisgaree, false);
    SetShown(sliderArea, false);
}

// Only records the choice and swaps the buttons for the slider; nothing is sent until the
// multiplier panel's OK.
void CelebrityBetScreen::Btn_Vote_Click(bool agree) {
    for (const engine::Ref<TutorialScreen>& step :
         {tutorialCelebrityScreen6, tutorialCelebrityScreen7, tutorialCelebrityScreen8}) {
        ShowIfShould(step);
    }
    playerDecisionAgree = agree;
    SetShown(buttonsAgreeDisgaree, false);
    SetShown(sliderArea, true);
    if (betSlider) {
        betSlider->UpdateBetValues();
    }
}

void CelebrityBetScreen::Btn_Challenge_Click() {
    engine::Slider* slider = betSlider ? betSlider->Slider() : nullptr;
    const float stake = slider != nullptr ? slider->value() : 0.0f;
    // A stake equal to the cash held is allowed; only a larger one is refused, and then the slider
    // stays up for another try.
    if (stake > static_cast<float>(HeldCash())) {
        ShowOopsPopup(LocalizationManager::GetLocalizedValue("info.you.do.not.have.that.much"),
                      PopupIcon::None, TextSizeChange::Default);
        return;
    }
    // The panel's ClosePanel shows its covered bet area again when it closes.
    SetShown(celebrityBetScreen, false);
    if (celebrityBetMultiplierScreen) {
        // Activating the panel is what makes it take the current bet, in its OnEnable. The vote is
        // passed as a number, so agreeing becomes 0 and disagreeing 1.
        celebrityBetMultiplierScreen->gameObject().SetActive(true);
        celebrityBetMultiplierScreen->voteAgree = playerDecisionAgree ? 0 : 1;
    }
    if (CanShow(tutorialCelebrityScreen9)) {
        if (horizontalSwipe) {
            // Holds the carousel still while the tutorial step shows; the panel lets it read input
            // again once a vote is accepted.
            horizontalSwipe->readInput = false;
        }
        tutorialCelebrityScreen9->ShowTutorialIfShould("");
    }
}

bool CelebrityBetScreen::IsBackKeyBlocked() const {
    for (const engine::Ref<TutorialScreen>& step :
         {tutorialCelebrityScreen3, tutorialCelebrityScreen4, tutorialCelebrityScreen5,
          tutorialCelebrityScreen6, tutorialCelebrityScreen7, tutorialCelebrityScreen8,
          tutorialCelebrityScreen9, tutorialCelebrityScreen2}) {
        if (step && step->IsThisTutorialActive()) {
            return true;
        }
    }
    return false;
}

void CelebrityBetScreen::GoBack(CameraController& cam, ScreenController& target) {
    cam.SlideToScreen(&target, std::any(), CameraController::slideSpeed, false);
    cam.ChangeCameraFloorTo(0);
}

void CelebrityBetScreen::HandleCelebrityNotificationsTrigger(
    const NotificationsManager::CelebrityNotificationList& notifications) {
    // The base class runs first and unconditionally, so the indicator is handled even when this
    // screen is inactive or the list is empty.
    IndicatorScreen::HandleCelebrityNotificationsTrigger(notifications);
    if (!isActiveAndEnabled() || notifications.empty()) {
        return;
    }
    CameraController* cam = Cam();
    // The jump is made only if this object's own ScreenController is the active screen, so a
    // notification doesn't pull the player away from another one.
    if (cam != nullptr && cam->GetActiveScreen() == GetComponent<ScreenController>() &&
        celebrityScreen) {
        cam->TeleportToScreen(celebrityScreen.Get());
    }
}

}  // namespace skyvane
