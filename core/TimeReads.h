#pragma once
// The kinds of read of the dates that records carry. They live beside the JSON module, not in
// it, because they read through the game's own date helpers in AuxiliaryMethods.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/json/Kinds.h"
#include "engine/time/DateTime.h"

namespace skyvane {

// A Unix time stamp, any number as wire::Double reads it, as the device's local reading
// (AuxiliaryMethods::UnixTimeStampToLocalDateTime: the local wall clock, marked UTC).
engine::DateTime ReadUnixLocalTime(const nlohmann::json& value);
inline constexpr wire::ReadBy<&ReadUnixLocalTime> UnixLocalTime{};

// An ISO 8601 text, as wire::WrittenText reads it, as whole Unix seconds; a text without a zone
// counts as device-local time. None for a value that is no text, and for a text that is no date
// (AuxiliaryMethods::ISO8601FormatToDateTime logs that one).
std::optional<std::int64_t> ReadIsoUnixSeconds(const nlohmann::json& value);
inline constexpr wire::ReadBy<&ReadIsoUnixSeconds> IsoUnixSeconds{};

}  // namespace skyvane
