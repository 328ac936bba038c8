#include "results/DataBeforeApplyingItem.h"

#include "bets/BetsJson.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

DataBeforeApplyingItem::DataBeforeApplyingItem(const nlohmann::json& json) {
    if (!HasKeys(json, {"bet_locationID", "bet_timeslotHours", "mistakesOvercast",
                        "mistakesTemperature", "mistakesWindspeed", "type", "user_temp_low",
                        "user_temp_high", "user_windspd_low", "user_windspd_high", "user_overcast",
                        "bet_odds", "bet_resolution_time", "time_created", "bet_cash_won",
                        "bet_cash_spent", "totalMistakes"})) {
        engine::Log::Warning("Could not create DataBeforeApplyingItem - invalid json!");
        return;
    }
    using A = AuxiliaryMethods;
    A::JSONObjectGetField(json, "bet_locationID", bet_locationID);
    A::JSONObjectGetField(json, "bet_timeslotHours", bet_timeslotHours);
    A::JSONObjectGetField(json, "mistakesOvercast", mistakesOvercast);
    A::JSONObjectGetField(json, "mistakesTemperature", mistakesTemperature);
    A::JSONObjectGetField(json, "mistakesWindspeed", mistakesWindspeed);
    A::JSONObjectGetField(json, "type", type);
    A::JSONObjectGetField(json, "user_temp_low", user_temp_low);
    A::JSONObjectGetField(json, "user_temp_high", user_temp_high);
    A::JSONObjectGetField(json, "user_windspd_low", user_windspd_low);
    A::JSONObjectGetField(json, "user_windspd_high", user_windspd_high);
    A::JSONObjectGetField(json, "user_overcast", user_overcast);
    A::JSONObjectGetField(json, "totalMistakes", totalMistakes);
    A::JSONObjectGetField(json, "bet_odds", bet_odds);
    A::JSONObjectGetField(json, "bet_resolution_time", bet_resolution_time);
    A::JSONObjectGetField(json, "time_created", time_created);
    bet_cash_won = bets_json::ReadFlooredLong(json, "bet_cash_won");
    bet_cash_spent = bets_json::ReadFlooredLong(json, "bet_cash_spent");
}

}  // namespace skyvane
