/*
 * Turns a multipliers reply into two parallel lists. OfferList picks the array out of the reply,
 * and both the check and the constructor go through it and the same field table, so they agree on
 * which replies can be read. The constructor checks the whole array before it appends anything, so
 * the lists stay equal in length and never hold part of a table.
 */
#include "modes/celebrity/CelebrityMultipliers.h"

#include "core/json/RecordReader.h"

namespace skyvane {

namespace {

// One offer: a multiplier and its gem price.
struct Offer {
    std::int32_t value = 0;
    std::int32_t hardCurrencyCost = 0;
};

wire::Table<Offer> OfferFields() {
    static const wire::Field<Offer> fields[] = {
        {"hardCurrencyCost", &Offer::hardCurrencyCost, wire::Required, wire::Int},
        {"value", &Offer::value, wire::Required, wire::Int},
    };
    return fields;
}

// The list of offers of a reply that holds both "multipliers" and "error"; none for any other.
const nlohmann::json* OfferList(const nlohmann::json& json) {
    if (!wire::HasKeys(json, {"multipliers", "error"})) {
        return nullptr;
    }
    const nlohmann::json* list = wire::FieldOf(json, "multipliers");
    // A "multipliers" value that is no array counts as no list: UnreadableOffer then reports
    // nothing, and the constructor leaves both lists empty.
    return list->is_array() ? list : nullptr;
}

}  // namespace

std::optional<std::string> CelebrityMultipliers::UnreadableOffer(const nlohmann::json& json) {
    const nlohmann::json* list = OfferList(json);
    if (list == nullptr) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const nlohmann::json& offer : *list) {
        if (std::optional<std::string_view> key =
                wire::FirstMissingKey<Offer>(offer, OfferFields())) {
            // Positions count from 0: if the second offer lacks its price, the text is: multiplier
            // 1 has no "hardCurrencyCost".
            return "multiplier " + std::to_string(index) + " has no \"" + std::string(*key) + "\"";
        }
        ++index;
    }
    return std::nullopt;
}

CelebrityMultipliers::CelebrityMultipliers(const nlohmann::json& json) {
    const nlohmann::json* list = OfferList(json);
    if (list == nullptr || UnreadableOffer(json)) {
        return;
    }
    for (const nlohmann::json& entry : *list) {
        Offer offer;
        wire::ReadRecord(entry, offer, OfferFields());
        hardCurrencyCosts.push_back(offer.hardCurrencyCost);
        values.push_back(offer.value);
    }
}

}  // namespace skyvane
