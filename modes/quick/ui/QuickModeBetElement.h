#pragma once
// The card of one quick bet: the template on offer, a bet placed in this round, or a resolved
// bet waiting to be claimed. It shows the forecast by the bet's kind (a temperature range, a
// wind range or a sky), whether the player agreed, the reward, and the station's city with the
// date; a resolved card also shows the weather that was observed and whether the player was
// right. The card fills itself over four frames, and asks the location service for the city,
// which replaces the waiting text when it comes.
#include <string>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/quick/QuickModeRecords.h"

namespace skyvane {

class QuickModeBetElement : public engine::Component {
public:
    // Set in the scene; whatever the scene leaves unset is skipped.
    engine::Ref<engine::Text> cityDateText;
    engine::Ref<engine::Text> rewardText;
    // Objects with a label (or an image) under them.
    engine::Ref<engine::GameObject> predictionTemperature;
    engine::Ref<engine::GameObject> predictionOvercast;
    engine::Ref<engine::GameObject> predictionWindSpeed;
    engine::Ref<engine::GameObject> weatherWasArea;
    engine::Ref<engine::GameObject> weatherWasOvercast;
    engine::Ref<engine::GameObject> weatherWasTemperatureWindspeed;
    engine::Ref<engine::Image> rightWrongBackground;
    engine::Ref<engine::Image> decisionImage;
    engine::Ref<engine::Text> decisionText;
    engine::SpritePtr decisionAgreed;
    engine::SpritePtr decisionDisagreed;
    engine::SpritePtr decisionBackgroundRight;
    engine::SpritePtr decisionBackgroundWrong;
    std::string cityName;
    skyvane::WeatherOvercast WeatherOvercast = skyvane::WeatherOvercast::Undefined;
    // Unix seconds: the moment the card dates.
    double timeEnds = 0.0;

    void ClearUI();
    // Fills the card over four frames.
    engine::Routine SetupDelayed(QuickModeBetServerObject clickerBetObject);
    void Setup(QuickModeBetServerObject clickerBetObject);
    void UpdateCityDateTextWith(const std::string& cityName, double timeEnds);

    // "18" for one number, else "18 to 22" with the localized "to".
    static std::string RangeText(std::int32_t min, std::int32_t max);

protected:
    void OnEnable() override;

private:
    void ShowForecast(const QuickModeBetServerObject& bet);
    void ShowDecision(const QuickModeBetServerObject& bet);
    void ShowResult(const QuickModeBetServerObject& bet);
    void AskForCity(const QuickModeBetServerObject& bet);

    bool m_cleared = false;
};

}  // namespace skyvane
