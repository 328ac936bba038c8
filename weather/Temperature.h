#pragma once
// A temperature range, one of the temperature choices of a time slot.
#include <cstdint>

namespace skyvane {

struct Temperature {
    std::int32_t tempmax = 0;
    std::int32_t tempmin = 0;

    Temperature() = default;
    // NOTE: the lower bound comes first, unlike the fields.
    Temperature(std::int32_t min, std::int32_t max) : tempmax(max), tempmin(min) {}

    bool operator==(const Temperature&) const = default;
};

}  // namespace skyvane
