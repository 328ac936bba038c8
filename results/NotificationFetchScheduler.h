#pragma once
// One pending fetch of the claimable notifications: the local moment after which the
// notifications manager fetches, the minimum date-time while none is pending.
#include "engine/time/DateTime.h"

namespace skyvane {

class NotificationFetchScheduler {
public:
    void Set(const engine::DateTime& nextFetchTime) { NextFetchTime = nextFetchTime; }
    void Reset() { NextFetchTime = engine::DateTime::MinValue(); }
    engine::TimeSpan TimeToNextFetch() const { return NextFetchTime - engine::DateTime::Now(); }

    engine::DateTime NextFetchTime = engine::DateTime::MinValue();
};

}  // namespace skyvane
