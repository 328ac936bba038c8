/*
 * Sends the quick-bets requests and keeps their replies in the manager's public fields. A call
 * starts a routine, which goes through WithUserID unless it asks for the round; the reply handler
 * updates the field first and then passes the callback a pointer into it. Such a pointer shows
 * whatever the field holds later, so callers should not treat it as a snapshot. Replies without
 * data are treated differently: the round and the refill are cleared, while the three bet lists
 * keep their last contents. Awake must set the address before a request is sent.
 */
#include "modes/quick/QuickModeManager.h"

#include <utility>

#include "bets/BetService.h"
#include "core/Neighbours.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"

namespace skyvane {

std::string QuickModeManager::QuickModeConn;
engine::Ref<QuickModeManager> QuickModeManager::m_instance;

namespace {

// A missing profile and a profile without an id both give an empty result, so waiting code needs a
// single test.
std::optional<std::string> ProfileUserID() {
    auto profile = Neighbours::Current().CurrentUserProfile();
    return profile ? profile->KnownUserID() : std::nullopt;
}

}  // namespace

QuickModeManager* QuickModeManager::Instance() {
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<QuickModeManager>();
    }
    return m_instance.Get();
}

void QuickModeManager::Awake() {
    QuickModeConn = engine::AppConfig::Current().backendUrl + "/skyvane/quick-bets";
}

void QuickModeManager::OnEnable() {
    // Enabling the component again must not repeat the first fetch. The null callbacks below mean
    // that these replies just fill the fields, which is why each handler tests its callback before
    // calling it.
    if (m_started) {
        return;
    }
    m_started = true;
    GetBetsActive(nullptr);
    GetBetsAvailable(nullptr);
    GetRoundDetails(nullptr);
    GetRefill(nullptr);
    GetNotifications(nullptr);
}

// The request is taken by value so that it lives in the routine's own frame across both waits; a
// reference could dangle once the caller has returned. There is no time limit: until a user id
// appears nothing is sent and the callback is not called.
engine::Routine QuickModeManager::WithUserID(
    std::function<engine::Routine(std::string userID)> request) {
    engine::WaitUntil profile{[] { return ProfileUserID().has_value(); }};
    co_await std::move(profile);
    // The id is read afresh here, and the dereference relies on the wait above having ended with
    // one present.
    engine::Routine send = request(*ProfileUserID());
    co_await std::move(send);
}

void QuickModeManager::GetRoundDetails(RoundCallback cb) {
    StartRoutine(QuickModeServer::RequestGetRoundDetails(
        QuickModeConn,
        [this, cb = std::move(cb)](std::optional<QuickModeRoundServerObject> round, Error error) {
            // The assignment is unconditional, so a reply without a round clears the held one and
            // the callback gets null.
            RoundDetails = std::move(round);
            if (cb) {
                cb(RoundDetails ? &*RoundDetails : nullptr, std::move(error));
            }
        }));
}

void QuickModeManager::GetBetsAvailable(BetListCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestGetBetsAvailable(
            QuickModeConn, std::move(userID), BetService::TemperatureUnitsQueryName(),
            BetService::WindSpeedUnitsQueryName(),
            [this, cb](std::optional<BetList> bets, Error error) {
                // A reply without a list leaves the earlier one in place, so a callback can
                // receive an older list along with an error and should look at both.
                if (bets) {
                    BetsAvailable = std::move(bets);
                }
                // Without a list the screen would wait for ever for its busy state to end.
                if (cb) {
                    cb(BetsAvailable ? &*BetsAvailable : nullptr, std::move(error));
                }
            });
    }));
}

void QuickModeManager::GetBetsActive(ActiveBetsCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestGetBetsActive(
            std::move(userID), QuickModeConn,
            [this, cb](std::optional<BetList> bets, std::int32_t limit, Error error) {
                if (bets) {
                    BetsActive = std::move(bets);
                }
                // Unlike the list, the limit is taken from each reply, with or without bets.
                ActiveBetsLimit = limit;
                if (cb) {
                    cb(BetsActive ? &*BetsActive : nullptr, limit, std::move(error));
                }
            });
    }));
}

void QuickModeManager::GetRefill(RefillCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestGetRefill(
            std::move(userID), QuickModeConn,
            [this, cb](std::optional<QuickModeRefillServerObject> refill, Error error) {
                // As with the round, a reply without a refill clears the held one.
                Refill = std::move(refill);
                if (cb) {
                    cb(Refill ? &*Refill : nullptr, std::move(error));
                }
            });
    }));
}

void QuickModeManager::GetNotifications(BetListCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestGetNotifications(
            std::move(userID), QuickModeConn, [this, cb](std::optional<BetList> bets, Error error) {
                // An empty list still counts as a list and replaces the held bets; a reply with no
                // list at all does not.
                if (bets) {
                    Notifications = std::move(bets);
                }
                if (cb) {
                    cb(Notifications ? &*Notifications : nullptr, std::move(error));
                }
            });
    }));
}

// Nothing is stored here, so BetsActive does not change until it is next fetched. The bet passed
// to the callback belongs to the reply handler and is gone when that returns, so a caller that
// needs it later must copy it.
void QuickModeManager::PlaceBet(std::string betID, bool playerAgreed, BetCallback cb) {
    StartRoutine(WithUserID(
        [this, betID = std::move(betID), playerAgreed, cb = std::move(cb)](std::string userID) {
            return QuickModeServer::RequestPlaceBet(
                std::move(userID), betID, playerAgreed, QuickModeConn,
                [cb](std::optional<QuickModeBetServerObject> bet, Error error) {
                    if (cb) {
                        cb(bet ? &*bet : nullptr, std::move(error));
                    }
                });
        }));
}

void QuickModeManager::UpgradePlayerRefill(RefillCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestUpgradePlayerRefill(
            std::move(userID), QuickModeConn,
            [this, cb](std::optional<QuickModeRefillServerObject> refill, Error error) {
                // With a held cap of 3, a reply of 3 is dropped and a reply of 4 replaces the
                // refill; when none is held, any refill is taken. The callback gets the held
                // refill either way, so a non-null pointer does not prove that the cap rose.
                if (refill && (!Refill || refill->activeBetsLimit > Refill->activeBetsLimit)) {
                    Refill = std::move(refill);
                }
                if (cb) {
                    cb(Refill ? &*Refill : nullptr, std::move(error));
                }
            });
    }));
}

// The reply carries just an error, which goes straight to the callback; a caller that wants the
// list brought up to date has to call GetNotifications afterwards.
void QuickModeManager::ClaimNotifications(ClaimCallback cb) {
    StartRoutine(WithUserID([this, cb = std::move(cb)](std::string userID) {
        return QuickModeServer::RequestClaimNotifications(std::move(userID), QuickModeConn,
                                                          [cb](Error error) {
                                                              if (cb) {
                                                                  cb(std::move(error));
                                                              }
                                                          });
    }));
}

}  // namespace skyvane
