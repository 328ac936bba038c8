/*
 * Fills a DataBeforeApplyingItem from JSON through a table that pairs each wire key with the
 * member it lands in, so a key and its member change together in one place.
 */
#include "results/DataBeforeApplyingItem.h"

#include "core/json/RecordReader.h"

namespace skyvane {

DataBeforeApplyingItem::DataBeforeApplyingItem(const nlohmann::json& json) {
    using R = DataBeforeApplyingItem;
    // Static, so the table is built at the first construction and shared by later ones; it can be
    // shared because it holds pointers to members, not the address of one object.
    static const wire::Field<R> kFields[] = {
        {"bet_locationID", &R::bet_locationID, wire::Required, wire::Int},
        {"bet_timeslotHours", &R::bet_timeslotHours, wire::Required, wire::Int},
        {"mistakesOvercast", &R::mistakesOvercast, wire::Required, wire::Int},
        {"mistakesTemperature", &R::mistakesTemperature, wire::Required, wire::Int},
        {"mistakesWindspeed", &R::mistakesWindspeed, wire::Required, wire::Int},
        {"type", &R::type, wire::Required, wire::Int},
        {"user_temp_low", &R::user_temp_low, wire::Required, wire::Int},
        {"user_temp_high", &R::user_temp_high, wire::Required, wire::Int},
        {"user_windspd_low", &R::user_windspd_low, wire::Required, wire::Int},
        {"user_windspd_high", &R::user_windspd_high, wire::Required, wire::Int},
        {"user_overcast", &R::user_overcast, wire::Required, wire::Int},
        {"bet_odds", &R::bet_odds, wire::Required, wire::Double},
        {"bet_resolution_time", &R::bet_resolution_time, wire::Required, wire::Double},
        {"time_created", &R::time_created, wire::Required, wire::Double},
        {"bet_cash_won", &R::bet_cash_won, wire::Required, wire::Floored},
        {"bet_cash_spent", &R::bet_cash_spent, wire::Required, wire::Floored},
        {"totalMistakes", &R::totalMistakes, wire::Required, wire::Int},
    };
    // The member initialisers have already run when the reader is called, so a record that it
    // turns down still holds zeros.
    wire::ReadRecord(json, *this, kFields,
                     "Could not create DataBeforeApplyingItem - invalid json!");
}

}  // namespace skyvane
