/*
 * Keeps a stake, its odds and the win they give, and refreshes the texts and buttons after its own
 * changes. Presses go through Hold, which steps once and starts a named repeating timer;
 * WagerButtonsStop ends it. Setup must supply the cash before any stepping, since SetCurrentWager
 * caps the stake by it.
 */
#include "bets/ui/BetWagerController.h"

#include <cmath>
#include <string>

#include "core/AuxiliaryMethods.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

constexpr const char* kIncrease = "IncreaseWagerByStep";
constexpr const char* kDecrease = "DecreaseWagerByStep";

std::string Number(float value) {
    return ::AuxiliaryMethods::FloatToString(value);
}

}  // namespace

void BetWagerController::SetCurrentWager(float value) {
    // The minimum is tested before the cash, so Reset gets 100 even while the cash is still 0.
    // With 1050 in cash, 1100 becomes floor(10.5) * 100 = 1000.
    if (value < m_minimalBet) {
        m_currentWager = m_minimalBet;
    } else if (value > m_playerCash) {
        m_currentWager = std::floor(m_playerCash / m_wagerInterval) * m_wagerInterval;
    } else {
        m_currentWager = value;
    }
    m_currentWin = std::nearbyint(m_currentWager * m_currentOdds);
}

void BetWagerController::Reset() {
    SetCurrentWager(0.0f);
    // SetCurrentWager has just worked out a win at the old odds, so it is cleared here.
    m_currentWin = 0.0f;
    m_currentOdds = 0.0f;
    UpdateTexts();
}

void BetWagerController::Setup(float playerCash) {
    Reset();
    m_playerCash = playerCash < 0.0f ? 0.0f : playerCash;
    // Reset updated the buttons with the old cash; this second pass sets the increase button by
    // the new amount.
    UpdateTexts();
}

void BetWagerController::UpdateOdds(float odds) {
    m_currentOdds = odds;
    m_currentWin = std::nearbyint(m_currentWager * m_currentOdds);
    UpdateTexts();
}

void BetWagerController::UpdateTexts() {
    engine::Log::Info("Current wager is: " + Number(m_currentWager) +
                      ", odds: " + Number(m_currentOdds) + ", win: " + Number(m_currentWin));
    if (wagerText) {
        wagerText->SetText("$" + Number(m_currentWager));
    }
    if (winText) {
        winText->SetText("UP TO $" + Number(m_currentWin) + " PRIZE");
    }
    if (decreaseWagerBtn) {
        decreaseWagerBtn->SetInteractable(m_currentWager > m_minimalBet);
    }
    if (increaseWagerBtn) {
        increaseWagerBtn->SetInteractable(m_playerCash > m_currentWager + m_wagerInterval);
    }
}

void BetWagerController::Hold(const char* timer, float step) {
    // Both timers are cancelled first so that only the new one runs. Its repeats do not look at
    // the buttons; SetCurrentWager bounds each step.
    CancelInvoke(kIncrease);
    CancelInvoke(kDecrease);
    SetCurrentWager(m_currentWager + step);
    UpdateTexts();
    InvokeRepeating(timer, kRepeatDelay, kRepeatPeriod, [this, step] {
        SetCurrentWager(m_currentWager + step);
        UpdateTexts();
    });
}

void BetWagerController::IncreaseWager_Down() {
    if (increaseWagerBtn && !increaseWagerBtn->IsInteractable()) {
        return;
    }
    Hold(kIncrease, m_wagerInterval);
}

void BetWagerController::DecreaseWager_Down() {
    if (decreaseWagerBtn && !decreaseWagerBtn->IsInteractable()) {
        return;
    }
    Hold(kDecrease, -m_wagerInterval);
}

void BetWagerController::WagerButtonsStop() {
    engine::Log::Info("invokes stop!");
    CancelInvoke(kIncrease);
    CancelInvoke(kDecrease);
}

}  // namespace skyvane
