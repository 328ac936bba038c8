#pragma once
// The celebrity mode's manager, one object of the "Managers" scene. It finds the celebrity of
// the player's weather station (at start-up once the station is known, and again on every
// publication of the station), keeps the celebrity, its active bet, the last bets reply and the
// multiplier table, sends the player's vote, and has the notifications manager fetch the
// celebrity results 10 s after the active bet ends.
//
// The picture cache waits for celebrityInitializationState or a held celebrity before it
// downloads the celebrity's pictures; the home screen shows the celebrity's name and the
// tutorials read the active bet's freeze time.
#include <functional>
#include <optional>
#include <string>

#include "bets/BetTimeSlots.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "modes/celebrity/CelebrityBetsServer.h"
#include "modes/celebrity/CelebrityMultipliers.h"
#include "modes/celebrity/CelebrityObject.h"
#include "modes/celebrity/VoteDataObject.h"

namespace skyvane {

class CelebrityManager : public engine::Component {
public:
    enum class CelebrityInitializationState { Uninitialized = 0, Initialized = 1 };
    using CurrentBetsUpdate = engine::Event<const CelebrityBetsServer&>;

    using CelebrityCallback = std::function<void(const std::optional<CelebrityObject>&)>;
    using BetsCallback = std::function<void(const std::optional<CelebrityBetsServer>&)>;
    using MultipliersCallback = std::function<void(const std::optional<CelebrityMultipliers>&)>;
    using VoteCallback = std::function<void(const std::optional<CelebrityBetObject>&)>;

    // The base of every celebrity address: the backend host and "/skyvane". Set from the
    // settings when a manager wakes.
    static std::string CelebrityConn;
    // Seconds after the active bet's end at which its result is fetched.
    static constexpr double CheckNotificationsAfterBetResolutionSeconds = 10.0;

    // The manager of the loaded scenes, cached; null while no loaded scene holds one.
    static CelebrityManager* Instance();

    // The active bet that the screens show: the first bet of the last bets reply that had not
    // ended when it came. It stays when a later reply has none.
    std::optional<CelebrityBetObject> CelebrityBet;
    // The last multipliers reply; none after one that could not be read.
    std::optional<CelebrityMultipliers> CurrentCelebrityMultipliers;

    // The last bets reply, holding at most the active bet.
    const std::optional<CelebrityBetsServer>& CurrentCelebrityBets() const { return m_bets; }
    // Stores the reply, schedules the results fetch for its bets and raises OnCurrentBetsUpdate.
    void SetCurrentCelebrityBets(CelebrityBetsServer bets);

    // The celebrity of the player's station; only ever replaced by one with an id.
    const std::optional<CelebrityObject>& CurrentCelebrity() const { return m_celebrity; }
    void SetCurrentCelebrity(std::optional<CelebrityObject> celebrity) {
        m_celebrity = std::move(celebrity);
    }

    CurrentBetsUpdate OnCurrentBetsUpdate;
    // Held for the mode; nothing sets or reads it yet.
    std::optional<BetTimeSlots> BetSlots;

    // Initialized once a closest-celebrity lookup has answered, whatever the answer.
    CelebrityInitializationState celebrityInitializationState =
        CelebrityInitializationState::Uninitialized;
    // A closest-celebrity lookup is under way; another one started meanwhile ends at once.
    bool GetCelebrityForCurrentLocationStarted = false;

    // Looks up the station's celebrity and hands the celebrity then held to cb. Ends at once,
    // without calling cb, while another lookup is under way.
    engine::Routine GetCelebrityForCurrentLocation(CelebrityCallback cb);
    // Reads the celebrity's bets and keeps the first that has not ended; cb (when given) gets
    // the bets then held, or none when no station is known or the reply never came.
    void GetActiveCelebrityBetsByCelebrityId(std::string celebrityId, BetsCallback cb);
    // The same by station, leaving CelebrityBet alone.
    void GetActiveCelebrityBetsByLocation(BetsCallback cb);
    // Reads the multiplier table; cb (when given) gets it, or none.
    void GetCelebrityMultipliers(MultipliersCallback cb);
    // Sends the vote on the bet when a profile is held (else cb gets none at once); every
    // answer re-reads the profile, since the stake was paid on the backend.
    void SendVoteRequestToServer(VoteDataObject betData, std::string betId, VoteCallback cb);

    // The moment the results of these bets are due: the earliest end, as local time, plus 10 s;
    // none for no bets.
    static std::optional<engine::DateTime> NotificationFetchMoment(const CelebrityBetsServer& bets);

protected:
    void Awake() override;

private:
    engine::Routine Setup();
    void FetchBetsOfHeldCelebrity(const std::optional<CelebrityObject>& celebrity);
    // The first bet in reply order that ends after the current second, and the reply cut to it.
    static std::optional<CelebrityBetObject> KeepActiveBet(CelebrityBetsServer& bets);

    static engine::Ref<CelebrityManager> m_instance;
    std::optional<CelebrityBetsServer> m_bets;
    std::optional<CelebrityObject> m_celebrity;
    engine::Subscription m_stationChange;
};

}  // namespace skyvane
