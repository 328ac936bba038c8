/*
 * Drives the bets tab as a chain of manager requests in which each reply starts the next step:
 * RefreshUI, OnRound, OnRefill, OnBetsAvailable and OnBetsActive. The last step starts two
 * routines that draw the offered template and the placed bets from the lists the manager then
 * holds. The round number decides whether cards and countdown are kept or started afresh.
 * UpdateTimer closes the loop by starting the chain again when the round ends, as do placing a bet
 * and buying an upgrade. Replies may come after the screen is gone, so their callbacks test a
 * reference to it first.
 */
#include "modes/quick/ui/QuickModeScreen.h"

#include <algorithm>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "modes/quick/QuickModeManager.h"
#include "modes/quick/QuickModeServer.h"
#include "modes/quick/ui/QuickModeBetElement.h"
#include "modes/ui/ModeScreenSupport.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

namespace {

// InvokeRepeating and CancelInvoke find the countdown by this name, so both must use the same one.
constexpr const char* kUpdateTimer = "UpdateTimer";
// The pause before a refresh after an upgrade and after a round's end.
constexpr double kAfterUpgradeSeconds = 2.0;
constexpr double kAfterRoundSeconds = 6.0;

std::string Localized(const char* key, TextSizeChange change = TextSizeChange::Default) {
    return LocalizationManager::GetLocalizedValue(key, change);
}

// An empty error text counts as no error here, so the refresh chain goes on after one.
bool HasText(const std::optional<std::string>& error) {
    return error && !error->empty();
}

}  // namespace

// Kept as the fallback for SlideHome when Navigator() gives no camera controller.
void QuickModeScreen::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void QuickModeScreen::Start() {
    SubscribeIndicators();
}

void QuickModeScreen::OnEnter() {
    for (const engine::Ref<engine::ScrollRect>& scroll : {scrollRect, scrollRectNotifications}) {
        if (scroll) {
            scroll->StopMovement();
        }
    }
    // Draws the template from the list the manager already holds, without waiting for the refresh
    // started below.
    if (selectedTab == SelectedTab::TabNone) {
        Btn_ShowBets();
    }
    LightIndicators();
    StartRoutine(RefreshUI(0.0));
    RefreshNotificationsUI(0.0);
}

void QuickModeScreen::OnExit() {
    // The countdown goes on: a round's end it sees while the player is away still refreshes.
    StopAllRoutines();
    // Stopping the routines does not withdraw a request already sent to the manager. With the flag
    // still up, the next OnEnter would skip its fetch for as long as that reply is outstanding.
    notificationsUIRefreshing = false;
}

void QuickModeScreen::Btn_ShowBets() {
    ClearUI();
    StartRoutine(RefreshAvailableBetUI());
}

// The loading indicator put up here goes away in RefreshAvailableBetUI, or in EndRefreshWithError
// when the chain breaks off.
void QuickModeScreen::ClearUI() {
    SetShown(loadingIndicator, true);
    SetShown(infoOnlyWindow, false);
    SetShown(betActualDetails, false);
    SetShown(buttonRefill, false);
}

// False while no refill is held, which is the case from the reset in RefreshUI until OnRefill
// stores a new one. Code that reads the price or the limits checks this first.
bool QuickModeScreen::IsUpgradeOffered() const {
    return lastKnownRefill && lastKnownRefill->IsUpgradeOffered();
}

// This only ever shows the button. Hiding it is left to ClearUI, which runs at the start of each
// refresh.
void QuickModeScreen::ShowRefillOffer() {
    if (!IsUpgradeOffered() || !buttonRefill) {
        return;
    }
    SetShown(buttonRefill, true);
    if (buttonRefillText) {
        buttonRefillText->SetText("<sprite=1>" +
                                  AuxiliaryMethods::DoubleToString(lastKnownRefill->price));
    }
}

// --- The refresh chain ---------------------------------------------------------------------------

engine::Routine QuickModeScreen::RefreshUI(double secondsToWait) {
    // Nothing changes on the screen during the pause. The callers that ask for one, the round's
    // end and the upgrade, have put up the loading indicator themselves.
    co_await engine::WaitForSeconds{secondsToWait};
    ClearUI();
    // Forgets the old offer, so that its price and limits are not shown while the new refill is
    // being fetched.
    lastKnownRefill.reset();
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr) {
        co_return;
    }
    engine::Ref<QuickModeScreen> self(this);
    quick->GetRoundDetails(
        [self](const QuickModeRoundServerObject* round, const std::optional<std::string>& error) {
            if (self) {
                self->OnRound(round, error);
            }
        });
}

void QuickModeScreen::EndRefreshWithError(const std::string& error) {
    // The chain ends here: nothing is loading any more.
    SetShown(loadingIndicator, false);
    engine::Ref<QuickModeScreen> self(this);
    ShowOopsPopup(LocalizedWithReason("info.something.wrong.try.again", error), PopupIcon::Error,
                  TextSizeChange::Uppercase, [self] {
                      if (self) {
                          self->GoToHomeScreen();
                      }
                  });
}

void QuickModeScreen::OnRound(const QuickModeRoundServerObject* round,
                              const std::optional<std::string>& error) {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (HasText(error) || quick == nullptr) {
        EndRefreshWithError(error.value_or(""));
        return;
    }
    // The round is copied because it is needed again in a later reply, and the pointer is only
    // handed in for this call. A null round without an error becomes a default record.
    const QuickModeRoundServerObject held =
        round != nullptr ? *round : QuickModeRoundServerObject();
    engine::Ref<QuickModeScreen> self(this);
    quick->GetRefill([self, held](const QuickModeRefillServerObject* refill,
                                  const std::optional<std::string>& refillError) {
        if (self) {
            self->OnRefill(held, refill, refillError);
        }
    });
}

void QuickModeScreen::OnRefill(QuickModeRoundServerObject round,
                               const QuickModeRefillServerObject* refill,
                               const std::optional<std::string>& error) {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (HasText(error) || quick == nullptr) {
        EndRefreshWithError(error.value_or(""));
        return;
    }
    if (refill != nullptr) {
        lastKnownRefill = *refill;
    }
    ShowRefillOffer();
    // The same round number keeps the cards and the countdown as they are. With round 12 held, a
    // reply for 12 changes nothing here, while one for 13 is stored and starts the round's display
    // afresh.
    if (!lastKnownRoundDetails || lastKnownRoundDetails->roundNumber != round.roundNumber) {
        lastKnownRoundDetails = round;
        RefreshRoundUI();
    }
    engine::Ref<QuickModeScreen> self(this);
    // The list in the reply is ignored. RefreshAvailableBetUI reads the manager's BetsAvailable at
    // the end of the chain instead.
    quick->GetBetsAvailable([self](BetList*, const std::optional<std::string>& availableError) {
        if (self) {
            self->OnBetsAvailable(availableError);
        }
    });
}

void QuickModeScreen::OnBetsAvailable(const std::optional<std::string>& error) {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (HasText(error) || quick == nullptr) {
        EndRefreshWithError(error.value_or(""));
        return;
    }
    engine::Ref<QuickModeScreen> self(this);
    quick->GetBetsActive(
        [self](BetList*, std::int32_t, const std::optional<std::string>& activeError) {
            if (self) {
                self->OnBetsActive(activeError);
            }
        });
}

// A failure at this last step only shows a popup and does not lead home. Both routines still run
// and draw from whatever lists the manager holds.
void QuickModeScreen::OnBetsActive(const std::optional<std::string>& error) {
    if (HasText(error)) {
        ShowOopsPopup(LocalizedWithReason("error.description.funny.1", *error), PopupIcon::Error,
                      TextSizeChange::Uppercase);
    }
    StartRoutine(RefreshAvailableBetUI());
    StartRoutine(RefreshActiveBetsUI());
}

void QuickModeScreen::RefreshRoundUI() {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick != nullptr && quick->Refill) {
        ShowRefillOffer();
    }
    // The first tick comes without delay, so the texts are set right away and not a second later.
    InvokeRepeating(kUpdateTimer, 0.0, 1.0, [this] { UpdateTimer(); });
    DestroyChildren(betsScrollContents);
    // Must go together with destroying the cards. RefreshActiveBetsUI skips bets listed here, so a
    // list left over would keep destroyed cards from being made again.
    visibleActiveBets.reset();
    SetShown(agreeDisagreeText, true);
}

void QuickModeScreen::UpdateTimer() {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr || !quick->RoundDetails) {
        return;
    }
    // The end time comes from the manager's round, not from the copy in lastKnownRoundDetails.
    const double ends = quick->RoundDetails->timeEnds;
    // The comparison is strict: with an end of 1000, a tick at 1000 still shows the countdown and
    // one at 1001 starts the resolving state.
    if (NowUnixSeconds() > ends) {
        if (resolvingInText) {
            resolvingInText->SetText(Localized("resolving"));
        }
        SetShown(betActualDetails, false);
        SetShown(infoOnlyWindow, false);
        SetShown(loadingIndicator, true);
        StartRoutine(RefreshUI(kAfterRoundSeconds));
        // Without this, every tick during the six-second pause would start one more refresh.
        // RefreshRoundUI starts the countdown again when a new round arrives.
        CancelInvoke(kUpdateTimer);
        return;
    }
    const std::string left =
        "<color=#ffcb06>" +
        AuxiliaryMethods::TimeStampDeltaToReadableDate(
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(ends) - engine::DateTime::Now()) +
        "</color>";
    // The text is kept up to date even while its window is hidden, so it is right when
    // RefreshAvailableBetUI shows the window.
    if (infoOnlyText) {
        if (IsUpgradeOffered()) {
            const std::string price =
                "<sprite=1>" + AuxiliaryMethods::DoubleToString(lastKnownRefill->price);
            // The number of extra bets the upgrade brings: a limit of 5 now and 8 afterwards gives
            // 3.
            const std::string more = std::to_string(lastKnownRefill->activeBetsLimitAfterUpgrade -
                                                    lastKnownRefill->activeBetsLimit);
            infoOnlyText->SetText(FormatWithArguments(
                Localized("quick.mode.no.more.bets.refill", TextSizeChange::FirstLetterCapital),
                {left, price, more}));
        } else {
            infoOnlyText->SetText(FormatWithArgument(
                Localized("quick.mode.no.more.bets", TextSizeChange::FirstLetterCapital), left));
        }
    }
    if (resolvingInText) {
        resolvingInText->SetText(FormatWithArgument(Localized("resolving.in"), left));
    }
}

// Offers only the first template of the manager's list. Once it has been answered, the refresh
// that follows brings the list from which the next one is taken.
engine::Routine QuickModeScreen::RefreshAvailableBetUI() {
    QuickModeManager* quick = QuickModeManager::Instance();
    quickModeAvailableBetsList = quick != nullptr ? quick->BetsAvailable : std::optional<BetList>();
    SetShown(loadingIndicator, false);
    if (quickModeAvailableBetsList && !quickModeAvailableBetsList->empty()) {
        SetShown(infoOnlyWindow, false);
        visibleAvailableBet = quickModeAvailableBetsList->front();
        SetShown(betActualDetails, true);
        // The details were switched on just above and are given a frame before the element's
        // routine starts. They are checked again afterwards, because a ClearUI or a press on a
        // button may have hidden them meanwhile.
        co_await engine::NextFrame{};
        if (betActualDetails && betActualDetails->activeInHierarchy() &&
            quickModeActualBetElement) {
            quickModeActualBetElement->StartRoutine(
                quickModeActualBetElement->SetupDelayed(*visibleAvailableBet));
        }
        co_return;
    }
    // A missing list and an empty one both end here, with the window whose text UpdateTimer
    // writes.
    SetShown(infoOnlyWindow, true);
    co_await engine::NextFrame{};
}

engine::Routine QuickModeScreen::RefreshActiveBetsUI() {
    // Holds back until the manager has both the placed bets and the round. There is no further
    // wait below, so both can be read without another check.
    co_await engine::WaitUntil{[] {
        QuickModeManager* quick = QuickModeManager::Instance();
        return quick != nullptr && quick->BetsActive && quick->RoundDetails;
    }};
    QuickModeManager* quick = QuickModeManager::Instance();
    // The screen's own copy: the manager's list stays as its last reply gave it.
    BetList remaining = *quick->BetsActive;
    // Only bets without a card are added, and existing cards stay in place. With a and b shown and
    // a, b and c in the manager's list, only c gets a card.
    if (visibleActiveBets) {
        for (const QuickModeBetServerObject& shown : *visibleActiveBets) {
            std::erase_if(remaining, [&shown](const QuickModeBetServerObject& bet) {
                return bet.betID == shown.betID;
            });
        }
    }
    const std::int64_t round = quick->RoundDetails->roundNumber;
    for (const QuickModeBetServerObject& bet : remaining) {
        // The manager's list may hold bets of other rounds. They get no card and do not count
        // against the cap shown below.
        if (bet.roundNumber != round) {
            continue;
        }
        SetShown(agreeDisagreeText, false);
        // The list is created with the first card, so its absence means that this round has no
        // card yet. The count below relies on that.
        if (!visibleActiveBets) {
            visibleActiveBets.emplace();
        }
        visibleActiveBets->push_back(bet);
        AddCard(betsScrollContents, bet);
    }
    if (activeBetsCountAndLimitText) {
        const std::string bets = Localized("bets", TextSizeChange::Uppercase);
        // Two cards under a limit of 5 read as 2/5 before the word for bets. Without a positive
        // limit or a first card, only the word is shown.
        if (quick->ActiveBetsLimit > 0 && visibleActiveBets) {
            activeBetsCountAndLimitText->SetText(
                std::to_string(visibleActiveBets->size()) + "/<color=#ffcb06>" +
                std::to_string(quick->ActiveBetsLimit) + "</color> " + bets);
        } else {
            activeBetsCountAndLimitText->SetText(bets);
        }
    }
}

// Serves both tabs. The setup routine is started only on a card that is active in the hierarchy,
// so a card made under hidden contents is not filled by this call.
void QuickModeScreen::AddCard(const engine::Ref<engine::GameObject>& contents,
                              const QuickModeBetServerObject& bet) {
    auto* card = engine::Instantiate<QuickModeBetElement>(clickerBetTemplate, contents.Get());
    if (card != nullptr && card->gameObject().activeInHierarchy()) {
        card->StartRoutine(card->SetupDelayed(bet));
    }
}

QuickModeScreen::BetList& QuickModeScreen::SearchAndRemoveBetWithID(BetList& list,
                                                                    const std::string& betID) {
    // Changes the caller's list in place and returns that same list, not a copy. An unknown id
    // leaves it as it was.
    auto found =
        std::find_if(list.begin(), list.end(),
                     [&betID](const QuickModeBetServerObject& bet) { return bet.betID == betID; });
    if (found != list.end()) {
        list.erase(found);
    }
    return list;
}

// --- Placing and the refill ----------------------------------------------------------------------

void QuickModeScreen::Btn_PlaceBet(bool agreed) {
    SetShown(loadingIndicator, true);
    // The agree and disagree buttons sit in these details, so hiding them first stops a second
    // answer to the same template while the request runs.
    SetShown(betActualDetails, false);
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr || !visibleAvailableBet) {
        return;
    }
    engine::Ref<QuickModeScreen> self(this);
    quick->PlaceBet(
        visibleAvailableBet->templateID.value_or(""), agreed,
        [self](const QuickModeBetServerObject* bet, const std::optional<std::string>& error) {
            if (HasText(error)) {
                ShowOopsPopup(LocalizedWithReason("info.something.wrong.try.again", *error),
                              PopupIcon::Information, TextSizeChange::Uppercase);
            }
            if (bet == nullptr) {
                engine::Log::Warning("Bet object is null!");
            }
            // The screen is refreshed after a failure too, since the details hidden above come
            // back only through RefreshAvailableBetUI.
            if (self) {
                self->StartRoutine(self->RefreshUI(0.0));
            }
        });
}

void QuickModeScreen::Btn_UpgradeRefill() {
    ClearUI();
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr) {
        return;
    }
    engine::Ref<QuickModeScreen> self(this);
    quick->UpgradePlayerRefill([self](const QuickModeRefillServerObject* refill,
                                      const std::optional<std::string>& error) {
        if (HasText(error)) {
            // A lack of coins has a text of its own without a reason in brackets. Other errors get
            // the general text with the reason added.
            if (*error == QuickModeServer::kNotEnoughCoins) {
                ShowOopsPopup(Localized("not.enough.gems"), PopupIcon::Error,
                              TextSizeChange::Uppercase);
            } else {
                ShowOopsPopup(LocalizedWithReason("info.something.wrong.try.again", *error),
                              PopupIcon::Information, TextSizeChange::Uppercase);
            }
        }
        // The popups above need no screen and are shown even when it is gone. Everything from here
        // on does need it.
        if (!self) {
            return;
        }
        // Takes the reply only when it raises the cap: with a limit of 5 held, a reply with 8
        // replaces it and one with 5 does not. The value serves the countdown text until the
        // refresh below drops it and fetches the refill again.
        if (refill != nullptr && (!self->lastKnownRefill || self->lastKnownRefill->activeBetsLimit <
                                                                refill->activeBetsLimit)) {
            self->lastKnownRefill = *refill;
        }
        if (UserProfileManager* profiles = UserProfileManager::Instance()) {
            profiles->UpdateUserProfileDelayed(0.9f);
        }
        self->StartRoutine(self->RefreshUI(kAfterUpgradeSeconds));
    });
}

// --- Leaving after an error ----------------------------------------------------------------------

void QuickModeScreen::GoToHomeScreen() {
    engine::Log::Warning("Quick mode could not be refreshed, going to the home screen");
    StartRoutine(SlideHome());
}

engine::Routine QuickModeScreen::SlideHome() {
    engine::Log::Warning("Going to the home screen after a quick-mode error");
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->HidePopup(true);
    }
    // The slide begins one frame after the popup was told to hide.
    co_await engine::NextFrame{};
    // The screen's own navigator comes first, and the controller found in Awake stands in when
    // there is none.
    CameraController* cam = Navigator() != nullptr ? Navigator() : m_cam.Get();
    if (cam != nullptr && homeScreen) {
        cam->SlideToScreen(homeScreen.Get());
    }
}

// --- Indicators and the daily-bonus jump ---------------------------------------------------------

void QuickModeScreen::HandleNotificationsTrigger(
    const NotificationsManager::NotificationList& notifications) {
    // The manager's current list decides whether the base handler runs, but the list passed in is
    // what it receives. With nothing held, the trigger has no effect here.
    NotificationsManager* manager = NotificationsManager::Instance();
    if (manager != nullptr && manager->CurrentNotifications() &&
        !manager->CurrentNotifications()->empty()) {
        IndicatorScreen::HandleNotificationsTrigger(notifications);
    }
}

void QuickModeScreen::HandleCelebrityNotificationsTrigger(
    const NotificationsManager::CelebrityNotificationList& notifications) {
    // The same condition as for the notifications above, applied to the separate celebrity list.
    NotificationsManager* manager = NotificationsManager::Instance();
    if (manager != nullptr && manager->CurrentCelebrityNotifications() &&
        !manager->CurrentCelebrityNotifications()->empty()) {
        IndicatorScreen::HandleCelebrityNotificationsTrigger(notifications);
    }
}

}  // namespace skyvane
