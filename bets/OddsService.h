#pragma once
// The one request of the odds service: the odds of a candidate bet and a modifier per parameter.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "bets/BetDataObject.h"
#include "bets/OddsServiceBody.h"
#include "bets/OddsServiceResponse.h"
#include "engine/core/Routine.h"

namespace skyvane {

class OddsService {
public:
    using Callback = std::function<void(OddsServiceResponse)>;

    OddsService() = delete;

    // Calls back exactly once, always with a response: the backend's error text or the
    // request's after a failure, all numbers 0 after a body that is no JSON.
    static engine::Routine RequestGetOddsForBet(std::string servicePath, BetDataObject betData,
                                                Callback cb);

    static OddsServiceBody BodyFor(const BetDataObject& betData);
    // Ten keys in the backend's order, the temperature unit in lower case.
    static nlohmann::ordered_json OddsBody(const OddsServiceBody& body);
};

}  // namespace skyvane
