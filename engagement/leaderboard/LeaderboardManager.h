#pragma once
// The four leaderboards of the "Managers" scene: the main one, the celebrity mode's, the stars'
// and the accuracy one. It reads the top entries of all four and the player's own entries once
// a profile exists and again whenever the application gains or loses focus, then asks the
// profile service for the display names of the players in the top lists. The names are stored
// as they come; whoever shows them in rich text escapes them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engagement/leaderboard/LeaderboardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace skyvane {

class LeaderboardManager : public engine::Component {
public:
    using GlobalLeaderboardsUpdate = engine::Event<const LeaderboardList*>;
    using CurrentPlayerLeaderboardsUpdate = engine::Event<const LeaderboardsPlayerData*>;
    using GlobalCallback =
        std::function<void(const LeaderboardList* main, const LeaderboardList* celebrity,
                           const LeaderboardList* stars, const LeaderboardList* accuracy)>;
    using PlayerCallback = std::function<void(const LeaderboardsPlayerData* main)>;

    // The backend host followed by "/skyvane/leaderboard", set when a manager wakes.
    static std::string LeaderboardsConn;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static LeaderboardManager* Instance();

    // Reads the top lists, stores them, asks for their names, then calls cb with the stored
    // lists.
    void GetGlobalLeaderboards(GlobalCallback cb);
    // Reads the player's entries when a profile with a user id is held (else cb with null and
    // nothing sent), stores them with the player's own name, then calls cb with the main one.
    void GetCurrentPlayerLeaderboardsData(PlayerCallback cb);

    // Each list and entry is null until its first reply.
    const LeaderboardList* GlobalLeaderboardsPlayerData() const { return Get(m_global); }
    const LeaderboardsPlayerData* CurrentPlayerLeaderboardsData() const { return Get(m_player); }
    const LeaderboardList* GlobalLeaderboardsPlayerDataCelebrityMode() const {
        return Get(m_globalCelebrity);
    }
    const LeaderboardsPlayerData* CurrentPlayerLeaderboardsDataCelebrityMode() const {
        return Get(m_playerCelebrity);
    }
    const LeaderboardList* GlobalLeaderboardsStarsCount() const { return Get(m_globalStars); }
    const LeaderboardsPlayerData* CurrentPlayerLeaderboardStarsCount() const {
        return Get(m_playerStars);
    }
    const LeaderboardList* GlobalLeaderboardsAccuracy() const { return Get(m_globalAccuracy); }
    const LeaderboardsPlayerData* CurrentPlayerLeaderboardAccuracy() const {
        return Get(m_playerAccuracy);
    }

    // The main setters raise their events; every setter stamps its update time.
    void SetGlobalLeaderboardsPlayerData(std::optional<LeaderboardList> list);
    void SetGlobalLeaderboardsPlayerDataCelebrityMode(std::optional<LeaderboardList> list);
    void SetGlobalLeaderboardsStarsCount(std::optional<LeaderboardList> list);
    void SetGlobalLeaderboardsAccuracy(std::optional<LeaderboardList> list);
    void SetCurrentPlayerLeaderboardsData(std::optional<LeaderboardsPlayerData> entry);
    void SetCurrentPlayerLeaderboardsDataCelebrityMode(std::optional<LeaderboardsPlayerData> entry);
    void SetCurrentPlayerLeaderboardStarsCount(std::optional<LeaderboardsPlayerData> entry);
    void SetCurrentPlayerLeaderboardAccuracy(std::optional<LeaderboardsPlayerData> entry);

    engine::DateTime LastGlobalLeaderboardUpdate;
    engine::DateTime LastCurrentPlayerLeaderboardUpdate;

    // No screen listens to them.
    GlobalLeaderboardsUpdate OnGlobalLeaderboardsUpdate;
    CurrentPlayerLeaderboardsUpdate OnCurrentPlayerLeaderboardsUpdate;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    enum class Board { Main, Celebrity, Stars, Accuracy };

    template <typename T>
    static const T* Get(const std::optional<T>& value) {
        return value ? &*value : nullptr;
    }
    engine::Routine WaitForProfile();
    void FetchAll();
    std::optional<LeaderboardList>& ListOf(Board board);
    void RequestNames(Board board);

    static engine::Ref<LeaderboardManager> m_instance;
    std::optional<LeaderboardList> m_global;
    std::optional<LeaderboardsPlayerData> m_player;
    std::optional<LeaderboardList> m_globalCelebrity;
    std::optional<LeaderboardsPlayerData> m_playerCelebrity;
    std::optional<LeaderboardList> m_globalStars;
    std::optional<LeaderboardsPlayerData> m_playerStars;
    std::optional<LeaderboardList> m_globalAccuracy;
    std::optional<LeaderboardsPlayerData> m_playerAccuracy;
};

}  // namespace skyvane
