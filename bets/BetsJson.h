#pragma once
// Reads and writes of the bets, odds and notification records beyond the field reads of
// AuxiliaryMethods: single-precision numbers, lists of texts, and floats written to a body.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane::bets_json {

// The field's number as a single held at the float's limits (FloatHeldAtLimits); 0 without a
// number.
float ReadSingle(const nlohmann::json& json, std::string_view key);
// The texts of the field's array in array order (an element that is no text reads as none).
std::vector<std::optional<std::string>> ReadTexts(const nlohmann::json& json, std::string_view key);
// The item ids of the field's array in array order; an element that is no text names no item
// and is left out.
std::vector<std::string> ReadItemIds(const nlohmann::json& json, std::string_view key);
// The field's number floored to a 64-bit whole number: a whole number as it is, a number with a
// fraction rounded down, saturating; 0 without a number.
std::int64_t ReadFlooredLong(const nlohmann::json& json, std::string_view key);
// The double whose shortest text is the float's shortest text, so that 2.3f is written "2.3" in
// a body and not as the double it widens to.
double FloatForBody(float value);
// Whether the value is an array of exactly two numbers.
bool IsNumberPair(const nlohmann::json& json);

}  // namespace skyvane::bets_json
