#include "bets/BetServer.h"

#include <algorithm>

#include "bets/BetsJson.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

BetServerElement::BetServerElement(const nlohmann::json& json) {
    if (!HasKeys(json, {"user_id", "timeslotHours", "timecreated", "timeends", "locationID",
                        "overcast", "tempmin", "tempmax", "windspdmin", "windspdmax", "cashonbet",
                        "odds", "cashonwin", "bet_id", "resolved", "temperatureOddsModifier",
                        "overcastOddsModifier", "windSpeedOddsModifier"})) {
        return;
    }
    using A = AuxiliaryMethods;
    A::JSONObjectGetField(json, "user_id", user_id);
    A::JSONObjectGetField(json, "bet_id", bet_id);
    if (json.contains("tempunits")) {
        A::JSONObjectGetField(json, "tempunits", tempunits);
    }
    if (json.contains("windSpeedUnits")) {
        A::JSONObjectGetField(json, "windSpeedUnits", windSpeedUnits);
    }
    A::JSONObjectGetField(json, "locationID", locationID);
    A::JSONObjectGetField(json, "overcast", overcast);
    A::JSONObjectGetField(json, "tempmin", tempmin);
    A::JSONObjectGetField(json, "tempmax", tempmax);
    A::JSONObjectGetField(json, "windspdmin", windspdmin);
    A::JSONObjectGetField(json, "windspdmax", windspdmax);
    A::JSONObjectGetField(json, "cashonbet", cashonbet);
    A::JSONObjectGetField(json, "cashonwin", cashonwin);
    std::int32_t hours = 0;
    A::JSONObjectGetField(json, "timeslotHours", hours);
    timeslotHours = hours;
    A::JSONObjectGetField(json, "timecreated", timecreated);
    A::JSONObjectGetField(json, "timeends", timeends);
    A::JSONObjectGetField(json, "odds", odds);
    temperatureOddsModifier = bets_json::ReadSingle(json, "temperatureOddsModifier");
    overcastOddsModifier = bets_json::ReadSingle(json, "overcastOddsModifier");
    windSpeedOddsModifier = bets_json::ReadSingle(json, "windSpeedOddsModifier");
    A::JSONObjectGetField(json, "resolved", resolved);
    if (json.contains("items")) {
        *items = bets_json::ReadItemIds(json, "items");
    }
}

BetServer::BetServer(const nlohmann::json& json) {
    if (!HasKey(json, "bets")) {
        return;
    }
    bets.emplace();
    const nlohmann::json& elements = json["bets"];
    if (elements.is_array()) {
        bets->reserve(elements.size());
        for (const nlohmann::json& element : elements) {
            bets->emplace_back(element);
        }
    }
    std::sort(bets->begin(), bets->end(), [](const BetServerElement& a, const BetServerElement& b) {
        return a.timeends < b.timeends;
    });
}

}  // namespace skyvane
