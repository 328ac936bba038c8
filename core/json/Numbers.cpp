/*
 * Narrows doubles to smaller types by checking the range before each cast, since an out-of-range
 * cast is undefined in C++. The helpers differ in what they do with NaN, infinity and values past
 * the limits.
 */
#include "core/json/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace skyvane::wire {

namespace {

constexpr double kFloatMax = std::numeric_limits<float>::max();

}  // namespace

float FloatOrInfinity(double value) {
    if (value > kFloatMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kFloatMax) {
        return -std::numeric_limits<float>::infinity();
    }
    // NaN fails both comparisons above and passes through here unchanged.
    return static_cast<float>(value);
}

float FloatHeldAtLimits(double value) {
    // NaN has to be caught first, because clamp would hand it back.
    if (std::isnan(value)) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp(value, -kFloatMax, kFloatMax));
}

std::int32_t Int32Saturated(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Both 32-bit limits are exact as doubles, so clamping to them is enough.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kMin, kMax));
}

std::int64_t Int64Saturated(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // 2^63 itself is out of range, and it is the double nearest the largest int64.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

double FloatForBody(float value) {
    if (!std::isfinite(value)) {
        return 0.0;
    }
    char text[64];
    // Writes the shortest digits that identify the float, then reads them back as a double: 2.3f
    // gives "2.3" and so 2.3, not 2.299999952316284. The text has no terminator, so its end
    // pointer bounds the reading.
    auto written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace skyvane::wire
