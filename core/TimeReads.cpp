#include "core/TimeReads.h"

#include "core/AuxiliaryMethods.h"
#include "core/json/Kinds.h"

namespace skyvane {

UnixLocalTimeKind::Value UnixLocalTimeKind::Read(const nlohmann::json& value) const {
    return AuxiliaryMethods::UnixTimeStampToLocalDateTime(wire::Double.Read(value));
}

IsoUnixSecondsKind::Value IsoUnixSecondsKind::Read(const nlohmann::json& value) const {
    std::optional<std::string> text = wire::WrittenText.Read(value);
    if (!text) {
        return std::nullopt;
    }
    engine::DateTime date = AuxiliaryMethods::ISO8601FormatToDateTime(*text);
    if (date == engine::DateTime::MinValue()) {
        return std::nullopt;
    }
    return AuxiliaryMethods::ToInt64Saturated(AuxiliaryMethods::DateTimeToUnixTimestamp(date));
}

}  // namespace skyvane
