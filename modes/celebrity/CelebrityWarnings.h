#pragma once
// The details of the celebrity records' warnings: which of the keys a record needs were there,
// written "True" or "False" in the culture's booleans.
#include <span>
#include <string>
#include <string_view>

#include "core/json/RecordReader.h"

namespace skyvane::celebrity_warnings {

// The flag of each key, joined by the separator: "True, False".
std::string PresenceFlags(std::span<const wire::KeyPresence> keys, std::string_view separator);
// Each key and its flag, joined by ", ": "temp_c True, overcast False".
std::string NamedPresenceFlags(std::span<const wire::KeyPresence> keys);

}  // namespace skyvane::celebrity_warnings
