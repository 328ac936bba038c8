#pragma once
// The bets manager, one object of the "Managers" scene: the front of the bets service. It keeps
// the player's active bets (read once after login and whenever the bet check screen opens),
// has the notifications manager fetch the results 10 s after the earliest of them ends, and
// runs the slot, weather-parameter, prediction, place, add-item and bet-detail requests for the
// screens. Every place and add-item answer, success or not, re-reads the profile, since the
// stake or the item was paid on the backend.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bets/AdditionalBetSlotCost.h"
#include "bets/BetDataObject.h"
#include "bets/BetServer.h"
#include "bets/BetTimeSlots.h"
#include "bets/BetWeatherPrediction.h"
#include "bets/PlaceBetResponse.h"
#include "bets/UpdateItemObject.h"
#include "bets/WeatherParametersServer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace skyvane {

class BetsManager : public engine::Component {
public:
    using CurrentBetsUpdate = engine::Event<const BetServer&>;
    template <typename T>
    using Callback = std::function<void(const std::optional<T>&)>;
    using ErrorCallback = std::function<void(PlaceBetResponse::ErrorCode)>;

    // Seconds after a bet's end at which its result is fetched.
    static constexpr double CheckNotificationsAfterBetResolutionSeconds = 10.0;

    // The backend host and "/skyvane/bets".
    static std::string BetsConn();

    // The manager of the loaded scenes, cached; null while no loaded scene holds one.
    static BetsManager* Instance();

    // Absent until the first active-bets reply; an empty list after a failed one.
    const std::optional<BetServer>& CurrentBets() const { return m_bets; }
    // Stores the bets, schedules the results fetch for the earliest and raises
    // OnCurrentBetsUpdate.
    void SetCurrentBets(BetServer bets);
    CurrentBetsUpdate OnCurrentBetsUpdate;

    const std::optional<BetTimeSlots>& BetSlots() const { return m_betSlots; }
    void SetBetSlots(std::optional<BetTimeSlots> slots) { m_betSlots = std::move(slots); }

    // Has the notifications manager fetch once the earliest end has passed by 10 s; an empty
    // or absent list leaves the earlier schedule.
    void SetNotificationFetchForEarliestBet(
        const std::optional<std::vector<BetServerElement>>& bets);

    // Reads the active bets and keeps those that end after the current second. Without a
    // profile cb gets none at once; after a reply it always gets a list.
    void GetActiveBets(Callback<BetServer> cb = nullptr);
    // cb exactly once: with the bet, or none without a profile or after a failed read.
    void GetBetDetails(std::string betId, Callback<BetServerElement> cb);
    void GetAvailableBetSlots(Callback<BetTimeSlots> cb);
    void GetAdditionalBetSlotCost(float betCashIn, Callback<AdditionalBetSlotCost> cb);
    void GetWeatherParameters(std::int32_t locationID, double resolutionTime, std::string units,
                              Callback<WeatherParametersServer> cb);
    void GetWeatherPrediction(std::string bet_id, Callback<BetWeatherPrediction> cb);
    void PlaceBet(const BetDataObject& bet, bool useHardCurrencyToExceedSlotLimit,
                  bool useSoftCurrencyToExceedSlotLimit, ErrorCallback cb);
    void UpdateBet(std::vector<UpdateItemObject> bet, std::string betId,
                   ErrorCallback cb = nullptr);

protected:
    void Awake() override;

private:
    engine::Routine ReadBetsOnceProfileExists();

    static engine::Ref<BetsManager> m_instance;
    std::optional<BetServer> m_bets;
    std::optional<BetTimeSlots> m_betSlots;
};

}  // namespace skyvane
