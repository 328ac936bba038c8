/*
 * Waits, on the first enable only, until the manager holds a bonus reply, shows it and then
 * follows the manager's change event. A reply first cancels the running tick and only then may
 * schedule a new one, so at most one repeating UpdateUI is active. UpdateUI works on the stored
 * copy of the reply and ends its own repetition once the time is up.
 */
#include "engagement/dailybonus/ui/DailyBonusController.h"

#include "core/AuxiliaryMethods.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/ui/CountdownText.h"
#include "engine/time/DateTime.h"

namespace skyvane {

namespace {

constexpr const char* kUpdateUI = "UpdateUI";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void DailyBonusController::OnEnable() {
    if (m_wasEnabled) {
        return;
    }
    // Not reset in this class, so a later enable starts no second wait and no second subscription.
    m_wasEnabled = true;
    EnableClaimButton(false);
    StartRoutine(WaitForFirstBonus());
}

engine::Routine DailyBonusController::WaitForFirstBonus() {
    co_await engine::WaitUntil{[] {
        DailyBonusManager* manager = DailyBonusManager::Instance();
        return manager != nullptr && manager->DailyBonus() != nullptr;
    }};
    DailyBonusManager* manager = DailyBonusManager::Instance();
    SetDailyBonusData(manager->DailyBonus());
    m_dailyBonusSubscription = manager->OnDailyBonusChange.Subscribe(
        [this](const DailyBonusServer* dailyBonus) { HandleDailyBonusChange(dailyBonus); });
}

void DailyBonusController::HandleDailyBonusChange(const DailyBonusServer* dailyBonus) {
    SetDailyBonusData(dailyBonus);
}

void DailyBonusController::SetDailyBonusData(const DailyBonusServer* bonusData) {
    CancelInvoke(kUpdateUI);
    // The ticks read this copy, so they don't depend on how long the manager's reply lives.
    m_dailyBonusData = bonusData != nullptr ? std::optional(*bonusData) : std::nullopt;
    EnableClaimButton(false);
    if (bonusData == nullptr) {
        return;
    }
    if (!bonusData->bonus.has_value()) {
        if (timerTextField) {
            timerTextField->SetText("Fetching...");
        }
        return;
    }
    // Every second from now on; the first UpdateUI, at once, already ends it for a bonus that
    // is there.
    InvokeRepeating(kUpdateUI, 1.0, 1.0, [this] { UpdateUI(); });
    // Comes after the scheduling because UpdateUI may cancel it; called first, it would find
    // nothing to cancel and a ready bonus would get one needless tick.
    UpdateUI();
}

void DailyBonusController::UpdateUI() {
    if (!m_dailyBonusData) {
        return;
    }
    const engine::TimeSpan remaining =
        ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(m_dailyBonusData->availableTimestamp) -
        engine::DateTime::Now();
    // With 90 seconds left the countdown is shown; at exactly zero the bonus already counts as
    // available.
    if (remaining > engine::TimeSpan::Zero()) {
        if (timerTextField) {
            timerTextField->SetText(CountdownText(remaining));
        }
        return;
    }
    CancelInvoke(kUpdateUI);
    if (timerTextField) {
        timerTextField->SetText("Available!");
    }
    EnableClaimButton(true);
}

void DailyBonusController::EnableClaimButton(bool isEnabled) {
    SetShown(unavailableGO, !isEnabled);
    SetShown(availableGO, isEnabled);
}

void DailyBonusController::ClearUI() {
    EnableClaimButton(false);
    if (timerTextField) {
        timerTextField->SetText("");
    }
}

}  // namespace skyvane
