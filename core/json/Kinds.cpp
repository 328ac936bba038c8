/*
 * Turns single JSON values into numbers, texts and flags without throwing on a value of another
 * type. Each reader tests the type before it calls get, since the library throws on a mismatch.
 * Results that pass through floating point are narrowed by the helpers of Numbers, which keep the
 * casts in range.
 */
#include "core/json/Kinds.h"

#include <cmath>
#include <limits>

#include "core/json/Numbers.h"

namespace skyvane::wire {

namespace {

// Held unsigned so that the comparison in ReadLong is between two unsigned numbers.
constexpr auto kLongMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

double NumberOrZero(const nlohmann::json& value) {
    return value.is_number() ? value.get<double>() : 0.0;
}

}  // namespace

std::int32_t ReadInt(const nlohmann::json& value) {
    std::uint64_t bits = 0;
    // The library also counts unsigned numbers as integers, so they are tested first. Going
    // through unsigned bits makes the narrowing wrap: 4294967297 reads as 1, and -1 stays -1.
    if (value.is_number_unsigned()) {
        bits = value.get<std::uint64_t>();
    } else if (value.is_number_integer()) {
        bits = static_cast<std::uint64_t>(value.get<std::int64_t>());
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::int64_t ReadLong(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        std::uint64_t count = value.get<std::uint64_t>();
        // Converting a larger count directly would turn it negative, so it stops at the largest
        // signed value.
        return count > kLongMax ? std::numeric_limits<std::int64_t>::max()
                                : static_cast<std::int64_t>(count);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return 0;
}

std::int64_t ReadFloored(const nlohmann::json& value) {
    if (value.is_number_float()) {
        // Floor must come first because the narrowing cuts toward zero: -2.5 becomes -3 here,
        // where the cut alone would give -2.
        return Int64Saturated(std::floor(value.get<double>()));
    }
    return ReadLong(value);
}

std::int64_t ReadHalfEven(const nlohmann::json& value) {
    // Signed whole numbers are returned without a detour through a double.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number()) {
        // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        return Int64Saturated(std::nearbyint(value.get<double>()));
    }
    return 0;
}

std::int32_t ReadRoundedInt(const nlohmann::json& value) {
    if (value.is_number_float()) {
        return Int32Saturated(std::round(value.get<double>()));
    }
    return ReadInt(value);
}

IntWithin::Value IntWithin::Read(const nlohmann::json& value) const {
    std::int32_t number = ReadInt(value);
    // Both bounds are inclusive. A value that is no whole number arrives as 0, so it gives the
    // fallback only when 0 lies outside the bounds.
    return number < lowest || number > highest ? fallback : number;
}

std::int64_t ScaledFractionOf(const nlohmann::json& value, float scale) {
    // Narrowing before multiplying decides the digit shown: 0.29 at 100 gives 29 in single
    // precision, while doubles would give 28.
    float scaled = FloatOrInfinity(NumberOrZero(value)) * scale;
    return Int64Saturated(static_cast<double>(scaled));
}

double ReadDouble(const nlohmann::json& value) {
    return NumberOrZero(value);
}

float ReadFloat(const nlohmann::json& value) {
    return FloatHeldAtLimits(NumberOrZero(value));
}

float ReadFloatToInfinity(const nlohmann::json& value) {
    return FloatOrInfinity(NumberOrZero(value));
}

std::optional<std::string> ReadWrittenText(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    // The parser has already turned escapes into characters; writing the text again as JSON
    // gives back the form between the quotes that the game's texts expect.
    std::string dumped = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump adds a quote at each end, so two characters are dropped; even an empty text dumps
    // as two quotes, which keeps the length from going below zero.
    return dumped.substr(1, dumped.size() - 2);
}

std::optional<std::string> ReadText(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::string ReadScalarText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return {};
}

bool ReadBool(const nlohmann::json& value) {
    // The type test guards get, so the number 1 reads as false.
    return value.is_boolean() && value.get<bool>();
}

}  // namespace skyvane::wire
