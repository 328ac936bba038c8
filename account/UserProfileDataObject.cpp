#include "account/UserProfileDataObject.h"

#include <cctype>
#include <cmath>

#include "account/RecordJson.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

std::string Lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A text property: a JSON string as it reads, a number or a flag as JSON writes it.
std::string TextValue(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return {};
}

// A balance: any number, rounded to the nearest whole number with ties to even, saturated.
std::int64_t RoundedBalance(const nlohmann::json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number()) {
        return AuxiliaryMethods::ToInt64Saturated(std::nearbyint(value.get<double>()));
    }
    return 0;
}

}  // namespace

UserProfileDataObject::UserProfileDataObject(std::optional<std::string> userid,
                                             const nlohmann::json* tree) {
    if (tree == nullptr) {
        return;
    }
    const nlohmann::json* properties = FieldOf(tree, "properties");
    if (properties == nullptr) {
        engine::Log::Warning("UserProfileDataObject properties field null");
        return;
    }
    UserID = std::move(userid);
    if (properties->is_array()) {
        for (const nlohmann::json& entry : *properties) {
            const nlohmann::json* name = FieldOf(&entry, "name");
            const nlohmann::json* value = FieldOf(&entry, "value");
            if (name == nullptr || value == nullptr) {
                engine::Log::Warning(
                    "UserProfileDataObject - Not all required fields are present!");
                continue;
            }
            if (!name->is_string()) {
                continue;
            }
            std::string key = Lowered(name->get<std::string>());
            if (key == "username") {
                Username = TextValue(*value);
            } else if (key == "displayname") {
                DisplayName = TextValue(*value);
            } else if (key == "authprovider") {
                AuthProvider = TextValue(*value);
            } else if (key == "cash") {
                Cash = RoundedBalance(*value);
            } else if (key == "coins") {
                Coins = RoundedBalance(*value);
            } else if (key == "level") {
                Level = record::WholeNumber32(&entry, "value");
            } else if (key == "experience") {
                experiencePoints = record::WholeNumber32(&entry, "value");
            } else if (key == "wins") {
                Wins = record::WholeNumber32(&entry, "value");
            } else if (key == "losses") {
                Losses = record::WholeNumber32(&entry, "value");
            } else if (key == "askforreviewrating") {
                AskForReviewRating = record::WholeNumber32(&entry, "value");
            } else if (key == "wagerlimitlevel") {
                WagerLimitLevel = record::WholeNumber(&entry, "value");
            }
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
    std::int64_t bets = static_cast<std::int64_t>(Wins) + Losses;
    if (bets <= 0) {
        return 0.0f;
    }
    return static_cast<float>(Wins) / static_cast<float>(bets);
}

void UserProfileDataObject::SetUserWagerUpgrades(std::shared_ptr<const WagerUpgrades> upgrades) {
    m_userWagerUpgrades = std::move(upgrades);
    OnWagerLimitChange.Raise(m_wagerLimit, m_userWagerUpgrades);
}

}  // namespace skyvane
