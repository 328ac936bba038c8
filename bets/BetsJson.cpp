/*
 * Turns JSON fields into the singles, text lists, item ids and whole numbers that the bets records
 * hold, and prepares floats for a request body. A field that is missing or of another kind gives a
 * default, 0 or an empty list, and no error. No state is kept between calls, and ReadItemIds
 * filters what ReadTexts returns.
 */
#include "bets/BetsJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane::bets_json {

float ReadSingle(const nlohmann::json& json, std::string_view key) {
    double value = 0.0;
    AuxiliaryMethods::JSONObjectGetField(json, key, value);
    return FloatHeldAtLimits(value);
}

std::vector<std::optional<std::string>> ReadTexts(const nlohmann::json& json,
                                                  std::string_view key) {
    std::vector<std::optional<std::string>> texts;
    const nlohmann::json* field = FieldOf(json, key);
    if (field == nullptr || !field->is_array()) {
        return texts;
    }
    texts.reserve(field->size());
    for (const nlohmann::json& element : *field) {
        texts.push_back(celebrity_json::ElementText(element));
    }
    return texts;
}

std::vector<std::string> ReadItemIds(const nlohmann::json& json, std::string_view key) {
    std::vector<std::string> ids;
    for (std::optional<std::string>& text : ReadTexts(json, key)) {
        if (text) {
            ids.push_back(std::move(*text));
        }
    }
    return ids;
}

std::int64_t ReadFlooredLong(const nlohmann::json& json, std::string_view key) {
    const nlohmann::json* field = FieldOf(json, key);
    if (field == nullptr || !field->is_number()) {
        return 0;
    }
    if (field->is_number_integer() || field->is_number_unsigned()) {
        // An unsigned value above the signed maximum would turn negative in the conversion, so
        // 9223372036854775808 is held at 9223372036854775807.
        if (field->is_number_unsigned() &&
            field->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::numeric_limits<std::int64_t>::max();
        }
        return field->get<std::int64_t>();
    }
    // floor rounds towards minus infinity: 2.7 gives 2 and -2.1 gives -3, where a plain cast would
    // give -2.
    return AuxiliaryMethods::ToInt64Saturated(std::floor(field->get<double>()));
}

double FloatForBody(float value) {
    // JSON has no number for NaN or infinity, so both become 0.
    if (!std::isfinite(value)) {
        return 0.0;
    }
    char text[64];
    // The shortest digits that read back as this float are parsed again as a double: 2.3f gives
    // 2.3, where plain widening gives about 2.29999995.
    auto written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

bool IsNumberPair(const nlohmann::json& json) {
    return json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number();
}

}  // namespace skyvane::bets_json
