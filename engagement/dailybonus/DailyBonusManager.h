#pragma once
// The daily login bonus of the "Managers" scene. Once a profile exists it reads the available
// bonus and the bonus table; it reads the available bonus again about five seconds after the
// moment the backend names for the next one, and after every claim. Every available-bonus reply
// is stored and announced through OnDailyBonusChange, which the screens that jump to the
// daily-bonus screen listen to.
#include <functional>
#include <optional>
#include <string>

#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace skyvane {

class DailyBonusManager : public engine::Component {
public:
    using DailyBonusChange = engine::Event<const DailyBonusServer*>;
    using DailyBonusWagesChange = engine::Event<const skyvane::DailyBonusWages*>;
    using BonusCallback = std::function<void(const DailyBonusServer* bonus)>;
    using ClaimCallback = std::function<void(const DailyBonusClaimedSever* claim)>;

    // The scheduled read waits this long past the announced moment.
    static constexpr double kFetchDelaySeconds = 5.0;

    // The backend host followed by "/skyvane/daily-bonus", set when a manager wakes.
    static std::string DailyBonusConn;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static DailyBonusManager* Instance();

    // The last available-bonus reply; null before the first.
    const DailyBonusServer* DailyBonus() const;
    // Stores the reply and raises OnDailyBonusChange with it.
    void SetDailyBonus(std::optional<DailyBonusServer> bonus);
    // The last bonus table; null before it and after a failed read.
    const skyvane::DailyBonusWages* DailyBonusWages() const;
    void SetDailyBonusWages(std::optional<skyvane::DailyBonusWages> wages);

    // Reads the available bonus; without a profile calls cb with null at once and sends
    // nothing. The reply is stored (and may schedule the next read) before cb sees it.
    void GetDailyBonusForUser(BonusCallback cb);
    // Reads the bonus table into DailyBonusWages; cb is called (with null) only when there is
    // no profile, and then nothing is sent.
    void GetDailyBonusWages(BonusCallback cb);
    // Claims the available bonus; every reply, failures included, first starts a fresh read of
    // the available bonus, then reaches cb.
    void ClaimDailyBonus(std::string bonusName, ClaimCallback cb);

    DailyBonusFetchScheduler& NextDailyBonusFetch() { return m_nextDailyBonusFetch; }
    const engine::DateTime& LastDailyBonusCheck() const { return m_lastDailyBonusCheck; }

    DailyBonusChange OnDailyBonusChange;
    // No screen listens to it.
    DailyBonusWagesChange OnDailyBonusWagesChange;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine WaitForProfile();
    void StoreAvailableBonus(const DailyBonusServer& reply);

    static engine::Ref<DailyBonusManager> m_instance;
    std::optional<DailyBonusServer> m_dailyBonusData;
    std::optional<skyvane::DailyBonusWages> m_dailyBonusWages;
    engine::DateTime m_lastDailyBonusCheck;
    DailyBonusFetchScheduler m_nextDailyBonusFetch;
};

}  // namespace skyvane
