/*
 * Holds the celebrity of the player's weather station, the current bets and the multiplier table,
 * and passes votes to the service. Awake sets the backend address and starts Setup, which waits
 * for a station, looks up the celebrity and fetches the bets by its id; a later station
 * publication starts the same chain again. Replies update the held state before the caller's
 * callback runs. New bet lists go through KeepActiveBet and then SetCurrentCelebrityBets, which
 * stores them, schedules the notification fetch and raises the update event.
 */
#include "modes/celebrity/CelebrityManager.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "modes/celebrity/CelebrityService.h"

namespace skyvane {

namespace {

// Empty while no station is known, so callers test or wait for it before they use the id.
std::optional<std::int32_t> StationId() {
    std::optional<Neighbours::Station> station = Neighbours::Current().WeatherStation();
    return station ? std::optional<std::int32_t>(station->id) : std::nullopt;
}

}  // namespace

std::string CelebrityManager::CelebrityConn;
engine::Ref<CelebrityManager> CelebrityManager::m_instance;

// The search runs only while the held reference is empty; a manager found once is reused until
// that reference no longer holds.
CelebrityManager* CelebrityManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<CelebrityManager>();
    }
    return m_instance.Get();
}

void CelebrityManager::Awake() {
    // Must be set before Setup starts, because the requests take this address.
    CelebrityConn = engine::AppConfig::Current().backendUrl + "/skyvane";
    StartRoutine(Setup());
}

// The change subscription is made only after the first station is known and the first lookup has
// been started.
engine::Routine CelebrityManager::Setup() {
    engine::WaitUntil station{[] { return StationId().has_value(); }};
    co_await std::move(station);
    StartRoutine(
        GetCelebrityForCurrentLocation([this](const std::optional<CelebrityObject>& celebrity) {
            FetchBetsOfHeldCelebrity(celebrity);
        }));
    // Every publication, the same station included, looks the celebrity up again.
    m_stationChange = Neighbours::Current().OnWeatherStationChange([this] {
        StartRoutine(
            GetCelebrityForCurrentLocation([this](const std::optional<CelebrityObject>& celebrity) {
                FetchBetsOfHeldCelebrity(celebrity);
            }));
    });
}

// Passes no callback, since listeners learn of the new bets through OnCurrentBetsUpdate. After a
// failed lookup the celebrity given here is the one already held, and its bets are fetched again.
void CelebrityManager::FetchBetsOfHeldCelebrity(const std::optional<CelebrityObject>& celebrity) {
    if (celebrity && celebrity->celebrityID) {
        GetActiveCelebrityBetsByCelebrityId(*celebrity->celebrityID, nullptr);
    }
}

// Allows one lookup at a time: a call made while another runs ends at once, and its callback is
// not called.
engine::Routine CelebrityManager::GetCelebrityForCurrentLocation(CelebrityCallback cb) {
    if (GetCelebrityForCurrentLocationStarted) {
        co_return;
    }
    GetCelebrityForCurrentLocationStarted = true;
    engine::WaitUntil station{[] { return StationId().has_value(); }};
    co_await std::move(station);

    // The reply handler writes to this local by reference. That holds because the coroutine is
    // suspended at the await below, with its frame alive, until the request routine has ended.
    std::optional<CelebritiesServerObject> answer;
    engine::Routine request = CelebrityService::RequestGetCelebrityForCurrentLocation(
        *StationId(), CelebrityConn,
        [&answer](std::optional<CelebritiesServerObject> reply) { answer = std::move(reply); });
    co_await std::move(request);

    // An answer without a usable id leaves the earlier celebrity in place, and the callback is
    // then given that one.
    if (answer && answer->celebrity && answer->celebrity->celebrityID &&
        !answer->celebrity->celebrityID->empty()) {
        m_celebrity = std::move(answer->celebrity);
    }
    if (cb) {
        cb(m_celebrity);
    }
    // Even a failed lookup counts, so that the picture download and later lookups go on.
    celebrityInitializationState = CelebrityInitializationState::Initialized;
    GetCelebrityForCurrentLocationStarted = false;
}

// Cuts the list down to the first bet that is still active, in list order, and returns a copy of
// it. The list must be present, as it is read without a test. With now at 1000 and ends at 900,
// 1500 and 1200, the bet ending at 1500 stays, although the last one ends sooner.
std::optional<CelebrityBetObject> CelebrityManager::KeepActiveBet(CelebrityBetsServer& bets) {
    double now = AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
    std::optional<CelebrityBetObject> active;
    for (const std::optional<CelebrityBetObject>& bet : *bets.bets) {
        if (bet && bet->timeEnds > now) {
            active = bet;
            break;
        }
    }
    // Leaves a list that is present but empty, so having no active bet differs from having no
    // list. The old elements are destroyed here, which is why the active bet was copied out first.
    bets.bets.emplace();
    if (active) {
        bets.bets->push_back(active);
    }
    return active;
}

// Without a station the callback gets nothing, and gets it before this method returns; otherwise
// it runs when the reply is in. The station's id itself is not sent.
void CelebrityManager::GetActiveCelebrityBetsByCelebrityId(std::string celebrityId,
                                                           BetsCallback cb) {
    if (!StationId()) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    StartRoutine(CelebrityService::RequestGetCelebrityBetsByCelebrityId(
        std::move(celebrityId), CelebrityConn,
        [this, cb](std::optional<CelebrityBetsServer> answer,
                   CelebrityService::ReplyOutcome outcome) {
            if (outcome == CelebrityService::ReplyOutcome::NetworkFailure) {
                // The held bets stay; the caller is told that none came.
                if (cb) {
                    cb(std::nullopt);
                }
                return;
            }
            if (answer && answer->bets) {
                // CelebrityBet changes only when an active bet is found. This must run before the
                // answer is moved into the held bets.
                if (std::optional<CelebrityBetObject> active = KeepActiveBet(*answer)) {
                    CelebrityBet = std::move(active);
                }
                SetCurrentCelebrityBets(std::move(*answer));
            }
            // An answer without a list has changed nothing, so the caller receives the bets held
            // before.
            if (cb) {
                cb(m_bets);
            }
        }));
}

// Works like the fetch by celebrity id but asks by station id, and leaves CelebrityBet untouched:
// the active bet only ends up in the held list.
void CelebrityManager::GetActiveCelebrityBetsByLocation(BetsCallback cb) {
    std::optional<std::int32_t> station = StationId();
    if (!station) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    StartRoutine(CelebrityService::RequestGetCelebrityBetsByLocation(
        *station, CelebrityConn,
        [this, cb](std::optional<CelebrityBetsServer> answer,
                   CelebrityService::ReplyOutcome outcome) {
            if (outcome == CelebrityService::ReplyOutcome::NetworkFailure) {
                if (cb) {
                    cb(std::nullopt);
                }
                return;
            }
            if (answer && answer->bets) {
                KeepActiveBet(*answer);
                SetCurrentCelebrityBets(std::move(*answer));
            }
            if (cb) {
                cb(m_bets);
            }
        }));
}

void CelebrityManager::GetCelebrityMultipliers(MultipliersCallback cb) {
    StartRoutine(CelebrityService::RequestGetCelebrityMultipliers(
        CelebrityConn, [this, cb](std::optional<CelebrityMultipliers> answer,
                                  CelebrityService::ReplyOutcome outcome) {
            // A reply that never came leaves the held table; an unreadable one clears it.
            if (outcome != CelebrityService::ReplyOutcome::NetworkFailure) {
                CurrentCelebrityMultipliers = std::move(answer);
            }
            // After a network failure the caller gets nothing, even though an older table may
            // still be held.
            if (cb) {
                cb(outcome == CelebrityService::ReplyOutcome::NetworkFailure
                       ? std::nullopt
                       : CurrentCelebrityMultipliers);
            }
        }));
}

void CelebrityManager::SendVoteRequestToServer(VoteDataObject betData, std::string betId,
                                               VoteCallback cb) {
    // Without a user profile no vote is sent, and the callback is told so at once.
    if (!Neighbours::Current().CurrentUserProfile()) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    StartRoutine(CelebrityService::RequestSendVoteToServer(
        std::move(betData), std::move(betId), CelebrityConn,
        [cb](std::optional<CelebrityBetObject> answer) {
            // Whatever came back, the stake may have been paid.
            Neighbours::Current().UpdateUserProfile();
            if (cb) {
                cb(answer);
            }
        }));
}

// Takes the earliest end among the bets and adds the fixed delay, in local time: ends at 1500 and
// 1200 give the moment 1200 plus the delay. An absent or empty list gives no moment.
std::optional<engine::DateTime> CelebrityManager::NotificationFetchMoment(
    const CelebrityBetsServer& bets) {
    std::optional<double> earliest;
    if (bets.bets) {
        for (const std::optional<CelebrityBetObject>& bet : *bets.bets) {
            if (bet && (!earliest || bet->timeEnds < *earliest)) {
                earliest = bet->timeEnds;
            }
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return AuxiliaryMethods::UnixTimeStampToLocalDateTime(*earliest) +
           engine::TimeSpan::FromSeconds(CheckNotificationsAfterBetResolutionSeconds);
}

// The bets are stored before the event is raised, so a listener that asks the manager already sees
// the new ones. An empty list schedules no fetch but still raises the event.
void CelebrityManager::SetCurrentCelebrityBets(CelebrityBetsServer bets) {
    m_bets = std::move(bets);
    if (std::optional<engine::DateTime> moment = NotificationFetchMoment(*m_bets)) {
        Neighbours::Current().ScheduleCelebrityNotificationFetch(*moment);
    }
    OnCurrentBetsUpdate.Raise(*m_bets);
}

}  // namespace skyvane
