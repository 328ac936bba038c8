/*
 * Lets the field reads of AuxiliaryMethods serve single list elements too, by putting an element
 * under the key "v" of a temporary object and reading that field back, and builds the texts for
 * warnings.
 */
#include "modes/celebrity/CelebrityJson.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane::celebrity_json {

using nlohmann::json;

namespace {

// The field reads take an object; one element is read as the only field of a small object.
json Wrapped(const json& element) {
    json wrapper = json::object();
    wrapper["v"] = element;
    return wrapper;
}

}  // namespace

// With the separator ", " and two keys of which only the first is present, the result is "True,
// False"; no keys give an empty text.
std::string PresenceFlags(const json& json, std::initializer_list<std::string_view> keys,
                          std::string_view separator) {
    std::string flags;
    bool first = true;
    for (std::string_view key : keys) {
        if (!first) {
            flags += separator;
        }
        first = false;
        flags += AuxiliaryMethods::BoolToString(HasKey(json, key));
    }
    return flags;
}

// The 0 set here is the result when the read writes nothing.
std::int32_t ElementInt(const json& element) {
    std::int32_t value = 0;
    AuxiliaryMethods::JSONObjectGetField(Wrapped(element), "v", value);
    return value;
}

std::int64_t ElementLong(const json& element) {
    std::int64_t value = 0;
    AuxiliaryMethods::JSONObjectGetField(Wrapped(element), "v", value);
    return value;
}

std::optional<std::string> ElementText(const json& element) {
    std::optional<std::string> value;
    AuxiliaryMethods::JSONObjectGetField(Wrapped(element), "v", value);
    return value;
}

// Under its default strict handler dump throws on invalid UTF-8, which would turn a mere warning
// into a failure.
std::string PrettyText(const json& json) {
    return json.dump(4, ' ', false, json::error_handler_t::replace);
}

}  // namespace skyvane::celebrity_json
