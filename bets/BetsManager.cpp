/*
 * Fronts the bets service: each request method starts a BetService routine that reports to the
 * caller's callback. The active bets take a longer path: GetActiveBets drops those that have
 * ended, and SetCurrentBets stores the rest, sets the time of the results fetch and raises the
 * update event before the callback runs. Placing and updating a bet go through RereadProfileThen,
 * which starts the profile's re-read before it passes the code on. The first read of the bets
 * begins in Awake and waits for a profile.
 */
#include "bets/BetsManager.h"

#include <utility>

#include "bets/BetService.h"
#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "results/NotificationsManager.h"

namespace skyvane {

engine::Ref<BetsManager> BetsManager::m_instance;

namespace {

// Hands a service's result to the manager's callback, when there is one.
template <typename T>
BetService::Callback<T> Forward(BetsManager::Callback<T> cb) {
    // Calling an empty std::function throws, so the test lets a caller pass no callback.
    return [cb = std::move(cb)](std::optional<T> result) {
        if (cb) {
            cb(result);
        }
    };
}

// The stake or the item was paid on the backend whatever the answer, so the profile is read
// again before the caller hears the code. An unknown outcome (no answer after the retries, or
// one that could not be read) may still have placed the bet or added the item: the active bets
// are read again too.
BetService::ErrorCallback RereadProfileThen(BetsManager& manager, BetsManager::ErrorCallback cb) {
    // The answer comes after this call has returned, so the manager is held through a Ref and
    // tested before use.
    return [manager = engine::Ref<BetsManager>(&manager),
            cb = std::move(cb)](PlaceBetResponse::ErrorCode code) {
        // Nothing here waits for the re-read to end, so cb can run while the old balance is still
        // held.
        Neighbours::Current().UpdateUserProfile();
        if (code == PlaceBetResponse::ErrorCode::UnknownError && manager) {
            manager->GetActiveBets();
        }
        if (cb) {
            cb(code);
        }
    };
}

}  // namespace

std::string BetsManager::BetsConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/bets";
}

BetsManager* BetsManager::Instance() {
    // The scenes are searched only while the cache is empty; until a manager is found, each call
    // searches again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<BetsManager>();
    }
    return m_instance.Get();
}

void BetsManager::Awake() {
    StartRoutine(ReadBetsOnceProfileExists());
}

engine::Routine BetsManager::ReadBetsOnceProfileExists() {
    // GetActiveBets without a profile returns without sending a request, so calling it straight
    // from Awake could leave the bets unread.
    engine::WaitUntil wait{[] { return Neighbours::Current().CurrentUserProfile().has_value(); }};
    co_await std::move(wait);
    GetActiveBets();
}

void BetsManager::SetCurrentBets(BetServer bets) {
    m_bets = std::move(bets);
    // bets has been moved from by now, so this step and the event read the stored value. The fetch
    // time is set first, so listeners run with the new schedule in place.
    SetNotificationFetchForEarliestBet(m_bets->bets);
    OnCurrentBetsUpdate.Raise(*m_bets);
}

void BetsManager::SetNotificationFetchForEarliestBet(
    const std::optional<std::vector<BetServerElement>>& bets) {
    if (!bets || bets->empty()) {
        return;
    }
    // The list need not be sorted, so each end is compared. Ends of 1600 and 1000 give 1000, and
    // the fetch is set for 1010.
    double earliest = bets->front().timeends;
    for (const BetServerElement& bet : *bets) {
        if (bet.timeends < earliest) {
            earliest = bet.timeends;
        }
    }
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr) {
        return;
    }
    notifications->NextNotificationFetch.Set(
        AuxiliaryMethods::UnixTimeStampToLocalDateTime(earliest).AddSeconds(
            CheckNotificationsAfterBetResolutionSeconds));
}

void BetsManager::GetActiveBets(Callback<BetServer> cb) {
    std::optional<Neighbours::Profile> profile = Neighbours::Current().CurrentUserProfile();
    if (!profile) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    // The callback moves into the handler, which runs once the reply is there. A missing reply and
    // a reply without a list are treated alike.
    auto handler = [this, cb = std::move(cb)](std::optional<BetServer> reply) {
        if (reply && reply->bets) {
            double now = AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
            std::vector<BetServerElement> active;
            for (BetServerElement& bet : *reply->bets) {
                // The comparison is strict: with now at 1000, a bet ending at 1000 is dropped and
                // one ending at 1001 stays.
                if (bet.timeends > now) {
                    active.push_back(std::move(bet));
                }
            }
            reply->bets = std::move(active);
            SetCurrentBets(std::move(*reply));
        } else {
            // emplace makes the list present but empty. Bets held from an earlier read are
            // replaced, and listeners hear of it as they do after a good reply.
            BetServer empty;
            empty.bets.emplace();
            SetCurrentBets(std::move(empty));
        }
        if (cb) {
            // SetCurrentBets has run on both branches, so m_bets holds a value here and cb sees
            // the same list as the event's listeners.
            cb(m_bets);
        }
    };
    StartRoutine(BetService::RequestGetBetsForUser(profile->UserID.value_or(""), BetsConn(),
                                                   std::move(handler)));
}

void BetsManager::GetBetDetails(std::string betId, Callback<BetServerElement> cb) {
    // The profile only decides whether to ask; its user id is not part of this request.
    if (!Neighbours::Current().CurrentUserProfile()) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    StartRoutine(
        BetService::RequestGetBetDetails(std::move(betId), BetsConn(), Forward(std::move(cb))));
}

void BetsManager::GetAvailableBetSlots(Callback<BetTimeSlots> cb) {
    StartRoutine(BetService::RequestGetAvailableBetTimeSlots(BetsConn(), Forward(std::move(cb))));
}

void BetsManager::GetAdditionalBetSlotCost(float betCashIn, Callback<AdditionalBetSlotCost> cb) {
    StartRoutine(
        BetService::RequestGetAdditionalBetSlotCost(BetsConn(), betCashIn, Forward(std::move(cb))));
}

void BetsManager::GetWeatherParameters(std::int32_t locationID, double resolutionTime,
                                       std::string units, Callback<WeatherParametersServer> cb) {
    StartRoutine(BetService::RequestWeatherParameters(locationID, resolutionTime, BetsConn(),
                                                      std::move(units), Forward(std::move(cb))));
}

void BetsManager::GetWeatherPrediction(std::string bet_id, Callback<BetWeatherPrediction> cb) {
    StartRoutine(BetService::RequestGetWeatherPrediction(BetsConn(), std::move(bet_id),
                                                         Forward(std::move(cb))));
}

void BetsManager::PlaceBet(const BetDataObject& bet, bool useHardCurrencyToExceedSlotLimit,
                           bool useSoftCurrencyToExceedSlotLimit, ErrorCallback cb) {
    StartRoutine(BetService::SendBetPlaceRequestToServer(
        bet, useHardCurrencyToExceedSlotLimit, useSoftCurrencyToExceedSlotLimit, BetsConn(),
        RereadProfileThen(*this, std::move(cb))));
}

void BetsManager::UpdateBet(std::vector<UpdateItemObject> bet, std::string betId,
                            ErrorCallback cb) {
    engine::Log::Info("Starting bet update " + betId);
    StartRoutine(BetService::UpdateBetPlaceRequestToServer(
        std::move(bet), BetsConn(), std::move(betId), RereadProfileThen(*this, std::move(cb))));
}

}  // namespace skyvane
