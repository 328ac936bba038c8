/*
 * Turns bets replies into records, each through a static table that ties a key to a member. The
 * list reads its elements with the single bet's constructor and then puts the bet that ends first
 * at the front.
 */
#include "bets/BetServer.h"

#include <algorithm>

#include "core/json/RecordReader.h"

namespace skyvane {

BetServerElement::BetServerElement(const nlohmann::json& json) {
    using R = BetServerElement;
    // The two units and the items are the optional keys. One missing key among the others leaves
    // the whole element at its defaults, the items being an empty list and not absent.
    static const wire::Field<R> kFields[] = {
        {"user_id", &R::user_id, wire::Required, wire::WrittenText},
        {"timeslotHours", &R::timeslotHours, wire::Required, wire::Int},
        {"timecreated", &R::timecreated, wire::Required, wire::Double},
        {"timeends", &R::timeends, wire::Required, wire::Double},
        {"locationID", &R::locationID, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
        {"tempmin", &R::tempmin, wire::Required, wire::Int},
        {"tempmax", &R::tempmax, wire::Required, wire::Int},
        {"windspdmin", &R::windspdmin, wire::Required, wire::Int},
        {"windspdmax", &R::windspdmax, wire::Required, wire::Int},
        {"cashonbet", &R::cashonbet, wire::Required, wire::Long},
        {"odds", &R::odds, wire::Required, wire::Double},
        {"cashonwin", &R::cashonwin, wire::Required, wire::Long},
        {"bet_id", &R::bet_id, wire::Required, wire::WrittenText},
        {"resolved", &R::resolved, wire::Required, wire::Bool},
        // The modifiers are singles on the wire, widened as they are read.
        {"temperatureOddsModifier", &R::temperatureOddsModifier, wire::Required, wire::Float},
        {"overcastOddsModifier", &R::overcastOddsModifier, wire::Required, wire::Float},
        {"windSpeedOddsModifier", &R::windSpeedOddsModifier, wire::Required, wire::Float},
        {"tempunits", &R::tempunits, wire::Optional, wire::WrittenText},
        {"windSpeedUnits", &R::windSpeedUnits, wire::Optional, wire::WrittenText},
        {"items", &R::items, wire::Optional, wire::PresentElements{wire::WrittenText}},
    };
    wire::ReadRecord(json, *this, kFields);
}

BetServer::BetServer(const nlohmann::json& json) {
    using R = BetServer;
    static const wire::Field<R> kFields[] = {
        {"bets", &R::bets, wire::Required, wire::Array{wire::Nested<BetServerElement>}},
    };
    // A failed read can leave the list absent, and the sort below dereferences it without a check.
    if (!wire::ReadRecord(json, *this, kFields)) {
        return;
    }
    // Ends of 300, 100 and 200 come out as 100, 200, 300. std::sort needs a strict order, so the
    // comparison must stay < and not become <=, which would break it for bets that end together.
    std::sort(bets->begin(), bets->end(), [](const BetServerElement& a, const BetServerElement& b) {
        return a.timeends < b.timeends;
    });
}

}  // namespace skyvane
