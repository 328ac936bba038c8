/*
 * Turns JSON dates into local readings or Unix seconds by passing a wire read through the
 * AuxiliaryMethods date helpers.
 */
#include "core/TimeReads.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane {

engine::DateTime ReadUnixLocalTime(const nlohmann::json& value) {
    return AuxiliaryMethods::UnixTimeStampToLocalDateTime(wire::ReadDouble(value));
}

std::optional<std::int64_t> ReadIsoUnixSeconds(const nlohmann::json& value) {
    std::optional<std::string> text = wire::ReadWrittenText(value);
    if (!text) {
        return std::nullopt;
    }
    engine::DateTime date = AuxiliaryMethods::ISO8601FormatToDateTime(*text);
    // The minimum value marks a failed parse, so a text holding exactly that date also reads as
    // none.
    if (date == engine::DateTime::MinValue()) {
        return std::nullopt;
    }
    return AuxiliaryMethods::ToInt64Saturated(AuxiliaryMethods::DateTimeToUnixTimestamp(date));
}

}  // namespace skyvane
