#pragma once
// The signed-in player's profile, the profile type of the whole game. The backend sends it as a
// list of named properties; a profile carries a UserID only when its answer had that list, which
// is how the profile manager tells a usable profile from a failed read.
//
// Profiles are shared (std::shared_ptr) between the manager that holds the latest one and every
// caller that received it; nobody changes one after it is built except the wager-limit
// operations, which attach their answers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/WagerLimitDetails.h"
#include "economy/WagerUpgrades.h"
#include "engine/events/Event.h"

namespace skyvane {

class UserProfileDataObject {
public:
    using WagerLimitChange = engine::Event<const std::shared_ptr<const WagerLimitDetails>&,
                                           const std::shared_ptr<const WagerUpgrades>&>;

    UserProfileDataObject() = default;
    // The profile of the user id from a tree {"properties": [{"name", "type", "value"}, ...]}.
    // No tree: blank, silently. No "properties": blank with a warning, UserID included.
    UserProfileDataObject(std::optional<std::string> userid, const nlohmann::json* tree);
    // From explicit values; nothing in the game calls it.
    UserProfileDataObject(std::int64_t cash, std::int64_t coins, std::int32_t level,
                          std::int32_t startingExperience, std::int32_t wins, std::int32_t losses,
                          std::string username, std::string displayName, std::string userId);
    UserProfileDataObject(const UserProfileDataObject&) = delete;
    UserProfileDataObject& operator=(const UserProfileDataObject&) = delete;

    // Whether the profile names its player: the mark of a read that succeeded.
    bool HasUserID() const { return UserID.has_value() && !UserID->empty(); }
    // Wins / (Wins + Losses), 0 without bets.
    float Accuracy() const;

    std::optional<std::string> UserID;
    std::string Username;
    std::string DisplayName;
    // Never filled.
    std::string Picture;
    // The soft currency ("cash") and the gems ("coins").
    std::int64_t Cash = 0;
    std::int64_t Coins = 0;
    std::int32_t Level = 0;
    std::int32_t experiencePoints = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    // The backend's review-rating marker: the rating question is offered while it is 0.
    std::int32_t AskForReviewRating = 0;
    // "guest" for a guest account.
    std::string AuthProvider;
    std::int64_t WagerLimitLevel = 0;

    // The wager-limit details fetched for this profile; absent until they arrive.
    const std::shared_ptr<const WagerLimitDetails>& WagerLimit() const { return m_wagerLimit; }
    void SetWagerLimit(std::shared_ptr<const WagerLimitDetails> details) {
        m_wagerLimit = std::move(details);
    }
    // The levels of the tier last fetched for this profile; storing them raises
    // OnWagerLimitChange(WagerLimit, upgrades).
    const std::shared_ptr<const WagerUpgrades>& UserWagerUpgrades() const {
        return m_userWagerUpgrades;
    }
    void SetUserWagerUpgrades(std::shared_ptr<const WagerUpgrades> upgrades);

    WagerLimitChange OnWagerLimitChange;

private:
    std::shared_ptr<const WagerLimitDetails> m_wagerLimit;
    std::shared_ptr<const WagerUpgrades> m_userWagerUpgrades;
};

using UserProfilePtr = std::shared_ptr<UserProfileDataObject>;

}  // namespace skyvane
