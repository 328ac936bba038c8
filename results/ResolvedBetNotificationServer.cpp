/*
 * Turns the service's JSON into a plain record, and the record into either a game notification or
 * log text. Parsing is driven by two tables that pair a JSON key with a member, a required or
 * optional mark and a conversion. The main table is read first, and the mistakes table only if
 * that succeeded. A record that could not be read keeps the defaults of its members, and
 * ToBetNotification() would pass those on without complaint, because the constructor reports
 * failure only through the log.
 */
#include "results/ResolvedBetNotificationServer.h"

#include "bets/OvercastName.h"
#include "core/AuxiliaryMethods.h"
#include "core/json/RecordReader.h"
#include "results/ResolvedBetNotification.h"

namespace skyvane {

// The caller gets an object in either case; no exception or flag set here tells a failed read from
// a good one.
ResolvedBetNotificationServer::ResolvedBetNotificationServer(const nlohmann::json& json) {
    using R = ResolvedBetNotificationServer;
    // The keys are the service's spelling and sometimes differ from the member: "leaderboardScore"
    // fills leaderboard_score, "items" fills itemsList and "dataBeforeApplyingItems" fills
    // dataBeforeApplyingItem. Renaming a member is therefore free, while changing a key breaks the
    // reading. Marking another key as required makes every record without it fail as a whole. The
    // -1 for the score applies to a record that was read but had no score; a failed read leaves
    // the member's default of 0.
    static const wire::Field<R> kFields[] = {
        {"type", &R::type, wire::Required, wire::Int},
        {"user_id", &R::user_id, wire::Required, wire::WrittenText},
        {"notification_id", &R::notification_id, wire::Required, wire::WrittenText},
        {"time_created", &R::time_created, wire::Required, wire::Double},
        {"user_temp_low", &R::user_temp_low, wire::Required, wire::Int},
        {"user_temp_high", &R::user_temp_high, wire::Required, wire::Int},
        {"user_windspd_high", &R::user_windspd_high, wire::Required, wire::Int},
        {"user_windspd_low", &R::user_windspd_low, wire::Required, wire::Int},
        {"user_overcast", &R::user_overcast, wire::Required, wire::Int},
        {"bet_resolution_time", &R::bet_resolution_time, wire::Required, wire::Double},
        {"bet_locationID", &R::bet_locationID, wire::Required, wire::Int},
        {"actual_overcast", &R::actual_overcast, wire::Required, wire::Int},
        {"actual_temp_low", &R::actual_temp_low, wire::Required, wire::Int},
        {"actual_temp_high", &R::actual_temp_high, wire::Required, wire::Int},
        {"actual_windspd_high", &R::actual_windspd_high, wire::Required, wire::Int},
        {"actual_windspd_low", &R::actual_windspd_low, wire::Required, wire::Int},
        // Floored straight into 64 bits: a detour through a float and a 32-bit integer would
        // corrupt large payouts.
        {"bet_cash_won", &R::bet_cash_won, wire::Required, wire::Floored},
        {"bet_cash_spent", &R::bet_cash_spent, wire::Required, wire::Floored},
        {"claimed", &R::claimed, wire::Required, wire::Bool},
        {"totalMistakes", &R::totalMistakes, wire::Required, wire::Int},
        {"bet_odds", &R::bet_odds, wire::Optional, wire::Double},
        {"bet_id", &R::bet_id, wire::Optional, wire::WrittenText},
        {"temperatureUnits", &R::temperatureUnits, wire::Optional, wire::WrittenText},
        {"leaderboardScore", &R::leaderboard_score, wire::Optional, wire::Long, -1},
        {"dataBeforeApplyingItems", &R::dataBeforeApplyingItem, wire::Optional,
         wire::Nested<DataBeforeApplyingItem>},
        {"items", &R::itemsList, wire::Optional, wire::PresentElements{wire::WrittenText}},
    };
    // The mistakes are read only when all three are there.
    static const wire::Field<R> kMistakeFields[] = {
        {"mistakesOvercast", &R::mistakesOvercast, wire::Required, wire::Int},
        {"mistakesTemperature", &R::mistakesTemperature, wire::Required, wire::Int},
        {"mistakesWindspeed", &R::mistakesWindspeed, wire::Required, wire::Int},
    };
    // A failure here also skips the mistakes, so a rejected record is not left partly filled by
    // the second table.
    if (wire::ReadRecord(json, *this, kFields,
                         "Could not create NotificationServer - invalid json!")) {
        // No message is passed, since a record without the three keys is still usable. They then
        // stay 0, the same value as for a hit, while totalMistakes was already read from the main
        // table as a key of its own.
        wire::ReadRecord(json, *this, kMistakeFields);
    }
}

// Hands over this record as it stands; the conversions of times, sky codes and kind happen in the
// ResolvedBetNotification constructor.
ResolvedBetNotification ResolvedBetNotificationServer::ToBetNotification() const {
    return ResolvedBetNotification(*this);
}

// Builds the text from label and value lines, each ending in a line break, the last one included.
// The nested dataBeforeApplyingItem is not printed. Times appear as the raw numbers of the record,
// not as local dates.
std::string ResolvedBetNotificationServer::ToString() const {
    auto line = [](std::string_view label, const std::string& value) {
        return std::string(label) + ": " + value + "\n";
    };
    // An absent text prints as nothing after its label, so it looks the same as an empty one.
    auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    using A = AuxiliaryMethods;
    std::string items;
    for (const std::string& item : itemsList) {
        // The separator goes in front of an item once there is text before it: "a" and "b" give
        // "a, b", without a trailing comma. No items leave the string empty, and the last line
        // then shows "[]".
        items += (items.empty() ? "" : ", ") + item;
    }
    // Ranges read low to high, such as "User temperature: 18 to 21". Sky conditions show the raw
    // number before the name, because the number was never range-checked and is what the service
    // really sent.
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
