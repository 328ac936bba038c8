#pragma once
// A stake stepper that scenes place: press-and-hold buttons that raise or lower the stake by
// m_wagerInterval, at once and then every 0.1 s after the first 0.75 s, keeping it at 100 or
// more and within the player's cash, with the possible win at the current odds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetWagerController : public engine::Component {
public:
    static constexpr float m_minimalBet = 100.0f;
    // The repeats of a held button.
    static constexpr double kRepeatDelay = 0.75;
    static constexpr double kRepeatPeriod = 0.1;

    // Set in the scene.
    engine::Ref<engine::Text> wagerText;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Button> increaseWagerBtn;
    engine::Ref<engine::Button> decreaseWagerBtn;

    // A stake under 100 becomes 100; one above the cash the cash rounded down to a step. The win
    // follows.
    float CurrentWager() const { return m_currentWager; }
    void SetCurrentWager(float value);
    float CurrentWin() const { return m_currentWin; }
    float CurrentOdds() const { return m_currentOdds; }
    float PlayerCash() const { return m_playerCash; }

    // A stake of 100 at no odds for the player's cash (0 when negative).
    void Setup(float playerCash);
    void UpdateOdds(float odds);
    // Back to a stake of 100 at no odds.
    void Reset();

    // Bound to the buttons' press and release.
    void IncreaseWager_Down();
    void DecreaseWager_Down();
    void WagerButtonsStop();

private:
    void UpdateTexts();
    void Hold(const char* timer, float step);

    float m_playerCash = 0.0f;
    float m_wagerInterval = 100.0f;
    float m_currentWager = 0.0f;
    float m_currentWin = 0.0f;
    float m_currentOdds = 0.0f;
};

}  // namespace skyvane
