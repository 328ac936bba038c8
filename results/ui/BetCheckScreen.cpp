/*
 * Lists the player's running bets and reacts to results and daily bonuses while the screen is
 * open. OnEnter() empties the list and asks for the active bets; the reply goes to ShowBets(),
 * which builds the rows and then starts AfterEnter() to look for a waiting bonus. Each row reports
 * its end through a subscription, and that leads to BetResolvedPollServer(). The subscriptions
 * made in Start() outlast single visits, so their handlers check that the screen is active before
 * they act.
 */
#include "results/ui/BetCheckScreen.h"

#include <memory>
#include <string>

#include "bets/BetServer.h"
#include "bets/BetsManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/log/Log.h"
#include "results/NotificationsManager.h"
#include "results/ui/Labels.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

// Five bets give a plain "5/5"; with six only the 6 is wrapped in the color tag, and "/5" stays
// uncolored.
std::string BetCheckScreen::SlotsText(int bets) {
    std::string count = std::to_string(bets);
    if (bets > kFreeBetSlots) {
        count = "<color=#FFCB06FF>" + count + "</color>";
    }
    return LocalizationManager::GetLocalizedValue("bet.slots") + " " + count + "/" +
           std::to_string(kFreeBetSlots);
}

// A manager that does not exist yet at this point is not subscribed to later, so the managers have
// to be there before the screen starts.
void BetCheckScreen::Start() {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        m_notificationsSubscription = notifications->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& list) {
                HandleNotificationsTrigger(list);
            });
        m_celebrityNotificationsSubscription =
            notifications->OnCurrentCelebrityNotificationsUpdate.Subscribe(
                [this](const NotificationsManager::CelebrityNotificationList& list) {
                    HandleCelebrityNotificationsTrigger(list.size());
                });
    }
    if (DailyBonusManager* bonus = DailyBonusManager::Instance()) {
        m_dailyBonusSubscription = bonus->OnDailyBonusChange.Subscribe(
            [this](const DailyBonusServer* dailyBonus) { HandleDailyBonusTrigger(dailyBonus); });
    }
}

bool BetCheckScreen::IsBackKeyBlocked() const {
    return (tutorialScreenToShow6 && tutorialScreenToShow6->IsThisTutorialActive()) ||
           (tutorialScreenToShow7 && tutorialScreenToShow7->IsThisTutorialActive());
}

void BetCheckScreen::GoBack(CameraController& cam, ScreenController& target) {
    cam.SlideToScreen(&target, std::any(), CameraController::slideSpeed, false);
}

void BetCheckScreen::OnEnter() {
    // ShowBets() only appends rows and subscriptions, so the old ones have to go before a new
    // request is made.
    ClearUI();
    betDetailsElements.clear();
    m_rowSubscriptions.clear();
    if (loading) {
        loading->StartLoading();
    }
    BetsManager* bets = BetsManager::Instance();
    // Goes through ShowBets() all the same, so that the loading display ends and the slot line
    // shows 0.
    if (bets == nullptr) {
        ShowBets(std::nullopt);
        return;
    }
    // The reply may come after the player has left, and still builds the rows; only a screen that
    // is gone misses it.
    engine::Ref<BetCheckScreen> self(this);
    bets->GetActiveBets([self](const std::optional<BetServer>& reply) {
        if (self) {
            self->ShowBets(reply);
        }
    });
}

// Ends the loading display in case the reply is still on its way. The request itself is not
// cancelled.
void BetCheckScreen::OnExit() {
    if (loading) {
        loading->FinishLoading();
    }
    StopAllRoutines();
}

void BetCheckScreen::ClearUI() {
    // A label without a number stands in until the reply brings the count.
    SetTextIfSet(betSlotsText, LocalizationManager::GetLocalizedValue("bet.slots") + ":");
    if (betElementsArea) {
        for (const auto& child : betElementsArea->gameObject().children()) {
            engine::Destroy(*child);
        }
    }
}

void BetCheckScreen::ShowBets(const std::optional<BetServer>& reply) {
    if (loading) {
        loading->FinishLoading();
    }
    // Without a profile the manager answers nothing: the screen then shows no bets.
    const std::vector<BetServerElement> none;
    // The empty list is a named local because the reference needs something that lives through the
    // whole method.
    const std::vector<BetServerElement>& bets = reply && reply->bets ? *reply->bets : none;
    // The first tutorial step needs a bet to point at, the second is offered with an empty list
    // too.
    if (!bets.empty() && tutorialScreenToShow6) {
        tutorialScreenToShow6->ShowTutorialIfShould("");
    }
    if (tutorialScreenToShow7) {
        tutorialScreenToShow7->ShowTutorialIfShould("");
    }
    const double now = AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
    engine::GameObject* area = betElementsArea ? &betElementsArea->gameObject() : nullptr;
    for (const BetServerElement& bet : bets) {
        // A bet that has already ended gets no row, but the slot line below still counts it: six
        // bets with one ended give five rows and "6/5".
        if (bet.timeends <= now) {
            continue;
        }
        auto* row = engine::Instantiate<BetDetailsElement>(betDetailsElementTemplate, area,
                                                           engine::WorldPosition::Reset);
        if (row == nullptr) {
            continue;
        }
        // Setup() runs before the subscription, so an event raised during it would not reach this
        // screen.
        row->Setup(bet);
        betDetailsElements.emplace_back(row);
        m_rowSubscriptions.push_back(
            row->OnBetResolved.Subscribe([this] { BetResolvedPollServer(); }));
    }
    if (betSlotsText) {
        betSlotsText->SetText(SlotsText(static_cast<int>(bets.size())));
    }
    StartRoutine(AfterEnter());
}

// Covers a bonus that was already waiting on arrival; HandleDailyBonusTrigger() covers one that
// turns up during the visit. Nothing is awaited, and the co_return is what makes this a coroutine.
engine::Routine BetCheckScreen::AfterEnter() {
    DailyBonusManager* bonus = DailyBonusManager::Instance();
    const DailyBonusServer* dailyBonus = bonus != nullptr ? bonus->DailyBonus() : nullptr;
    if (dailyBonus != nullptr && dailyBonus->IsBonusAvailable()) {
        const std::string name = *dailyBonus->bonus->name;
        engine::Log::Warning("There is daily bonus " + name +
                             " to claim, going to daily bonus screen, bonus is: " + name);
        JumpToDailyBonus();
    }
    co_return;
}

void BetCheckScreen::HandleNotificationsTrigger(
    const std::vector<std::shared_ptr<INotification>>& list) {
    // An empty list leaves the indicator as it is instead of hiding it.
    if (isActiveAndEnabled() && !list.empty()) {
        SetShown(notificationsIndicator, true);
    }
}

void BetCheckScreen::HandleCelebrityNotificationsTrigger(std::size_t count) {
    if (isActiveAndEnabled() && count > 0) {
        SetShown(celebrityNotificationsIndicator, true);
    }
}

void BetCheckScreen::HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus) {
    if (isActiveAndEnabled() && dailyBonus != nullptr && dailyBonus->IsBonusAvailable()) {
        JumpToDailyBonus();
    }
}

// Does nothing without a navigator or a target screen, and the player then stays here.
void BetCheckScreen::JumpToDailyBonus() {
    CameraController* cam = Navigator();
    if (cam != nullptr && dailyBonusScreen) {
        cam->TeleportToScreen(dailyBonusScreen.Get());
    }
}

void BetCheckScreen::BetResolvedPollServer() {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        notifications->GetCurrentNotifications();
    }
    // Raised even when there is no notifications manager, so listeners must not take it as proof
    // that results were fetched.
    OnBetResolved.Raise();
}

}  // namespace skyvane
