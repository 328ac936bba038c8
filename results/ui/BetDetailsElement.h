#pragma once
// One row of the bet check screen: a placed bet with its end, station, expected reward and a
// countdown in total hours that turns to "resolved!" at the end (Timer mode), the same bet with
// its weather and stake (WeatherParamters mode), or a free slot that invites to place a bet
// (Empty mode). The button that covers the row opens the bet's details, or the time slots for a
// free slot.
#include <any>
#include <string>
#include <string_view>

#include "bets/BetServer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetDetailsElement : public engine::Component {
public:
    enum class ModeState { Empty = 0, Timer = 1, WeatherParamters = 2 };
    using BetResolved = engine::Event<>;

    // Set in the scene.
    engine::Ref<engine::GameObject> timerArea;
    engine::Ref<engine::GameObject> weatherParametersArea;
    engine::Ref<engine::GameObject> emptyArea;
    engine::Ref<engine::GameObject> betAmountArea;
    engine::Ref<engine::Button> betButton;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> temperatureParameterText;
    engine::Ref<engine::Text> windParameterText;
    engine::Ref<engine::Text> betLabelText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> betAmountText;
    engine::Ref<engine::Image> overcastImage;
    // A placeholder until Setup puts the bet's animated sky in its place.
    engine::Ref<engine::GameObject> overcastAnimatedObject;
    ModeState initialMode = ModeState::Empty;

    // Raised once, when the countdown has run out.
    BetResolved OnBetResolved;

    // Fills the row from the bet and starts its countdown, in Timer mode.
    void Setup(const BetServerElement& betData);
    // A free slot.
    void Setup();

    ModeState Mode() const { return m_mode; }
    void SetMode(ModeState mode);
    const BetServerElement& BetData() const { return m_betData; }

    // Shows the groups of the mode, writes its amount and label, and binds the button.
    void UpdateUI();
    // One second of the countdown.
    void UpdateTimer();
    void GoToBetPlacing();
    void GoToBetDetails();

    // The countdown's text: the span's total hours in full, then its minutes and seconds, each
    // of at least two digits ("125:00:00").
    static std::string TimerText(engine::TimeSpan span);
    // The wind in the stored unit: the lower bound alone in Beaufort, else "<1" up to 0, ">" and
    // the lower bound from 1000 on, or the range; the unit follows small on a second line.
    static std::string WindText(int windspdmin, int windspdmax);

protected:
    void Awake() override;

private:
    void GetFullLocationName(int locationID);
    void SlideTo(std::string_view screenName, std::any data);
    void ShowAmount(std::int64_t amount, const char* labelKey);

    BetServerElement m_betData;
    ModeState m_mode = ModeState::Empty;
    bool m_timerRunning = false;
};

}  // namespace skyvane
