#include "results/ResolvedBetNotificationServer.h"

#include "bets/BetsJson.h"
#include "bets/OvercastName.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "results/ResolvedBetNotification.h"

namespace skyvane {

ResolvedBetNotificationServer::ResolvedBetNotificationServer(const nlohmann::json& json) {
    if (!HasKeys(json, {"type",
                        "user_id",
                        "notification_id",
                        "time_created",
                        "user_temp_low",
                        "user_temp_high",
                        "user_windspd_high",
                        "user_windspd_low",
                        "user_overcast",
                        "bet_resolution_time",
                        "bet_locationID",
                        "actual_overcast",
                        "actual_temp_low",
                        "actual_temp_high",
                        "actual_windspd_high",
                        "actual_windspd_low",
                        "bet_cash_won",
                        "bet_cash_spent",
                        "claimed",
                        "totalMistakes"})) {
        engine::Log::Warning("Could not create NotificationServer - invalid json!");
        return;
    }
    using A = AuxiliaryMethods;
    A::JSONObjectGetField(json, "type", type);
    A::JSONObjectGetField(json, "user_id", user_id);
    A::JSONObjectGetField(json, "notification_id", notification_id);
    A::JSONObjectGetField(json, "time_created", time_created);
    A::JSONObjectGetField(json, "user_temp_low", user_temp_low);
    A::JSONObjectGetField(json, "user_temp_high", user_temp_high);
    A::JSONObjectGetField(json, "user_windspd_low", user_windspd_low);
    A::JSONObjectGetField(json, "user_windspd_high", user_windspd_high);
    A::JSONObjectGetField(json, "user_overcast", user_overcast);
    A::JSONObjectGetField(json, "bet_resolution_time", bet_resolution_time);
    A::JSONObjectGetField(json, "bet_locationID", bet_locationID);
    A::JSONObjectGetField(json, "actual_overcast", actual_overcast);
    A::JSONObjectGetField(json, "actual_temp_low", actual_temp_low);
    A::JSONObjectGetField(json, "actual_temp_high", actual_temp_high);
    A::JSONObjectGetField(json, "actual_windspd_low", actual_windspd_low);
    A::JSONObjectGetField(json, "actual_windspd_high", actual_windspd_high);
    // Floored straight into 64 bits: a detour through a float and a 32-bit integer would
    // corrupt large payouts.
    bet_cash_won = bets_json::ReadFlooredLong(json, "bet_cash_won");
    bet_cash_spent = bets_json::ReadFlooredLong(json, "bet_cash_spent");
    A::JSONObjectGetField(json, "claimed", claimed);
    A::JSONObjectGetField(json, "bet_odds", bet_odds);
    A::JSONObjectGetField(json, "totalMistakes", totalMistakes);
    A::JSONObjectGetField(json, "bet_id", bet_id);
    A::JSONObjectGetField(json, "temperatureUnits", temperatureUnits);
    leaderboard_score = -1;
    if (json.contains("leaderboardScore")) {
        A::JSONObjectGetField(json, "leaderboardScore", leaderboard_score);
    }
    if (HasKeys(json, {"mistakesOvercast", "mistakesTemperature", "mistakesWindspeed"})) {
        A::JSONObjectGetField(json, "mistakesOvercast", mistakesOvercast);
        A::JSONObjectGetField(json, "mistakesTemperature", mistakesTemperature);
        A::JSONObjectGetField(json, "mistakesWindspeed", mistakesWindspeed);
    }
    if (json.contains("dataBeforeApplyingItems")) {
        dataBeforeApplyingItem.emplace(json["dataBeforeApplyingItems"]);
    }
    itemsList = bets_json::ReadItemIds(json, "items");
}

ResolvedBetNotification ResolvedBetNotificationServer::ToBetNotification() const {
    return ResolvedBetNotification(*this);
}

std::string ResolvedBetNotificationServer::ToString() const {
    auto line = [](std::string_view label, const std::string& value) {
        return std::string(label) + ": " + value + "\n";
    };
    auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    using A = AuxiliaryMethods;
    std::string items;
    for (const std::string& item : itemsList) {
        items += (items.empty() ? "" : ", ") + item;
    }
    return line("Notification", text(notification_id)) + line("Type", std::to_string(type)) +
           line("User", text(user_id)) + line("Bet", text(bet_id)) +
           line("Location", std::to_string(bet_locationID)) +
           line("Created", A::DoubleToString(time_created)) +
           line("Resolved", A::DoubleToString(bet_resolution_time)) +
           line("Temperature units", text(temperatureUnits)) +
           line("User temperature",
                std::to_string(user_temp_low) + " to " + std::to_string(user_temp_high)) +
           line("User wind speed",
                std::to_string(user_windspd_low) + " to " + std::to_string(user_windspd_high)) +
           line("User overcast", std::to_string(user_overcast) + " " +
                                     OvercastName(static_cast<WeatherOvercast>(user_overcast))) +
           line("Actual temperature",
                std::to_string(actual_temp_low) + " to " + std::to_string(actual_temp_high)) +
           line("Actual wind speed",
                std::to_string(actual_windspd_low) + " to " + std::to_string(actual_windspd_high)) +
           line("Actual overcast",
                std::to_string(actual_overcast) + " " +
                    OvercastName(static_cast<WeatherOvercast>(actual_overcast))) +
           line("Mistakes", std::to_string(totalMistakes) + " (temperature " +
                                std::to_string(mistakesTemperature) + ", overcast " +
                                std::to_string(mistakesOvercast) + ", wind speed " +
                                std::to_string(mistakesWindspeed) + ")") +
           line("Odds", A::DoubleToString(bet_odds)) +
           line("Cash spent", std::to_string(bet_cash_spent)) +
           line("Cash won", std::to_string(bet_cash_won)) +
           line("Leaderboard score", std::to_string(leaderboard_score)) +
           line("Claimed", A::BoolToString(claimed)) + line("Items", "[" + items + "]");
}

}  // namespace skyvane
