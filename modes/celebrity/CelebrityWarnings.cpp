/*
 * Writes key presence as text for log messages; both public functions are one loop, Joined, with
 * the names switched off or on.
 */
#include "modes/celebrity/CelebrityWarnings.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane::celebrity_warnings {

namespace {

std::string Joined(std::span<const wire::KeyPresence> keys, std::string_view separator,
                   bool named) {
    std::string text;
    for (const wire::KeyPresence& key : keys) {
        // Comparing addresses finds the first key without a counter, so no separator leads the
        // text. With no keys the loop doesn't run and the text is empty.
        if (&key != keys.data()) {
            text += separator;
        }
        if (named) {
            text += std::string(key.key) + " ";
        }
        text += AuxiliaryMethods::BoolToString(key.present);
    }
    return text;
}

}  // namespace

std::string PresenceFlags(std::span<const wire::KeyPresence> keys, std::string_view separator) {
    return Joined(keys, separator, false);
}

std::string NamedPresenceFlags(std::span<const wire::KeyPresence> keys) {
    return Joined(keys, ", ", true);
}

}  // namespace skyvane::celebrity_warnings
