#pragma once
// What the odds request asks about: a candidate bet's station, slot, ranges, sky and units.
#include <cstdint>
#include <string>

namespace skyvane {

struct OddsServiceBody {
    std::int32_t overcast = 0;
    std::int32_t tempmin = 0;
    std::int32_t tempmax = 0;
    std::int32_t windspdmin = 0;
    std::int32_t windspdmax = 0;
    std::int32_t locationID = 0;
    // Whole Unix seconds at which the bet resolves.
    std::int64_t timeends = 0;
    std::int64_t timeslotHours = 0;
    // "Celsius" or "Fahrenheit".
    std::string betTemperatureUnits;
    // "mps", "mph", "bft" or "kph".
    std::string windSpeedUnits;
};

}  // namespace skyvane
