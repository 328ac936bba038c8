#pragma once
// The celebrity requests of the backend. Stateless: each request is a routine that the celebrity
// manager runs, sends with linear retries (at most seven tries, the first at once), reads the
// body into its record and calls back exactly once. The base of every address is the
// servicePath argument, the manager's CelebrityConn.
//
//   RequestGetCelebrityForCurrentLocation  GET  /celebrities/celebrity/closest-to/<station>
//   RequestGetCelebrityBetsByLocation      GET  /celebrity-bets/bet/location/<station>
//   RequestGetCelebrityBetsByCelebrityId   GET  /celebrity-bets/bet/celebrity/<id>?playerID=..
//   RequestSendVoteToServer                POST /celebrity-bets/bet/<bet>/participate
//   RequestGetCelebrityMultipliers         GET  /celebrity-bets/wager-multipliers
//
// Ids from data are percent-encoded, so they can never change the path or add parameters.
// A reply that did not come (a network failure after the retries, or an error status without an
// "error" text) and a body that cannot be read are logged as errors and give no record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "modes/celebrity/CelebritiesServerObject.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "modes/celebrity/CelebrityBetsServer.h"
#include "modes/celebrity/CelebrityMultipliers.h"
#include "modes/celebrity/VoteDataObject.h"

namespace skyvane {

class CelebrityService {
public:
    // Why a reply gave no record; the manager keeps what it holds after a reply that never came.
    enum class ReplyOutcome { Read, NetworkFailure, Unreadable };

    using CelebritiesCallback = std::function<void(std::optional<CelebritiesServerObject>)>;
    using BetsCallback = std::function<void(std::optional<CelebrityBetsServer>, ReplyOutcome)>;
    using VoteCallback = std::function<void(std::optional<CelebrityBetObject>)>;
    using MultipliersCallback =
        std::function<void(std::optional<CelebrityMultipliers>, ReplyOutcome)>;

    static engine::Routine RequestGetCelebrityForCurrentLocation(std::int32_t weatherStationId,
                                                                 std::string servicePath,
                                                                 CelebritiesCallback cb);
    static engine::Routine RequestGetCelebrityBetsByLocation(std::int32_t weatherStationId,
                                                             std::string servicePath,
                                                             BetsCallback cb);
    // Waits until a profile with a user id is held, then asks for the celebrity's unresolved
    // bets with the player's participation.
    static engine::Routine RequestGetCelebrityBetsByCelebrityId(std::string celebrityId,
                                                                std::string servicePath,
                                                                BetsCallback cb);
    // The reply's "bet"; a reply without one gives a bet with every field at its default.
    static engine::Routine RequestSendVoteToServer(VoteDataObject betData, std::string betId,
                                                   std::string servicePath, VoteCallback cb);
    static engine::Routine RequestGetCelebrityMultipliers(std::string servicePath,
                                                          MultipliersCallback cb);
};

}  // namespace skyvane
