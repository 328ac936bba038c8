/*
 * Shows the resolved bets waiting to be claimed one at a time, lets the player preview and buy
 * fixes for wrong guesses, and claims the front of the queue. The queue comes from the manager's
 * cache or a request, passes through TakeQueue, and ShowNotifications clears the screen and fills
 * it from the first entry. After a claim that entry is dropped and the next one is shown; an empty
 * queue leads to the home screen. actualBetNotification keeps the result as it came, while
 * shownBetNotification may hold a preview. Late answers are matched by notification ID or by the
 * number in m_previewRequest.
 */
#include "results/ui/ClaimBetScreen.h"

#include <algorithm>
#include <utility>

#include "account/UserProfileManager.h"
#include "bets/BetServer.h"
#include "bets/BetsManager.h"
#include "bets/Items.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "economy/ShopManager.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"
#include "location/LocationManager.h"
#include "results/NotificationType.h"
#include "results/NotificationsManager.h"
#include "results/ui/Labels.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenOnTop.h"

namespace skyvane {

namespace {

using ParameterType = WeatherParameterScrollElement::ParameterType;

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

// Values outside the enum's list leave the switch and are reported as an unknown error.
const char* ClaimErrorName(ClaimNotificationServerResponse::ErrorCode code) {
    switch (code) {
        case ClaimNotificationServerResponse::ErrorCode::None:
            return "None";
        case ClaimNotificationServerResponse::ErrorCode::UnknownError:
            return "UnknownError";
        case ClaimNotificationServerResponse::ErrorCode::BankTransactionFailed:
            return "BankTransactionFailed";
    }
    return "UnknownError";
}

void SetSprite(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

// The image of the object that holds a player's bet element, tinted by its hit.
void TintParent(const WeatherParameterScrollElement* element, engine::Color color) {
    // A missing element, one without a parent, or a parent without an image is passed over.
    engine::GameObject* parent = element != nullptr ? element->gameObject().parent() : nullptr;
    if (auto* image = parent != nullptr ? parent->GetComponent<engine::Image>() : nullptr) {
        image->SetColor(color);
    }
}

std::string OddsText(double odds) {
    return AuxiliaryMethods::FixedFormat(odds, 1);
}

}  // namespace

std::string ClaimBetScreen::CashText(std::int64_t amount) {
    // The tag in front places sprite 0 of the text's sprite set before the amount; the price of
    // the fixes in OnPreview uses sprite 1.
    return "<sprite=0>" + AuxiliaryMethods::IntegerFormat(std::to_string(amount), ",");
}

// --- Entering and the queue ----------------------------------------------------------------------

void ClaimBetScreen::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    anim = GetComponent<engine::Animator>();
    // The animation calls these handlers by name, so the strings must match the events set in it.
    // The second one waits before it acts and therefore has to be started as a routine.
    engine::AnimationEvents::Register(*this, "ShowCardUI", [this] { ShowCardUI(); });
    engine::AnimationEvents::Register(*this, "FillDataWithAfterItem",
                                      [this] { StartRoutine(FillDataWithAfterItem()); });
}

void ClaimBetScreen::OnEnter() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    // A filled cache is used without a request; an empty or absent one is asked for again, since
    // new results may have come.
    if (notifications != nullptr && notifications->CurrentNotifications() &&
        !notifications->CurrentNotifications()->empty()) {
        TakeQueue(notifications->CurrentNotifications());
        return;
    }
    FetchQueue();
}

void ClaimBetScreen::FetchQueue() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    // Without a manager the queue counts as empty, which sends the player to the home screen
    // instead of leaving a blank view. OnPreview also comes here to start over after an error.
    if (notifications == nullptr) {
        TakeQueue(std::nullopt);
        return;
    }
    engine::Ref<ClaimBetScreen> self(this);
    notifications->GetCurrentNotifications([self](const std::optional<NotificationList>& list) {
        if (!self) {
            return;
        }
        engine::Log::Info("There are " + std::to_string(list ? list->size() : 0) +
                          " notifications to claim");
        self->TakeQueue(list);
    });
}

void ClaimBetScreen::TakeQueue(const std::optional<NotificationList>& notifications) {
    // No list and an empty list are treated alike from here on.
    m_notifications = notifications.value_or(NotificationList());
    ShowNotifications();
}

void ClaimBetScreen::ShowNotifications() {
    if (m_notifications.empty()) {
        CameraController* cam = Navigator();
        if (cam != nullptr && homeScreen) {
            cam->TeleportToScreen(homeScreen.Get());
        }
        return;
    }
    // Clearing comes first, because the filling below switches on what the bet needs and relies on
    // the rest being off.
    ClearUI();
    // The routine takes its own shared pointer, so the notification outlives a change of the queue
    // while the routine runs.
    StartRoutine(CreateNotificationUI(m_notifications.front()));
}

void ClaimBetScreen::OnExit() {
    // A request may still be unanswered when the screen is left, so its busy state is ended here;
    // ClearUI also makes a late preview out of date.
    FinishLoading();
    ClearUI();
}

// Brings the views back to a neutral state between two bets. The queue and actualBetNotification
// are not touched, so this can run both before the next entry is shown and on leaving.
void ClaimBetScreen::ClearUI() {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetAlpha(0.0f);
    }
    // Together with the animator speed below, this undoes what Btn_FinishAnimationImmediately
    // changed for the previous bet.
    actualTimeToWaitBeforeShowingItemEffect = timeToWaitBeforeShowingItemEffect;
    if (anim) {
        anim->speed = 1.0f;
    }
    for (const auto& star : stars) {
        SetShown(star, false);
    }
    if (winAmountTextGold) {
        winAmountTextGold->gameObject().SetActive(false);
    }
    if (winAmountText) {
        winAmountText->gameObject().SetActive(true);
    }
    SetShown(weatherScreen, false);
    SetShown(rewardScreen, false);
    for (const auto* indicator :
         {&temperatureWinIndicator, &overcastWinIndicator, &windWinIndicator}) {
        SetShown(*indicator, false);
    }
    for (const auto* button : {&temperatureFixButton, &overcastFixButton, &windFixButton}) {
        if (*button) {
            (*button)->SetButtonState(MistakeFixButton::FixButtonState::FixButtonNormal);
            (*button)->SetActive(false);
        }
    }
    // The choices are dropped along with the button states set above; a flag left on would make
    // the next claim try to buy fixes.
    fixSimulationTemp = fixSimulationOvercast = fixSimulationWind = false;
    for (const auto* image : {&oddsTemperatureImage, &oddsOvercastImage, &oddsWindspeedImage}) {
        SetSprite(*image, spriteOddsRight);
    }
    SetShown(normalNextButton, true);
    SetShown(premiumNextButton, false);
    // The name must go, or ItemChangesTheWin would judge the next bet by the item of this one.
    itemName.reset();
    for (const auto* label :
         {&locationText, &dateText, &wagerAmountText, &oddsTemperature, &oddsOvercast,
          &oddsWindSpeed, &oddsTotal, &winAmountText, &winAmountTextGold, &premiumCostText}) {
        SetTextIfSet(*label, "");
    }
    SetShown(activeItemImage, false);
    // A braced list needs one element type, and the overcast element is of a type of its own,
    // hence the cast.
    for (const WeatherParameterScrollElement* element :
         {temperatureYourBetParameter.Get(),
          static_cast<WeatherParameterScrollElement*>(overcastYourBetParameter.Get()),
          windYourBetParameter.Get()}) {
        TintParent(element, mainColor);
    }
    costPremium = 0;
    shownBetNotification.reset();
    // A preview still on its way belongs to what was shown before.
    ++m_previewRequest;
    SetShown(jackpotString, false);
    SetShown(jackpotParticles, false);
    SetShown(winFailureArea, true);
}

// --- Showing a notification ----------------------------------------------------------------------

engine::Routine ClaimBetScreen::CreateNotificationUI(std::shared_ptr<INotification> n) {
    // Input and the claim button are enabled before the type is known, so a notification of
    // another kind shows a view with empty labels and can still be claimed.
    SetShown(weatherScreen, true);
    if (canvasGroup) {
        canvasGroup->SetInteractable(true);
        canvasGroup->SetAlpha(1.0f);
    }
    if (buttonClaim) {
        buttonClaim->SetInteractable(true);
    }
    engine::Log::Info("Showing notification of type " + NotificationTypeName(n->Type()));
    auto* resolved = dynamic_cast<ResolvedBetNotification*>(n.get());
    // The type tag and the actual class must both fit before the data is read as a resolved bet.
    if (n->Type() != NotificationType::ResolvedBet || resolved == nullptr) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The screen shows its own copy: what it changes for the look stays out of the cache.
    actualBetNotification = *resolved;
    // A reference into the copy: the sky replaced below changes the display alone, while ClaimHead
    // sends the untouched entry of the queue.
    ResolvedBetNotification& head = *actualBetNotification;
    if (!head.ItemsList.empty()) {
        itemName = head.ItemsList.front();
        ShopManager* shop = ShopManager::Instance();
        engine::SpritePtr picture =
            shop != nullptr ? shop->FindSmallSpriteForThisID(*itemName) : nullptr;
        auto* image = activeItemImage ? activeItemImage->GetComponent<engine::Image>() : nullptr;
        // If the picture or its image is missing, itemName is emptied again, and with it the
        // item's effect on the win amount is left out.
        if (picture && image != nullptr) {
            image->SetSprite(picture);
            activeItemImage->SetActive(true);
        } else {
            itemName.reset();
        }
    }
    // ShowStation reads actualBetNotification, so this call has to follow the assignment above.
    ShowStation(head.Bet_LocationID);
    // The animated skies have no thunderstorm of their own on this screen: it shows as rain.
    for (WeatherOvercast* sky : {&head.User_Overcast, &head.Actual_Overcast}) {
        if (*sky == WeatherOvercast::Thunderstorm) {
            *sky = WeatherOvercast::Rain;
        }
    }
    // Pairs the mistakes of a parameter with its two views: none shows the win mark, one or more
    // the fix button. Mistakes of 0, 2 and 1 give a mark for temperature and fix buttons for
    // overcast and wind.
    const std::pair<std::int32_t,
                    std::pair<engine::Ref<engine::GameObject>*, engine::Ref<MistakeFixButton>*>>
        parameters[] = {
            {head.MistakesTemperature, {&temperatureWinIndicator, &temperatureFixButton}},
            {head.MistakesOvercast, {&overcastWinIndicator, &overcastFixButton}},
            {head.MistakesWindSpeed, {&windWinIndicator, &windFixButton}}};
    for (const auto& [mistakes, views] : parameters) {
        if (mistakes <= 0) {
            SetShown(*views.first, true);
        } else if (*views.second) {
            (*views.second)->SetActive(true);
        }
    }
    FillViewWithData(head, false);
    // There is no wait on this path, so the views are filled before the reveal starts; the station
    // name and the odds may follow later.
    if (anim) {
        anim->SetTrigger("reveal");
    }
}

void ClaimBetScreen::ShowStation(std::int32_t locationID) {
    LocationManager* locations = LocationManager::Instance();
    if (locations == nullptr) {
        SetTextIfSet(locationText, Localized("could.not.fetch.location"));
        return;
    }
    engine::Ref<ClaimBetScreen> self(this);
    // The ID is remembered with the request, so that a slow answer for an earlier bet does not put
    // its place name on the present one.
    const std::optional<std::string> shown = actualBetNotification->NotificationID();
    locations->GetWeatherStationDetails(
        std::to_string(locationID),
        [self, shown](const std::optional<WeatherStationData>& station) {
            if (!self || !self->IsStillShown(shown)) {
                return;
            }
            SetTextIfSet(self->locationText, station ? station->country + ", " + station->name
                                                     : Localized("could.not.fetch.location"));
        });
}

bool ClaimBetScreen::IsStillShown(const std::optional<std::string>& notificationID) const {
    // Compares with the bet as it came, not with a preview. Two missing IDs count as equal.
    return actualBetNotification && actualBetNotification->NotificationID() == notificationID;
}

// --- Filling the views ---------------------------------------------------------------------------

void ClaimBetScreen::FillViewWithData(const ResolvedBetNotification& bet, bool isFake) {
    // Runs for the first showing, after the item effect, when the last fix is taken back and for a
    // preview. The argument may therefore differ from actualBetNotification, which this method
    // leaves as it is.
    shownBetNotification = bet;
    // A bet counts as won when it pays more than was staked: with a wager of 100, a win of 100 is
    // not enough and 101 is. ItemChangesTheWin relies on this.
    isBetWon = bet.Win > bet.Wager;
    SetTextIfSet(dateText, AuxiliaryMethods::DateNormalizedString(bet.Bet_Time_Resolved));
    SetShown(activeItemImage, !bet.ItemsList.empty());

    const bool temperatureHit = bet.MistakesTemperature == 0;
    const bool overcastHit = bet.MistakesOvercast == 0;
    const bool windHit = bet.MistakesWindSpeed == 0;
    const auto overcastCode = [](WeatherOvercast sky) { return static_cast<std::int32_t>(sky); };
    // The actual weather goes in as a single value with a fixed true, where the player's rows
    // further down pass their low and high bounds and whether the guess was right.
    if (temperatureParameter) {
        temperatureParameter->Setup(bet.Actual_Temperature_Low, ParameterType::Temeprature, true,
                                    false);
    }
    if (overcastParameter) {
        overcastParameter->Setup(overcastCode(bet.Actual_Overcast), bet.Bet_Time_Resolved,
                                 ParameterType::Overcast, true, false);
    }
    if (windParameter) {
        windParameter->Setup(bet.Actual_WindSpeed_High, ParameterType::WindSpeed, true, false);
    }
    if (temperatureYourBetParameter) {
        temperatureYourBetParameter->Setup(bet.User_Temperature_Low, bet.User_Temperature_High,
                                           ParameterType::Temeprature, temperatureHit, false);
    }
    if (overcastYourBetParameter) {
        overcastYourBetParameter->Setup(overcastCode(bet.User_Overcast), bet.Bet_Time_Resolved,
                                        ParameterType::Overcast, overcastHit, false);
    }
    if (windYourBetParameter) {
        windYourBetParameter->Setup(bet.User_WindSpeed_Low, bet.User_WindSpeed_High,
                                    ParameterType::WindSpeed, windHit, false);
    }
    SetTextIfSet(wagerAmountText, CashText(bet.Wager));

    // A lucky star on the bet doubles the odds shown; the win amount is taken from the
    // notification and is not multiplied here.
    const bool luckyStar = std::find(bet.ItemsList.begin(), bet.ItemsList.end(),
                                     ItemIds::LuckyStar) != bet.ItemsList.end();
    const int oddsMultiplier = luckyStar ? 2 : 1;
    if (BetsManager* bets = BetsManager::Instance()) {
        // Its answer, or its failure, ends the busy state it starts.
        StartLoading();
        engine::Ref<ClaimBetScreen> self(this);
        const std::optional<std::string> shown = bet.NotificationID();
        // The hits travel with the request, so the odds are judged by the data that was shown when
        // it was sent. Their order must follow kTemperature, kOvercast and kWind, by which
        // ShowOdds reads them.
        const Hits hits{temperatureHit, overcastHit, windHit};
        bets->GetBetDetails(
            bet.bet_id.value_or(""),
            [self, shown, hits, oddsMultiplier](const std::optional<BetServerElement>& details) {
                if (!self) {
                    return;
                }
                // The busy state ends before the check of the ID, so an answer that is no longer
                // wanted still releases the screen.
                self->FinishLoading();
                if (self->IsStillShown(shown)) {
                    self->ShowOdds(details, hits, oddsMultiplier);
                }
            });
    }

    const int hits = (temperatureHit ? 1 : 0) + (overcastHit ? 1 : 0) + (windHit ? 1 : 0);
    // The plain label gets the amount first and the cases below adjust it: three hits switch to
    // the gold label, one or two keep the plain one, and none replaces the amount with the text
    // for a lost bet.
    SetTextIfSet(winAmountText, CashText(bet.Win));
    if (hits == 3) {
        if (winAmountText) {
            winAmountText->gameObject().SetActive(false);
        }
        if (winAmountTextGold) {
            winAmountTextGold->gameObject().SetActive(true);
            winAmountTextGold->SetText(CashText(bet.Win));
        }
    } else if (hits > 0) {
        if (winAmountText) {
            winAmountText->gameObject().SetActive(true);
        }
        if (winAmountTextGold) {
            winAmountTextGold->gameObject().SetActive(false);
        }
    } else {
        SetTextIfSet(winAmountText, Localized("you.lost"));
    }

    // The picture index is 3 minus the hits and runs from 0 to 3, hence four pictures; the stars
    // are lit from index 0 up to hits minus 1, hence three. Three hits take picture 0, none takes
    // picture 3.
    if (rewardImagesToSet.size() >= 4 && stars.size() >= 3) {
        // A preview lights no stars and shows no jackpot, even with three hits, because nothing
        // has been bought yet. Stars already lit by the real result stay on.
        if (isFake) {
            SetShown(jackpotString, false);
            SetShown(jackpotParticles, false);
            SetShown(winFailureArea, true);
        } else {
            for (int star = 0; star < hits; ++star) {
                SetShown(stars[static_cast<std::size_t>(star)], true);
            }
            if (hits == 3) {
                SetShown(jackpotString, true);
                SetShown(jackpotParticles, true);
                SetShown(winFailureArea, false);
            }
        }
        SetSprite(rewardImage, rewardImagesToSet[static_cast<std::size_t>(3 - hits)]);
    } else {
        engine::Log::Warning("Rewards images table not filled!");
    }

    TintParent(temperatureYourBetParameter.Get(), temperatureHit ? mainColor : failureColor);
    TintParent(overcastYourBetParameter.Get(), overcastHit ? mainColor : failureColor);
    TintParent(windYourBetParameter.Get(), windHit ? mainColor : failureColor);
}

// --- The odds ------------------------------------------------------------------------------------

void ClaimBetScreen::ShowOdds(const std::optional<BetServerElement>& details, const Hits& hits,
                              int oddsMultiplier) {
    // Without details the odds labels keep what they show.
    if (!details) {
        return;
    }
    struct Odds {
        bool hit;
        double modifier;
        const engine::Ref<engine::Text>* text;
        const engine::Ref<engine::Image>* image;
    };
    const Odds parameters[] = {
        {hits[kTemperature], details->temperatureOddsModifier, &oddsTemperature,
         &oddsTemperatureImage},
        {hits[kOvercast], details->overcastOddsModifier, &oddsOvercast, &oddsOvercastImage},
        {hits[kWind], details->windSpeedOddsModifier, &oddsWindSpeed, &oddsWindspeedImage}};
    double total = 0.0;
    for (const Odds& odds : parameters) {
        // The total is a sum over the hits, not a product. With modifiers 1.5 and 2.0 hit, the
        // third missed and a multiplier of 2, the rows are 3.0, 4.0 and 0, and the total is 7.0.
        const double shown = odds.modifier * oddsMultiplier;
        SetTextIfSet(*odds.text, odds.hit ? OddsText(shown) : "0");
        if (odds.hit) {
            total += shown;
        }
        // With the doubling item the three rows get the gold picture, the missed ones included.
        if (oddsMultiplier == 1) {
            SetSprite(*odds.image, odds.hit ? spriteOddsRight : spriteOddsWrong);
        } else {
            SetSprite(*odds.image, spriteOddsGold);
        }
    }
    SetTextIfSet(oddsTotal, OddsText(total));
}

// --- The views and the claim ---------------------------------------------------------------------

void ClaimBetScreen::Btn_ShowRewardScreen() {
    // Serves both directions, as GoBack uses it to leave the reward view. While a fix is chosen,
    // the switch depends on the player having enough gems.
    if (AnyFixChosen()) {
        CheckGemsThenSwitchViews();
        return;
    }
    SwitchViews();
}

void ClaimBetScreen::SwitchViews() {
    // Flipping both works as a switch because one view is on and the other off: ClearUI turns both
    // off and CreateNotificationUI turns on the weather view.
    for (const auto* view : {&weatherScreen, &rewardScreen}) {
        if (*view) {
            (*view)->SetActive(!(*view)->activeSelf());
        }
    }
}

void ClaimBetScreen::Btn_ClaimClick() {
    // Input stays blocked while the purchase and the claim are on their way, so a second press
    // cannot claim again. The answers release it in OnClaimed or, if the purchase fails, in
    // BuyFixesThenClaim.
    StartLoading();
    SetInteractable(false);
    if (AnyFixChosen()) {
        BuyFixesThenClaim();
    } else {
        ClaimHead();
    }
}

void ClaimBetScreen::ClaimHead() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr || m_notifications.empty()) {
        // Reported as a failed claim, so that the message and the move to the next entry take the
        // usual path.
        OnClaimed(ClaimNotificationServerResponse::ErrorCode::UnknownError);
        return;
    }
    engine::Ref<ClaimBetScreen> self(this);
    notifications->ClaimNotification(
        *m_notifications.front(),
        [self](ClaimNotificationServerResponse::ErrorCode error, bool /*reached*/,
               const std::optional<ClaimNotificationServerResponse>& /*claimed*/) {
            if (self) {
                self->OnClaimed(error);
            }
        });
}

void ClaimBetScreen::OnClaimed(ClaimNotificationServerResponse::ErrorCode error) {
    // The entry leaves the queue whether the claim succeeded or failed, so one that keeps failing
    // cannot hold up those behind it.
    if (!m_notifications.empty()) {
        m_notifications.erase(m_notifications.begin());
    }
    if (error != ClaimNotificationServerResponse::ErrorCode::None) {
        const std::string name = ClaimErrorName(error);
        engine::Log::Error(name);
        ShowOops(Localized("error.description.funny.1") + " (" + name + ")");
        if (PopupManager* popup = PopupManager::Instance()) {
            // A failed bank transaction marks the popup as an error, the other failures as
            // information.
            if (error == ClaimNotificationServerResponse::ErrorCode::BankTransactionFailed) {
                popup->IsError();
            } else {
                popup->isInformation();
            }
        }
    }
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    engine::Ref<ClaimBetScreen> self(this);
    // The next bet waits for the profile's answer, whose contents are not looked at here. It ends
    // the busy state and the input block that Btn_ClaimClick began.
    profiles->UpdateUserProfile([self](const UserProfilePtr&, const UserInventoryPtr&) {
        if (!self) {
            return;
        }
        self->FinishLoading();
        self->SetInteractable(true);
        if (self->buttonClaim) {
            self->buttonClaim->SetInteractable(true);
        }
        self->ShowNotifications();
    });
}

void ClaimBetScreen::ShowOops(const std::string& message) {
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupOk(Localized("title.oops"), message, engine::ToUpper(Localized("ok")),
                           nullptr);
    }
}

void ClaimBetScreen::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void ClaimBetScreen::StartLoading() {
    if (loadingScript) {
        loadingScript->StartLoading();
    }
}

void ClaimBetScreen::FinishLoading() {
    if (loadingScript) {
        loadingScript->FinishLoading();
    }
}

// --- Fixes ---------------------------------------------------------------------------------------

bool ClaimBetScreen::IsFixChosen(int type) const {
    switch (type) {
        case kTemperature:
            return fixSimulationTemp;
        case kOvercast:
            return fixSimulationOvercast;
        case kWind:
            return fixSimulationWind;
        default:
            return false;
    }
}

bool ClaimBetScreen::AnyFixChosen() const {
    return fixSimulationTemp || fixSimulationOvercast || fixSimulationWind;
}

// A chosen fix covers the full number of mistakes of its parameter, an unchosen one gives 0:
// mistakes of 2, 1 and 3 with temperature and wind chosen yield 2, 0, 3. The counts come from the
// original result, not from the preview on view.
std::array<std::int32_t, 3> ClaimBetScreen::FixCounts() const {
    if (!actualBetNotification) {
        return {0, 0, 0};
    }
    const ResolvedBetNotification& head = *actualBetNotification;
    return {fixSimulationTemp ? head.MistakesTemperature : 0,
            fixSimulationOvercast ? head.MistakesOvercast : 0,
            fixSimulationWind ? head.MistakesWindSpeed : 0};
}

void ClaimBetScreen::Btn_SimulateMistakesFix(int type) {
    FlipFix(type);
    // Taking back the last fix needs no request, since the original result is still held.
    // Otherwise input is blocked until OnPreview, so choices cannot change while their price is
    // being asked for.
    if (!AnyFixChosen()) {
        ShowResultWithoutFixes();
        return;
    }
    SetInteractable(false);
    StartLoading();
    SetShown(normalNextButton, false);
    SetShown(premiumNextButton, true);
    PreviewChosenFixes(type);
}

// Flips one choice and redraws the buttons. A second call with the same type undoes the first,
// which OnPreview uses; an unknown type changes no flag.
void ClaimBetScreen::FlipFix(int type) {
    switch (type) {
        case kWind:
            fixSimulationWind = !fixSimulationWind;
            break;
        case kOvercast:
            fixSimulationOvercast = !fixSimulationOvercast;
            break;
        case kTemperature:
            fixSimulationTemp = !fixSimulationTemp;
            break;
        default:
            break;
    }
    ShowFixChoices();
}

void ClaimBetScreen::ShowResultWithoutFixes() {
    SetShown(normalNextButton, true);
    SetShown(premiumNextButton, false);
    // Filling from the original result replaces the figures of the preview.
    if (actualBetNotification) {
        FillViewWithData(*actualBetNotification, false);
    }
}

void ClaimBetScreen::ShowFixChoices() {
    const std::pair<bool, const engine::Ref<MistakeFixButton>*> buttons[] = {
        {fixSimulationTemp, &temperatureFixButton},
        {fixSimulationOvercast, &overcastFixButton},
        {fixSimulationWind, &windFixButton}};
    for (const auto& [chosen, button] : buttons) {
        if (*button) {
            (*button)->SetButtonState(chosen ? MistakeFixButton::FixButtonState::FixButtonCancel
                                             : MistakeFixButton::FixButtonState::FixButtonNormal);
        }
    }
}

void ClaimBetScreen::PreviewChosenFixes(int flipped) {
    // The newest request holds the highest number, and ClearUI raises it as well: if request 4 is
    // out and the screen is cleared, the number becomes 5 and answer 4 is ignored.
    const int request = ++m_previewRequest;
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr || !actualBetNotification) {
        // Treated like an answer without a price, so the choice is undone and input comes back.
        OnPreview(request, flipped, std::nullopt);
        return;
    }
    const std::array<std::int32_t, 3> counts = FixCounts();
    engine::Ref<ClaimBetScreen> self(this);
    notifications->SimulateNotificationRecalculate(
        counts[kTemperature], counts[kOvercast], counts[kWind],
        actualBetNotification->NotificationID().value_or(""),
        [self, request, flipped](const std::optional<SimulatedBetNotification>& preview) {
            if (self) {
                self->OnPreview(request, flipped, preview);
            }
        });
}

void ClaimBetScreen::OnPreview(int request, int flipped,
                               const std::optional<SimulatedBetNotification>& preview) {
    // An outdated answer must not end the busy state or unblock input either, as these may belong
    // to a newer request.
    if (request != m_previewRequest) {
        return;
    }
    FinishLoading();
    SetInteractable(true);
    // A reported error differs from a missing answer: the queue is fetched anew, and showing it
    // clears the fix choices through ClearUI.
    if (preview && preview->error) {
        ShowFixOops(Localized("error.description.funny.1") + " (" + *preview->error + ")");
        FetchQueue();
        return;
    }
    if (!preview || !preview->notificationServer) {
        // No price came for this choice, so it cannot be bought: the choice is undone, and
        // what shows is again the last choice priced, or the result without fixes.
        FlipFix(flipped);
        if (!AnyFixChosen()) {
            ShowResultWithoutFixes();
        }
        return;
    }
    // The price is kept for the gem check made before the reward view opens.
    costPremium = preview->costPremium;
    SetTextIfSet(premiumCostText, "<sprite=1> " + std::to_string(costPremium));
    // The preview is shown as a fake result and actualBetNotification stays unchanged, so taking
    // the fixes back can return to it.
    FillViewWithData(ResolvedBetNotification(*preview->notificationServer), true);
}

void ClaimBetScreen::ShowFixOops(const std::string& message) {
    ShowOops(message);
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->setSmallImage(cloudImage);
    }
}

void ClaimBetScreen::CheckGemsThenSwitchViews() {
    // Reads the balance at the time of the call, so the same function gives the refreshed value
    // inside the answer below. No profile counts as 0 gems.
    const auto gems = [] {
        UserProfileManager* profiles = UserProfileManager::Instance();
        return profiles != nullptr && profiles->CurrentUserProfile()
                   ? profiles->CurrentUserProfile()->Coins
                   : std::int64_t{0};
    };
    // An equal balance is enough: 30 gems pay for a cost of 30.
    if (gems() >= static_cast<std::int64_t>(costPremium)) {
        SwitchViews();
        return;
    }
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        ShowFixOops(Localized("not.enough.gems"));
        return;
    }
    StartLoading();
    engine::Ref<ClaimBetScreen> self(this);
    // The balance held here may be out of date, so the profile is refreshed once before the player
    // is refused.
    profiles->UpdateUserProfile([self, gems](const UserProfilePtr&, const UserInventoryPtr&) {
        if (!self) {
            return;
        }
        self->FinishLoading();
        if (gems() < static_cast<std::int64_t>(self->costPremium)) {
            self->ShowFixOops(Localized("not.enough.gems"));
        } else {
            self->SwitchViews();
        }
    });
}

void ClaimBetScreen::BuyFixesThenClaim() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    // Nothing can be bought here, so the block set by Btn_ClaimClick is lifted and no claim is
    // sent.
    if (notifications == nullptr || !actualBetNotification) {
        FinishLoading();
        SetInteractable(true);
        return;
    }
    const std::array<std::int32_t, 3> counts = FixCounts();
    engine::Ref<ClaimBetScreen> self(this);
    notifications->ApplyItemsToNotification(
        counts[kTemperature], counts[kOvercast], counts[kWind],
        actualBetNotification->NotificationID().value_or(""),
        [self](const std::optional<SimulatedBetNotification>& applied) {
            if (!self) {
                return;
            }
            self->FinishLoading();
            if (applied && applied->error) {
                engine::Log::Warning("ApplyItemsToNotification error " + *applied->error);
                self->ShowFixOops(Localized("error.description.funny.1") + " (" + *applied->error +
                                  ")");
            }
            // Without applied fixes the claim is not sent, since it would settle the bet without
            // them. The choices stay, and the player can try again.
            if (!applied || applied->error) {
                self->SetInteractable(true);
                return;
            }
            // The purchase has just ended its busy state, so the claim begins one of its own,
            // which OnClaimed brings to an end.
            self->StartLoading();
            self->ClaimHead();
        });
}

// --- The item effect -----------------------------------------------------------------------------

void ClaimBetScreen::Btn_FinishAnimationImmediately() {
    // Speeds up the running animation and removes the wait before the item effect. A wait that has
    // already begun keeps its length, because FillDataWithAfterItem reads the value when it
    // starts.
    if (anim) {
        anim->speed = kSkipAnimationSpeed;
    }
    actualTimeToWaitBeforeShowingItemEffect = 0.0;
}

bool ClaimBetScreen::ItemChangesTheWin() const {
    // An ID containing "lucky" counts whatever the result, one containing "lifebelt" only for a
    // bet that was not won. With a wager of 100, a lifebelt counts at a win of 0 but not at 250.
    return itemName && (itemName->find("lucky") != std::string::npos ||
                        (itemName->find("lifebelt") != std::string::npos && !isBetWon));
}

// The item's effect is told on the result as it came; while a fix is chosen the view shows its
// preview, which the effect must not overwrite.
void ClaimBetScreen::ShowCardUI() {
    if (ItemChangesTheWin() && actualBetNotification && !AnyFixChosen()) {
        StartRoutine(SetWinAmount(kItemEffectDelay, actualBetNotification->Win));
    }
}

engine::Routine ClaimBetScreen::FillDataWithAfterItem() {
    co_await engine::WaitForSeconds{actualTimeToWaitBeforeShowingItemEffect};
    // Tested after the wait, because a fix may have been chosen meanwhile and its preview must
    // stay.
    if (!actualBetNotification || AnyFixChosen()) {
        co_return;
    }
    FillViewWithData(*actualBetNotification, false);
    // Filling the view has just written the final win; this puts the amount from before the item
    // over it. ShowCardUI is the one that writes the final win again, after its delay.
    if (ItemChangesTheWin() && actualBetNotification->DataBeforeApplyingItem) {
        StartRoutine(
            SetWinAmount(0.0, actualBetNotification->DataBeforeApplyingItem->bet_cash_won));
    }
}

engine::Routine ClaimBetScreen::SetWinAmount(double delay, std::int64_t win) {
    // With a delay of 0 the amount is written without a wait, so it directly replaces what the
    // caller has just filled in.
    if (delay > 0.0) {
        co_await engine::WaitForSeconds{delay};
    }
    // A fix can be chosen during the delay, so the test is repeated here. The amount goes to the
    // plain label, not to the gold one used for three hits.
    if (!AnyFixChosen()) {
        SetTextIfSet(winAmountText, CashText(win));
    }
}

// --- The back key and the key legend -------------------------------------------------------------

void ClaimBetScreen::GoBack(CameraController& cam, ScreenController& target) {
    // From the reward view the back key returns to the weather view of the same bet, with the same
    // gem check as the button; from the weather view it leaves the screen.
    if (rewardScreen && rewardScreen->activeSelf()) {
        Btn_ShowRewardScreen();
        return;
    }
    cam.TeleportToScreen(&target);
}

void ClaimBetScreen::Btn_ChangeKeyCanvasVisibility() {
    // Without a template nothing opens and keyCanvas keeps its value. The legend is given this
    // screen's controller when it opens.
    if (keyCanvasTemplate) {
        keyCanvas = ScreenOnTop::Open(keyCanvasTemplate, Navigator(),
                                      std::any(GetComponent<ScreenController>()));
    }
}

}  // namespace skyvane
