#pragma once
// The quick-bets service: eight requests, each a routine that the quick-mode manager runs on
// its own object and that calls its callback (when given) exactly once. `error` is the reply's
// "error" text when it has one, the request's error text after a failure, or the localized
// "info.something.wrong.try.again" when the reply could not be read; data read from a reply
// comes beside its error all the same. Ids and units are percent-encoded into the paths.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "modes/quick/QuickModeRecords.h"

namespace skyvane {

class QuickModeServer {
public:
    enum class RefillErrorCode { None = 0, NotEnoughCoins = 1 };
    // The upgrade reply's error when the player has too few gems.
    static constexpr const char* kNotEnoughCoins = "NOTENOUGHCOINS";

    using Error = std::optional<std::string>;
    using BetList = std::vector<QuickModeBetServerObject>;
    using RoundCallback = std::function<void(std::optional<QuickModeRoundServerObject>, Error)>;
    using BetListCallback = std::function<void(std::optional<BetList>, Error)>;
    using ActiveBetsCallback =
        std::function<void(std::optional<BetList>, std::int32_t activeBetsLimit, Error)>;
    using RefillCallback = std::function<void(std::optional<QuickModeRefillServerObject>, Error)>;
    using BetCallback = std::function<void(std::optional<QuickModeBetServerObject>, Error)>;
    using ClaimCallback = std::function<void(Error)>;

    // GET "/round".
    static engine::Routine RequestGetRoundDetails(std::string servicePath, RoundCallback cb);
    // GET "/bets/" + userID + "/available?temperatureUnits=...&windSpeedUnits=...".
    static engine::Routine RequestGetBetsAvailable(std::string servicePath, std::string userID,
                                                   std::string temperatureUnits,
                                                   std::string windSpeedUnits, BetListCallback cb);
    // GET "/bets/" + userID + "/active".
    static engine::Routine RequestGetBetsActive(std::string userID, std::string servicePath,
                                                ActiveBetsCallback cb);
    // GET "/refill/" + userID.
    static engine::Routine RequestGetRefill(std::string userID, std::string servicePath,
                                            RefillCallback cb);
    // GET "/refill/" + userID + "/upgrade".
    static engine::Routine RequestUpgradePlayerRefill(std::string userID, std::string servicePath,
                                                      RefillCallback cb);
    // POST "/bets/place-template/" + betID (the template's id) with
    // {"playerID": userID, "playerAgreed": playerAgreed}.
    static engine::Routine RequestPlaceBet(std::string userID, std::string betID, bool playerAgreed,
                                           std::string servicePath, BetCallback cb);
    // GET "/notifications/" + userID + "?claimed=false".
    static engine::Routine RequestGetNotifications(std::string userID, std::string servicePath,
                                                   BetListCallback cb);
    // GET "/notifications/" + userID + "/claim"; an absent error means the claim succeeded.
    static engine::Routine RequestClaimNotifications(std::string userID, std::string servicePath,
                                                     ClaimCallback cb);
};

}  // namespace skyvane
