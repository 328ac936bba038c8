#pragma once
// One placed bet in full: its station and end, stake, odds and expected win, the odds modifier of
// each parameter, the three chosen parameters beside the current forecast for the bet's slot
// (a chosen parameter lights up when the forecast agrees with it), and the item played on the
// bet. The lucky star doubles what is shown and lights its highlights. A row of the bet check
// screen opens it with the bet; the item scenario shows the bet's item or offers a lifebelt.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bets/BetServer.h"
#include "bets/BetWeatherPrediction.h"
#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/PlaceBetGlows.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "core/shell/LoadingScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class CheckBetItemScenario;

class CheckBetDetails : public ScreenScriptBase {
public:
    using Labels = std::vector<engine::Ref<engine::Text>>;

    // Set in the scene.
    Labels locationDateText;
    Labels wagerText;
    Labels oddsText;
    Labels winText;
    engine::Ref<engine::Text> temperatureOddsText;
    engine::Ref<engine::Text> overcastOddsText;
    engine::Ref<engine::Text> windspeeedOddsText;
    engine::Ref<OvercastParameterScrollElement> overcastPredicted;
    engine::Ref<WeatherParameterScrollElement> temperaturePredicted;
    engine::Ref<WeatherParameterScrollElement> windspeedPredicted;
    engine::Ref<OvercastParameterScrollElement> overcastChosen;
    engine::Ref<WeatherParameterScrollElement> temperatureChosen;
    engine::Ref<WeatherParameterScrollElement> windspeedChosen;
    engine::Template keyCanvasTemplate;
    engine::Ref<engine::GameObject> overlayCanvas;
    engine::Ref<engine::GameObject> itemDescriptionCanvas;
    engine::Ref<CheckBetItemScenario> checkBetItemScenarioScript;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> buttonIconImage;
    engine::Color transparentColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Ref<engine::RectTransform> positionMain;
    engine::Ref<engine::RectTransform> positionCash;
    engine::Ref<engine::RectTransform> positionThermo;
    engine::Ref<engine::RectTransform> positionOvercast;
    engine::Ref<engine::RectTransform> positionWind;
    engine::Ref<PlaceBetGlows> betGlows;

    // A bet clears the screen and starts the look-ups; anything else only clears it.
    void PassAdditionalData(std::any data) override;
    void OnEnter() override {}
    void OnExit() override;

    const std::optional<BetServerElement>& BetDetails() const { return m_betDetails; }
    const std::optional<BetWeatherPrediction>& WeatherPrediction() const {
        return m_betWeatherPrediction;
    }
    int BetOddsMultiplierFromItem() const { return betOddsMultiplierFromItem; }

    // True: the item button turns see-through without its icon.
    void ItemIsSelected(bool isItTrue);
    void Btn_ChangeKeyCanvasVisibility();
    void Btn_ChangeDescriptionCanvasVisibility();

protected:
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void ClearUI();
    void GetWeatherPrediction(const BetServerElement& bet);
    void UpdateUI();
    void MoveItemButtonTo(const engine::Ref<engine::RectTransform>& anchor);

    std::optional<BetServerElement> m_betDetails;
    std::optional<BetWeatherPrediction> m_betWeatherPrediction;
    // The bet's station, once found: "PL, Warsaw".
    std::optional<std::string> m_station;
    int betOddsMultiplierFromItem = 1;
    engine::Ref<engine::GameObject> keyCanvas;
};

}  // namespace skyvane
