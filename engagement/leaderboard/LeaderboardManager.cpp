/*
 * Keeps four leaderboards and the player's own entry on each, and refreshes them once the profile
 * is known and on focus changes. A fetch runs as a routine whose reply goes through the setters,
 * which store the data, stamp the time and, for the main board only, raise an event. The global
 * lists then get their display names by a second request per board, written into the stored lists
 * in place. The player's entries need no such request, as their name comes from the current
 * profile.
 */
#include "engagement/leaderboard/LeaderboardManager.h"

#include <utility>

#include "core/Neighbours.h"
#include "engagement/leaderboard/LeaderboardService.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::DateTime;

// Filled in by Awake and passed to both requests, so Awake has to run before a fetch.
std::string LeaderboardManager::LeaderboardsConn;
engine::Ref<LeaderboardManager> LeaderboardManager::m_instance;

LeaderboardManager* LeaderboardManager::Instance() {
    // Searches the scene only while the cached reference is empty, so later calls are cheap and a
    // lost instance is looked for again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<LeaderboardManager>();
    }
    return m_instance.Get();
}

// An absent list replaces the earlier one as well. The reply handler stores this board first, so
// while the event runs the other three still hold their previous lists; a caller that needs all
// four together uses the callback of GetGlobalLeaderboards.
void LeaderboardManager::SetGlobalLeaderboardsPlayerData(std::optional<LeaderboardList> list) {
    m_global = std::move(list);
    LastGlobalLeaderboardUpdate = DateTime::Now();
    OnGlobalLeaderboardsUpdate.Raise(GlobalLeaderboardsPlayerData());
}

void LeaderboardManager::SetGlobalLeaderboardsPlayerDataCelebrityMode(
    std::optional<LeaderboardList> list) {
    m_globalCelebrity = std::move(list);
    // One time stamp serves all four global boards, so it tells when the last of them was stored,
    // not which one.
    LastGlobalLeaderboardUpdate = DateTime::Now();
}

void LeaderboardManager::SetGlobalLeaderboardsStarsCount(std::optional<LeaderboardList> list) {
    m_globalStars = std::move(list);
    LastGlobalLeaderboardUpdate = DateTime::Now();
}

void LeaderboardManager::SetGlobalLeaderboardsAccuracy(std::optional<LeaderboardList> list) {
    m_globalAccuracy = std::move(list);
    LastGlobalLeaderboardUpdate = DateTime::Now();
}

// Works like the setter of the main global list: listeners hear of the main entry before the other
// three are replaced.
void LeaderboardManager::SetCurrentPlayerLeaderboardsData(
    std::optional<LeaderboardsPlayerData> entry) {
    m_player = std::move(entry);
    LastCurrentPlayerLeaderboardUpdate = DateTime::Now();
    OnCurrentPlayerLeaderboardsUpdate.Raise(CurrentPlayerLeaderboardsData());
}

void LeaderboardManager::SetCurrentPlayerLeaderboardsDataCelebrityMode(
    std::optional<LeaderboardsPlayerData> entry) {
    m_playerCelebrity = std::move(entry);
    LastCurrentPlayerLeaderboardUpdate = DateTime::Now();
}

void LeaderboardManager::SetCurrentPlayerLeaderboardStarsCount(
    std::optional<LeaderboardsPlayerData> entry) {
    m_playerStars = std::move(entry);
    LastCurrentPlayerLeaderboardUpdate = DateTime::Now();
}

void LeaderboardManager::SetCurrentPlayerLeaderboardAccuracy(
    std::optional<LeaderboardsPlayerData> entry) {
    m_playerAccuracy = std::move(entry);
    LastCurrentPlayerLeaderboardUpdate = DateTime::Now();
}

void LeaderboardManager::Awake() {
    LeaderboardsConn = engine::AppConfig::Current().backendUrl + "/skyvane/leaderboard";
    StartRoutine(WaitForProfile());
}

engine::Routine LeaderboardManager::WaitForProfile() {
    engine::WaitUntil profile{
        [] { return Neighbours::Current().CurrentUserProfile().has_value(); }};
    // The player's entries are requested by user id, which comes from the profile; without this
    // wait the first fetch would leave them out.
    co_await std::move(profile);
    FetchAll();
}

void LeaderboardManager::OnApplicationFocus(bool /*hasFocus*/) {
    // Focus can change before the profile has arrived. The global boards are requested even then,
    // while the player's part returns without a request.
    FetchAll();
}

void LeaderboardManager::FetchAll() {
    GetGlobalLeaderboards(nullptr);
    GetCurrentPlayerLeaderboardsData(nullptr);
}

// Returns a reference to the member itself, so RequestNames can write names into the stored list.
// Main leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
std::optional<LeaderboardList>& LeaderboardManager::ListOf(Board board) {
    switch (board) {
        case Board::Celebrity:
            return m_globalCelebrity;
        case Board::Stars:
            return m_globalStars;
        case Board::Accuracy:
            return m_globalAccuracy;
        case Board::Main:
            break;
    }
    return m_global;
}

void LeaderboardManager::GetGlobalLeaderboards(GlobalCallback cb) {
    StartRoutine(LeaderboardService::RequestGlobalLeaderboards(
        LeaderboardsConn, [this, cb = std::move(cb)](std::optional<LeaderboardList> main,
                                                     std::optional<LeaderboardList> celebrity,
                                                     std::optional<LeaderboardList> stars,
                                                     std::optional<LeaderboardList> accuracy) {
            SetGlobalLeaderboardsPlayerData(std::move(main));
            SetGlobalLeaderboardsPlayerDataCelebrityMode(std::move(celebrity));
            SetGlobalLeaderboardsStarsCount(std::move(stars));
            SetGlobalLeaderboardsAccuracy(std::move(accuracy));
            // Runs after all four lists are stored, because RequestNames reads its ids from the
            // members and not from the reply.
            for (Board board : {Board::Main, Board::Celebrity, Board::Stars, Board::Accuracy}) {
                RequestNames(board);
            }
            if (cb) {
                // The lists may still lack display names here, since the name replies can come
                // later.
                cb(Get(m_global), Get(m_globalCelebrity), Get(m_globalStars),
                   Get(m_globalAccuracy));
            }
        }));
}

void LeaderboardManager::RequestNames(Board board) {
    const std::optional<LeaderboardList>& list = ListOf(board);
    if (!list) {
        return;
    }
    std::string ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Three entries with the ids a, b and c give "a,b,c"; the comma goes before each entry but
        // the first, so none trails.
        if (i > 0) {
            ids += ",";
        }
        ids += (*list)[i].user_id.value_or(std::string());
    }
    // An empty list, or a lone entry without an id, leaves no text and asks for nothing.
    if (ids.empty()) {
        return;
    }
    // The reply comes through Neighbours and not through a routine of this object, so it may find
    // the manager gone; the Ref lets the callback notice.
    engine::Ref<LeaderboardManager> self = this;
    Neighbours::Current().GetUsersBasicData(
        ids, [self, board](std::optional<std::vector<Neighbours::PublicName>> users) {
            if (!self) {
                return;
            }
            // Without names the list stays as it is, and only the log tells which board was
            // affected.
            if (!users) {
                switch (board) {
                    case Board::Main:
                        engine::Log::Warning("Error when getting user leaderboard data!");
                        break;
                    case Board::Celebrity:
                        engine::Log::Warning("Error when getting user celebrity leaderboard data!");
                        break;
                    case Board::Stars:
                        engine::Log::Warning("Error when getting user stars leaderboard data!");
                        break;
                    case Board::Accuracy:
                        engine::Log::Warning("Error when getting user accuracy leaderboard data!");
                        break;
                }
                return;
            }
            // Fetched again because a newer reply may have replaced or cleared the list in the
            // meantime. Names are matched by id and not by position, so they reach the right
            // entries in a newer list too.
            std::optional<LeaderboardList>& held = self->ListOf(board);
            if (!held) {
                return;
            }
            for (LeaderboardsPlayerData& entry : *held) {
                // Such an entry has nothing to be matched by, so it is passed over before the
                // comparison.
                if (!entry.user_id) {
                    continue;
                }
                for (const Neighbours::PublicName& user : *users) {
                    // The first user with the id wins; an entry whose id isn't among the users
                    // keeps the name it had.
                    if (user.userID == entry.user_id) {
                        entry.displayName = user.displayName;
                        break;
                    }
                }
            }
        });
}

void LeaderboardManager::GetCurrentPlayerLeaderboardsData(PlayerCallback cb) {
    auto profile = Neighbours::Current().CurrentUserProfile();
    // Without a known user id the callback gets null before this method returns, and the stored
    // entries and their time stamp stay untouched.
    if (!profile || !profile->KnownUserID()) {
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(LeaderboardService::RequestGetCurrentPlayerLeaderboards(
        *profile->KnownUserID(), LeaderboardsConn,
        [this, cb = std::move(cb)](std::optional<LeaderboardsPlayerData> main,
                                   std::optional<LeaderboardsPlayerData> celebrity,
                                   std::optional<LeaderboardsPlayerData> stars,
                                   std::optional<LeaderboardsPlayerData> accuracy) {
            // The player's own name, whatever the reply said.
            auto own = Neighbours::Current().CurrentUserProfile();
            // The loop goes over addresses so that it changes the entries themselves and not
            // copies. It runs before they are stored, so listeners and the callback already see
            // the name. The profile is read anew, as it may have changed since the request.
            for (auto* entry : {&main, &celebrity, &stars, &accuracy}) {
                if (*entry && own) {
                    (*entry)->displayName = own->displayName;
                }
            }
            SetCurrentPlayerLeaderboardsData(std::move(main));
            SetCurrentPlayerLeaderboardsDataCelebrityMode(std::move(celebrity));
            SetCurrentPlayerLeaderboardStarsCount(std::move(stars));
            SetCurrentPlayerLeaderboardAccuracy(std::move(accuracy));
            if (cb) {
                // Passes on only the main entry, after all four have been stored.
                cb(CurrentPlayerLeaderboardsData());
            }
        }));
}

}  // namespace skyvane
