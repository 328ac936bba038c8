#pragma once
// The time slot the time-slot screen hands to the place-bet screen.
#include <cstdint>

#include "engine/time/DateTime.h"

namespace skyvane {

struct PlaceBetAdditionalData {
    // newTimeslotHours of 0 means the slot's own hours.
    PlaceBetAdditionalData(double timestamp, std::int64_t timeslotHours,
                           std::int64_t newTimeslotHours);

    // The slot as a local reading.
    engine::DateTime betTime;
    // Unix seconds of the slot, the moment the bet resolves.
    double timestamp = 0.0;
    // Whole hours from the choice to the slot.
    std::int64_t timeslotHours = 0;
    // The hours the place-bet screen shows, shorter when an item shortens the slot.
    std::int64_t newTimeslotHours = 0;
};

}  // namespace skyvane
