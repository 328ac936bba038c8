/*
 * Builds a player profile from the backend's list of named properties. An entry is first read as a
 * name and a raw value; the lower-cased name then picks the target field and its conversion from a
 * static table. On the finished profile, Accuracy derives the share of wins, and storing wager
 * upgrades raises an event with the limit details held at that moment.
 */
#include "account/UserProfileDataObject.h"

#include <cctype>

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

using R = UserProfileDataObject;

std::string Lowered(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for a negative char,
        // which a byte of non-ASCII text can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// One entry of the property list; its "type" is never read.
struct Property {
    std::optional<std::string> name;
    // Kept as raw JSON because the conversion depends on the name and is chosen later, from
    // ProfileFields.
    nlohmann::json value;
};

wire::Table<Property> PropertyFields() {
    static const wire::Field<Property> fields[] = {
        {"name", &Property::name, wire::Required, wire::Text},
        {"value", &Property::value, wire::Required, wire::Raw},
    };
    return fields;
}

// The profile's fields by property name, lower-cased. Balances are rounded to the nearest whole
// number, ties to even; texts take numbers and flags as JSON writes them.
wire::Table<R> ProfileFields() {
    // New keys belong here in lower case, since "askForReviewRating" is looked up as
    // "askforreviewrating". With HalfEven a balance of 12.5 becomes 12 and 13.5 becomes 14.
    static const wire::Field<R> fields[] = {
        {"username", &R::Username, wire::Optional, wire::ScalarText},
        {"displayname", &R::DisplayName, wire::Optional, wire::ScalarText},
        {"authprovider", &R::AuthProvider, wire::Optional, wire::ScalarText},
        {"cash", &R::Cash, wire::Optional, wire::HalfEven},
        {"coins", &R::Coins, wire::Optional, wire::HalfEven},
        {"level", &R::Level, wire::Optional, wire::Int},
        {"experience", &R::experiencePoints, wire::Optional, wire::Int},
        {"wins", &R::Wins, wire::Optional, wire::Int},
        {"losses", &R::Losses, wire::Optional, wire::Int},
        {"askforreviewrating", &R::AskForReviewRating, wire::Optional, wire::Int},
        {"wagerlimitlevel", &R::WagerLimitLevel, wire::Optional, wire::Long},
    };
    return fields;
}

}  // namespace

UserProfileDataObject::UserProfileDataObject(std::optional<std::string> userid,
                                             const nlohmann::json* tree) {
    if (tree == nullptr) {
        return;
    }
    const nlohmann::json* properties = wire::FieldOf(tree, "properties");
    if (properties == nullptr) {
        engine::Log::Warning("UserProfileDataObject properties field null");
        return;
    }
    // Set only once the list is known to exist, because HasUserID marks a read that succeeded. A
    // "properties" that is no array still gets the id, with the other fields at their defaults.
    UserID = std::move(userid);
    if (!properties->is_array()) {
        return;
    }
    for (const nlohmann::json& entry : *properties) {
        Property property;
        if (wire::ReadRecord(entry, property, PropertyFields(),
                             "UserProfileDataObject - Not all required fields are present!") &&
            property.name) {
            wire::ReadNamed(ProfileFields(), Lowered(*property.name), property.value, *this);
        }
    }
}

UserProfileDataObject::UserProfileDataObject(std::int64_t cash, std::int64_t coins,
                                             std::int32_t level, std::int32_t startingExperience,
                                             std::int32_t wins, std::int32_t losses,
                                             std::string username, std::string displayName,
                                             std::string userId)
    : UserID(std::move(userId)),
      Username(std::move(username)),
      DisplayName(std::move(displayName)),
      Cash(cash),
      Coins(coins),
      Level(level),
      experiencePoints(startingExperience),
      Wins(wins),
      Losses(losses) {}

float UserProfileDataObject::Accuracy() const {
    // Widened to 64 bits before the addition, since two large 32-bit counts could overflow. 3 wins
    // and 1 loss make 4 bets and give 0.75.
    std::int64_t bets = static_cast<std::int64_t>(Wins) + Losses;
    if (bets <= 0) {
        return 0.0f;
    }
    return static_cast<float>(Wins) / static_cast<float>(bets);
}

void UserProfileDataObject::SetUserWagerUpgrades(std::shared_ptr<const WagerUpgrades> upgrades) {
    m_userWagerUpgrades = std::move(upgrades);
    // Raised after the store, so that a listener asking for UserWagerUpgrades gets the new ones;
    // m_wagerLimit may still be null here.
    OnWagerLimitChange.Raise(m_wagerLimit, m_userWagerUpgrades);
}

}  // namespace skyvane
