/*
 * Runs two routines side by side on entry: SetUp finds the bonus and hands it to ClaimBonus, while
 * SpinTimer raises shouldShowClaimedData after the shortest spin. A successful claim starts
 * Reveal, which waits for that flag, so the later of the two decides when the rollers stop.
 * Callbacks handed to the manager outlive a visit, so they carry a Ref and the visit number and
 * check both before touching the screen. The routines need no such check because OnExit stops
 * them.
 */
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/Neighbours.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/dailybonus/ui/DailyBonusElement.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool HasProfile() {
    return Neighbours::Current().CurrentUserProfile().has_value();
}

// The roller symbols are ordered: less than the usual amount, the usual amount, more.
std::optional<std::int32_t> SymbolFor(float multiplier) {
    // For example, 0.5 gives 0 and 1.5 gives 2. A NaN fails all three comparisons and reaches the
    // end.
    if (multiplier < 1.0f) {
        return 0;
    }
    if (multiplier > 1.0f) {
        return 2;
    }
    if (multiplier == 1.0f) {
        return 1;
    }
    // Not a number: the roller stops where it stands.
    return std::nullopt;
}

// The pointer to member picks the cash or the coins multiplier, so both rollers share this code.
void StopRoller(const engine::Ref<DailyBonusRoller>& roller,
                const std::optional<DailyBonusData>& claimed, float DailyBonusData::*multiplier) {
    if (!roller) {
        return;
    }
    // A successful reply without claimed data stops the roller on the usual amount.
    if (!claimed) {
        roller->SetSelectedIndex(1);
    } else if (std::optional<std::int32_t> index = SymbolFor((*claimed).*multiplier)) {
        roller->SetSelectedIndex(*index);
    }
    roller->isRolling = false;
}

}  // namespace

void DailyLoginBonusScreen::OnEnter() {
    // Counted before SetUp starts, because SetUp and ClaimBonus copy the number into their
    // callbacks.
    ++m_visit;
    m_isActiveScreen = true;
    SetShown(dailyBonusRoller, true);
    StartRoutine(SetUp());
    StartRoutine(SpinTimer());
}

void DailyLoginBonusScreen::OnExit() {
    // Also drops a Reveal that still waits and a delayed trip home, which would otherwise move the
    // player after leaving this screen.
    StopAllRoutines();
    m_isActiveScreen = false;
    // Left set, it would let the next visit's Reveal stop the rollers before the shortest spin is
    // over.
    shouldShowClaimedData = false;
    SetShown(dailyBonusRoller, false);
    SetShown(RewardInfo, false);
    SetShown(buttonExit, false);
}

engine::Routine DailyLoginBonusScreen::SetUp() {
    co_await engine::WaitUntil{[] { return HasProfile(); }};
    // Forgets the bonus of an earlier visit, so that only one found on this visit can be claimed.
    m_currentClaimableBonus.reset();
    DailyBonusManager* manager = DailyBonusManager::Instance();
    if (manager == nullptr) {
        engine::Log::Info("No daily bonuses to claim");
        GoHome();
        co_return;
    }
    const DailyBonusServer* held = manager->DailyBonus();
    // A held reply without a bonus is treated like no reply, and the available bonus is read anew.
    if (held != nullptr && held->bonus.has_value()) {
        m_currentClaimableBonus = *held->bonus;
        engine::Log::Info("Current claimable bonus is: " +
                          m_currentClaimableBonus->name.value_or(std::string()));
        ClaimBonus();
        co_return;
    }
    engine::Ref<DailyLoginBonusScreen> self(this);
    const int visit = m_visit;
    manager->GetDailyBonusForUser([self, visit](const DailyBonusServer* reply) {
        // The visit number catches a player who left and came back: the screen is active again,
        // but the reply belongs to the earlier entry.
        if (!self || self->m_visit != visit || !self->m_isActiveScreen) {
            return;
        }
        if (reply != nullptr && reply->bonus.has_value() && reply->bonus->name.has_value() &&
            !reply->bonus->name->empty()) {
            self->m_currentClaimableBonus = *reply->bonus;
            self->ClaimBonus();
        } else {
            engine::Log::Info("No daily bonuses to claim");
            self->GoHome();
        }
    });
}

engine::Routine DailyLoginBonusScreen::SpinTimer() {
    co_await engine::WaitForSeconds{timeFromEnterBeforeRollsStop};
    shouldShowClaimedData = true;
}

void DailyLoginBonusScreen::ClaimBonus() {
    DailyBonusManager* manager = DailyBonusManager::Instance();
    // The claim is made by name, so a bonus without one can't be claimed. SetUp doesn't check the
    // name of a held bonus, which makes this the check for that path.
    if (!m_currentClaimableBonus.has_value() || !m_currentClaimableBonus->name.has_value() ||
        manager == nullptr || manager->DailyBonus() == nullptr) {
        StartRoutine(DelayedSlideToHome(kDelayBeforeHome));
        return;
    }
    if (manager->DailyBonusWages() == nullptr) {
        // Home would send the player straight back for the bonus that is still there: read the
        // table again instead of leaving.
        StartRoutine(ReadTableThenClaim());
        return;
    }
    const std::string name = *m_currentClaimableBonus->name;
    // The conversion gives a zero-based day, as ShowDays expects: "Day 3" is passed as 2.
    ShowDays(static_cast<int>(DailyBonusElement::StringToDailyBonusName(name)));

    engine::Ref<DailyLoginBonusScreen> self(this);
    const int visit = m_visit;
    manager->ClaimDailyBonus(name, [self, visit](const DailyBonusClaimedSever* claim) {
        // Worked out before the result is looked at, because an error is logged and a success
        // re-reads the profile even after the player has left.
        const bool onThisVisit = self && self->m_visit == visit && self->m_isActiveScreen;
        if (claim == nullptr || claim->error.has_value()) {
            engine::Log::Warning(claim == nullptr
                                     ? std::string("Unknown error while claiming daily bonus")
                                     : "Error while claiming daily bonus: " + *claim->error);
            if (onThisVisit) {
                self->ShowClaimFailure();
            }
            return;
        }
        if (onThisVisit) {
            // Reveal takes the claim by value, so its routine has its own copy and doesn't use the
            // callback's pointer while it waits.
            self->StartRoutine(self->Reveal(*claim));
        }
        // The arriving profile moves the cash and gem displays.
        Neighbours::Current().UpdateUserProfile();
    });
}

engine::Routine DailyLoginBonusScreen::ReadTableThenClaim() {
    DailyBonusManager* manager = DailyBonusManager::Instance();
    bool answered = false;
    // Subscribed before the request, so that a reply coming at once isn't missed. The subscription
    // is declared after the flag and so destroyed before it, which keeps the captured reference
    // valid for as long as it can be used.
    engine::Subscription tableRead = manager->OnDailyBonusWagesChange.Subscribe(
        [&answered](const DailyBonusWages*) { answered = true; });
    manager->GetDailyBonusWages(nullptr);
    co_await engine::WaitUntil{[&answered] { return answered; }};
    // Looked up again because the manager may have gone during the wait.
    manager = DailyBonusManager::Instance();
    if (manager != nullptr && manager->DailyBonusWages() != nullptr) {
        // The table is there now, so ClaimBonus gets past its table check and doesn't start this
        // routine again.
        ClaimBonus();
    } else {
        ShowClaimFailure();
    }
}

void DailyLoginBonusScreen::ShowClaimFailure() {
    // The rollers may spin on behind the popup; the exit is the way out.
    SetShown(buttonExit, true);
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"),
                            LocalizationManager::GetLocalizedValue("dailyBonus.claim.failed"),
                            LocalizationManager::GetLocalizedValue("ok"), nullptr);
        popups->IsError();
    }
}

// Takes a zero-based day and puts it on the middle of three lines. Day 2 gives the numbers 2, 3
// and 4; day 0 starts with an empty line so that 1 stays in the middle; day 6 gives 6 and 7 with
// nothing below.
void DailyLoginBonusScreen::ShowDays(int day) {
    if (!dayText) {
        return;
    }
    const std::string label = LocalizationManager::GetLocalizedValue("day");
    std::string text = day >= 1 ? label + " " + std::to_string(day) + "\n" : "\n";
    text += label + " " + std::to_string(day + 1) + "\n";
    if (day + 1 < DailyBonusElement::kDailyBonusNameCount) {
        text += label + " " + std::to_string(day + 2);
    }
    dayText->SetText(std::move(text));
}

engine::Routine DailyLoginBonusScreen::Reveal(DailyBonusClaimedSever claim) {
    co_await engine::WaitUntil{[this] { return shouldShowClaimedData; }};
    SetShown(buttonExit, true);
    SetShown(RewardInfo, true);
    StopRoller(cashRoller, claim.claimed, &DailyBonusData::cashMultiplier);
    StopRoller(coinsRoller, claim.claimed, &DailyBonusData::coinsMultiplier);
    if (rewardText) {
        const std::string cash = claim.claimed ? std::to_string(claim.claimed->cash) : "";
        const std::string coins = claim.claimed ? std::to_string(claim.claimed->coins) : "";
        // The amounts are printed as the reply gives them, without applying the multipliers.
        // Without claimed data the two sprites stand alone.
        rewardText->SetText("<sprite=0>" + cash + " <sprite=1>" + coins);
    }
}

void DailyLoginBonusScreen::Btn_Exit() {
    CameraController* cam = Navigator();
    if (cam != nullptr && homeScreen) {
        cam->TeleportToScreen(homeScreen.Get());
    }
}

void DailyLoginBonusScreen::OnBonusClaimed() {
    StartRoutine(DelayedSlideToHome(kDelayBeforeHome));
}

engine::Routine DailyLoginBonusScreen::DelayedSlideToHome(double delayTime) {
    // The wait belongs to this screen's routines, so leaving earlier cancels the move.
    co_await engine::WaitForSeconds{delayTime};
    CameraController* cam = Navigator();
    if (cam != nullptr && homeScreen) {
        cam->TeleportToScreen(homeScreen.Get());
    }
}

// Slides home at once, unlike Btn_Exit and the delayed way, which teleport. Without a navigator or
// a home screen the player stays here.
void DailyLoginBonusScreen::GoHome() {
    CameraController* cam = Navigator();
    if (cam != nullptr && homeScreen) {
        cam->SlideToScreen(homeScreen.Get());
    }
}

}  // namespace skyvane
