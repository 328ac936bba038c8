/*
 * Holds a bet while it is put together and derives from it the possible win, the element for the
 * place request and a text for the log. The wind unit is normalised once, at construction, while
 * the public fields can change afterwards. Win, ToBetServerElement and ToString therefore compute
 * from the current values on each call, and the latter two take their win from Win so that both
 * show the same amount.
 */
#include "bets/BetDataObject.h"

#include <utility>

#include "bets/OvercastName.h"
#include "core/AuxiliaryMethods.h"

namespace skyvane {

namespace {

// The match is case-sensitive, so "MPH" turns into "kph"; the lower-case names that
// BetService::WindSpeedUnitsQueryName returns are the ones that fit.
std::string NormalizedWindUnits(std::string_view units) {
    if (units == "mps" || units == "mph" || units == "bft") {
        return std::string(units);
    }
    return "kph";
}

}  // namespace

// BetID, the notification id and the items have no parameter and start absent; a bet whose items
// are never set is placed with an empty list.
BetDataObject::BetDataObject(std::optional<std::string> userid, std::int32_t locationID,
                             double timestampOfResolution, std::int64_t timeslotHours, float odds,
                             std::int64_t wager, WeatherOvercast weatherParam,
                             std::int32_t temperatureLowParam, std::int32_t temperatureHighParam,
                             std::int32_t windLowParam, std::int32_t windHighParam,
                             BetTemperatureUnits tempUnits, std::string_view windSpeedUnits)
    : WindSpeedUnits(NormalizedWindUnits(windSpeedUnits)),
      TimestampOfResolution(timestampOfResolution),
      LocationID(locationID),
      TimeslotHours(timeslotHours),
      Odds(odds),
      Wager(wager),
      WeatherParam(weatherParam),
      TemperatureMinParam(temperatureLowParam),
      TemperatureMaxParam(temperatureHighParam),
      WindMinParam(windLowParam),
      WindMaxParam(windHighParam),
      betTemperatureUnits(tempUnits),
      m_userID(std::move(userid)) {}

engine::DateTime BetDataObject::DateTime() const {
    return AuxiliaryMethods::UnixTimeStampToLocalDateTime(TimestampOfResolution);
}

void BetDataObject::SetDateTime(const engine::DateTime& dateTime) {
    TimestampOfResolution = AuxiliaryMethods::DateTimeToUnixTimestamp(dateTime);
}

// A plain cast of a double beyond the int64 range is undefined behaviour, hence the saturating
// conversion of the product.
std::int64_t BetDataObject::Win() const {
    // The float is widened before the product, so 2.3f x 100 is 229.99999... and truncates to
    // 229; the wager slider shows its own rounded win.
    return AuxiliaryMethods::ToInt64Saturated(static_cast<double>(Odds) *
                                              static_cast<double>(Wager));
}

BetServerElement BetDataObject::ToBetServerElement() const {
    BetServerElement element;
    element.cashonbet = Wager;
    element.cashonwin = Win();
    element.locationID = LocationID;
    element.odds = static_cast<double>(Odds);
    element.overcast = static_cast<std::int32_t>(WeatherParam);
    element.tempmax = TemperatureMaxParam;
    element.tempmin = TemperatureMinParam;
    element.windspdmax = WindMaxParam;
    element.windspdmin = WindMinParam;
    element.user_id = m_userID;
    element.timecreated = TimestampOfResolution;
    element.timeends = 0.0;
    element.timeslotHours = TimeslotHours;
    element.items = ItemsList;
    // These names are lower case for the wire, so BetTemperatureUnitsName, which capitalises them,
    // can't stand in here.
    element.tempunits =
        betTemperatureUnits == BetTemperatureUnits::Fahrenheit ? "fahrenheit" : "celsius";
    element.windSpeedUnits = WindSpeedUnits;
    return element;
}

std::string BetDataObject::ToString() const {
    using A = AuxiliaryMethods;
    const char* end = "\n";
    std::string text;
    text += std::string("Bet:") + end;
    text += "Bet ID: " + BetID.value_or("") + end;
    text += "UserID : " + m_userID.value_or("") + end;
    text += "Location : " + std::to_string(LocationID) + end;
    text += "Date of resolution : " + DateTime().ToString("MM/dd/yyyy HH:mm:ss") + end;
    text += "Time slot (duration) hours: " + std::to_string(TimeslotHours) + end;
    text += "Odds : " + A::FloatToString(Odds) + end;
    text += "Wager : " + std::to_string(Wager) + end;
    text += "Win : " + std::to_string(Win()) + end;
    text += "Weather : " + OvercastName(WeatherParam) + end;
    text += "Temperature : " + std::to_string(TemperatureMinParam) + " to " +
            std::to_string(TemperatureMaxParam) + end;
    text += "Wind : " + std::to_string(WindMinParam) + " to " + std::to_string(WindMaxParam) + end;
    text += "Type: " + NotificationTypeName(Type()) + end;
    text += "WindSpeedUnits: " + WindSpeedUnits + end;
    if (ItemsList) {
        std::string items;
        for (const std::string& item : *ItemsList) {
            // The text gathered so far decides on the separator: "a" and "b" give "a, b". A
            // present but empty list prints "Items: []".
            items += (items.empty() ? "" : ", ") + item;
        }
        text += "Items: [" + items + "]" + end;
    }
    return text;
}

std::string BetTemperatureUnitsName(BetDataObject::BetTemperatureUnits units) {
    return units == BetDataObject::BetTemperatureUnits::Fahrenheit ? "Fahrenheit" : "Celsius";
}

}  // namespace skyvane
