#pragma once
// The requests of the bets service. Each routine builds the address (ids percent-encoded) and
// the body, sends with up to six repeats 0.5 s apart, reads the reply into its record and calls
// back exactly once: with the record, or with its failure value (nothing, or UnknownError) after
// a failure or a body that is no JSON. A status of 400 or more whose body carries no "error"
// text counts as a failure.
//
// The routines run on the bets manager, so its destruction drops pending replies.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/AdditionalBetSlotCost.h"
#include "bets/BetDataObject.h"
#include "bets/BetServer.h"
#include "bets/BetTimeSlots.h"
#include "bets/BetWeatherPrediction.h"
#include "bets/PlaceBetResponse.h"
#include "bets/UpdateItemObject.h"
#include "bets/WeatherParametersServer.h"
#include "engine/core/Routine.h"

namespace skyvane {

class BetService {
public:
    template <typename T>
    using Callback = std::function<void(std::optional<T>)>;
    using ErrorCallback = std::function<void(PlaceBetResponse::ErrorCode)>;

    BetService() = delete;

    static engine::Routine RequestGetAvailableBetTimeSlots(std::string servicePath,
                                                           Callback<BetTimeSlots> cb);
    // Names the current profile's user id; without a profile it calls back with nothing at once.
    static engine::Routine RequestGetAdditionalBetSlotCost(std::string servicePath, float betCashIn,
                                                           Callback<AdditionalBetSlotCost> cb);
    static engine::Routine RequestWeatherParameters(std::int32_t locationID, double resolutionTime,
                                                    std::string servicePath, std::string units,
                                                    Callback<WeatherParametersServer> cb);
    static engine::Routine RequestGetWeatherPrediction(std::string servicePath, std::string bet_id,
                                                       Callback<BetWeatherPrediction> cb);
    // With both flags only the hard-currency one is sent.
    static engine::Routine SendBetPlaceRequestToServer(BetDataObject bet,
                                                       bool useHardCurrencyToExceedSlotLimit,
                                                       bool useSoftCurrencyToExceedSlotLimit,
                                                       std::string servicePath, ErrorCallback cb);
    static engine::Routine UpdateBetPlaceRequestToServer(std::vector<UpdateItemObject> bet,
                                                         std::string servicePath, std::string betId,
                                                         ErrorCallback cb);
    static engine::Routine RequestGetBetsForUser(std::string userid, std::string servicePath,
                                                 Callback<BetServer> cb);
    static engine::Routine RequestGetBetDetails(std::string betId, std::string servicePath,
                                                Callback<BetServerElement> cb);

    // The place-bet body: fourteen keys in the backend's order, "items" an empty array when the
    // element has none.
    static nlohmann::ordered_json PlaceBetBody(const BetServerElement& element);
    // The add-item body: {"items": [{"itemID", "quantity"}, ...]} in list order.
    static nlohmann::ordered_json AddItemBody(const std::vector<UpdateItemObject>& items);
    // The stored wind unit's name in lower case: "unset", "mps", "mph", "kph" or "bft".
    static std::string WindSpeedUnitsQueryName();
    // The stored temperature unit's name in lower case: "unset", "celsius" or "fahrenheit".
    static std::string TemperatureUnitsQueryName();
};

}  // namespace skyvane
