/*
 * Holds the latest available bonus and the bonus table, decides when to ask the service for them,
 * and raises an event at each store. Awake builds the service address, which requests need, and
 * waits for a profile before the first two reads. Update starts the one scheduled read; its reply
 * goes through StoreAvailableBonus, which may schedule the next. A claim's reply is not stored
 * here but starts a fresh read.
 */
#include "engagement/dailybonus/DailyBonusManager.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "engagement/dailybonus/DailyBonusService.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::DateTime;

std::string DailyBonusManager::DailyBonusConn;
engine::Ref<DailyBonusManager> DailyBonusManager::m_instance;

namespace {

bool HasProfile() {
    return Neighbours::Current().CurrentUserProfile().has_value();
}

// A missing profile and an unknown id both give the empty text, which ClaimDailyBonus takes as no
// player.
std::string UserID() {
    auto profile = Neighbours::Current().CurrentUserProfile();
    return profile ? profile->KnownUserID().value_or(std::string()) : std::string();
}

}  // namespace

DailyBonusManager* DailyBonusManager::Instance() {
    // A search that finds nothing is not remembered: the next call searches again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<DailyBonusManager>();
    }
    return m_instance.Get();
}

const DailyBonusServer* DailyBonusManager::DailyBonus() const {
    return m_dailyBonusData ? &*m_dailyBonusData : nullptr;
}

void DailyBonusManager::SetDailyBonus(std::optional<DailyBonusServer> bonus) {
    m_dailyBonusData = std::move(bonus);
    // Raised after the store, because listeners get a pointer to the stored record, not a copy.
    // The pointer holds only until the next store.
    OnDailyBonusChange.Raise(DailyBonus());
}

const skyvane::DailyBonusWages* DailyBonusManager::DailyBonusWages() const {
    return m_dailyBonusWages ? &*m_dailyBonusWages : nullptr;
}

void DailyBonusManager::SetDailyBonusWages(std::optional<skyvane::DailyBonusWages> wages) {
    m_dailyBonusWages = std::move(wages);
    OnDailyBonusWagesChange.Raise(DailyBonusWages());
}

void DailyBonusManager::Awake() {
    DailyBonusConn = engine::AppConfig::Current().backendUrl + "/skyvane/daily-bonus";
    m_nextDailyBonusFetch = DailyBonusFetchScheduler();
    StartRoutine(WaitForProfile());
}

engine::Routine DailyBonusManager::WaitForProfile() {
    engine::WaitUntil profile{[] { return HasProfile(); }};
    co_await std::move(profile);
    GetDailyBonusForUser(nullptr);
    GetDailyBonusWages(nullptr);
}

void DailyBonusManager::Update() {
    const DateTime& next = m_nextDailyBonusFetch.NextFetchTime();
    // The minimum date-time means nothing is scheduled. Without the first test it would count as
    // past and start a read on every frame.
    if (next > DateTime::MinValue() && next < DateTime::Now()) {
        GetDailyBonusForUser(nullptr);
        // Clearing the time keeps the following frames from starting the same read again.
        m_nextDailyBonusFetch.Reset();
    }
}

// A failed read arrives here as an empty reply: it replaces the stored bonus, and its timestamp of
// 0 schedules nothing.
void DailyBonusManager::StoreAvailableBonus(const DailyBonusServer& reply) {
    SetDailyBonus(reply);
    m_lastDailyBonusCheck = DateTime::Now();
    const double now = AuxiliaryMethods::DateTimeToUnixTimestamp(DateTime::Now());
    // Only a future moment schedules a read: with now at 1000000 and a timestamp of 1000060, the
    // read is due at 1000065.
    if (reply.availableTimestamp > now) {
        DateTime available =
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(reply.availableTimestamp);
        if (available > DateTime::Now()) {
            // A moment at the calendar's end is never reached; keep it rather than overflow.
            const DateTime latest = DateTime::MaxValue().AddSeconds(-kFetchDelaySeconds);
            m_nextDailyBonusFetch.Set(available < latest ? available.AddSeconds(kFetchDelaySeconds)
                                                         : DateTime::MaxValue());
        }
    }
}

void DailyBonusManager::GetDailyBonusForUser(BonusCallback cb) {
    if (!HasProfile()) {
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(DailyBonusService::RequestDailyBonusesForUser(
        UserID(), DailyBonusConn, [this, cb = std::move(cb)](const DailyBonusServer& reply) {
            StoreAvailableBonus(reply);
            if (cb) {
                // After a failure cb sees an empty reply, not null; null is what a missing profile
                // gives.
                cb(DailyBonus());
            }
        }));
}

void DailyBonusManager::GetDailyBonusWages(BonusCallback cb) {
    if (!HasProfile()) {
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(DailyBonusService::RequestDailyBonusWages(
        DailyBonusConn, [this](std::optional<skyvane::DailyBonusWages> wages) {
            // A failed read hands over no table, which clears the one stored before.
            SetDailyBonusWages(std::move(wages));
        }));
}

void DailyBonusManager::ClaimDailyBonus(std::string bonusName, ClaimCallback cb) {
    if (UserID().empty()) {
        // A claim for no player would go to the claim address of nobody.
        engine::Log::Warning("Cannot claim the daily bonus without a player id");
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(DailyBonusService::RequestClaimDailyBonus(
        UserID(), DailyBonusConn, std::move(bonusName),
        [this, cb = std::move(cb)](std::optional<DailyBonusClaimedSever> claim) {
            // This only starts the read, so DailyBonus() may still hold the old reply when cb
            // runs.
            GetDailyBonusForUser(nullptr);
            if (cb) {
                // The pointer leads to this callback's own parameter, so cb must copy what it
                // wants to keep.
                cb(claim ? &*claim : nullptr);
            }
        }));
}

}  // namespace skyvane
