#pragma once
// The quick mode of the "Managers" scene: it runs the eight quick-bets requests with the
// player's user id and the stored units, keeps the latest round, refill, available bets,
// active bets and unclaimed resolved bets, and hands them to the callers' callbacks. It fetches
// everything once when it starts and afterwards only when asked; it raises no events, and the
// badges read Notifications directly.
//
// Every request but the round's waits, checking each frame, for a profile with a user id. The
// lists are handed to callers by pointer and read by reference: the quick-mode screen removes
// from BetsActive the bets it already shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "modes/quick/QuickModeServer.h"

namespace skyvane {

class QuickModeManager : public engine::Component {
public:
    using BetList = QuickModeServer::BetList;
    using Error = QuickModeServer::Error;
    using RoundCallback = std::function<void(const QuickModeRoundServerObject*, Error)>;
    using BetListCallback = std::function<void(BetList*, Error)>;
    using ActiveBetsCallback = std::function<void(BetList*, std::int32_t activeBetsLimit, Error)>;
    using RefillCallback = std::function<void(const QuickModeRefillServerObject*, Error)>;
    using BetCallback = std::function<void(const QuickModeBetServerObject*, Error)>;
    using ClaimCallback = std::function<void(Error)>;

    // The backend host followed by "/skyvane/quick-bets", set when a manager wakes.
    static std::string QuickModeConn;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static QuickModeManager* Instance();

    // Sends at once, without waiting for a profile.
    void GetRoundDetails(RoundCallback cb);
    // Calls back only while a list is held, but once with none after a failure that left no
    // list, so that the caller's busy state can end.
    void GetBetsAvailable(BetListCallback cb);
    void GetBetsActive(ActiveBetsCallback cb);
    void GetRefill(RefillCallback cb);
    void GetNotifications(BetListCallback cb);
    // betID is the offered template's id.
    void PlaceBet(std::string betID, bool playerAgreed, BetCallback cb);
    // Keeps the held refill unless the reply raises the cap.
    void UpgradePlayerRefill(RefillCallback cb);
    // Notifications keeps the claimed bets until the next notifications reply.
    void ClaimNotifications(ClaimCallback cb);

    std::optional<BetList> BetsActive;
    std::optional<BetList> BetsAvailable;
    std::optional<QuickModeRoundServerObject> RoundDetails;
    std::optional<QuickModeRefillServerObject> Refill;
    std::int32_t ActiveBetsLimit = 0;
    std::optional<BetList> Notifications;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Waits for a profile with a user id, then runs the request made from it.
    engine::Routine WithUserID(std::function<engine::Routine(std::string userID)> request);

    static engine::Ref<QuickModeManager> m_instance;
    bool m_started = false;
};

}  // namespace skyvane
