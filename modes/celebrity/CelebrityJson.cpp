#include "modes/celebrity/CelebrityJson.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane::celebrity_json {

using nlohmann::json;

namespace {

// The field reads take an object; one element is read as the only field of a small object.
json Wrapped(const json& element) {
    json wrapper = json::object();
    wrapper["v"] = element;
    return wrapper;
}

// Builds the tree through the library's own builder and keeps the message of a syntax error,
// which the parse without exceptions would drop.
class MessageKeepingSax {
public:
    explicit MessageKeepingSax(json& root) : m_builder(root, false) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return m_builder.number_float(value, text);
    }
    bool string(json::string_t& value) { return m_builder.string(value); }
    bool binary(json::binary_t& value) { return m_builder.binary(value); }
    bool start_object(std::size_t count) { return m_builder.start_object(count); }
    bool key(json::string_t& value) { return m_builder.key(value); }
    bool end_object() { return m_builder.end_object(); }
    bool start_array(std::size_t count) { return m_builder.start_array(count); }
    bool end_array() { return m_builder.end_array(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        message = error.what();
        return false;
    }

    std::optional<std::string> message;

private:
    nlohmann::detail::json_sax_dom_parser<json> m_builder;
};

}  // namespace

bool HasKeys(const json& json, std::initializer_list<std::string_view> keys) {
    if (!json.is_object()) {
        return false;
    }
    for (std::string_view key : keys) {
        if (!json.contains(key)) {
            return false;
        }
    }
    return true;
}

std::string PresenceFlags(const json& json, std::initializer_list<std::string_view> keys,
                          std::string_view separator) {
    std::string flags;
    bool first = true;
    for (std::string_view key : keys) {
        if (!first) {
            flags += separator;
        }
        first = false;
        flags += AuxiliaryMethods::BoolToString(json.is_object() && json.contains(key));
    }
    return flags;
}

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

std::string PrettyText(const json& json) {
    return json.dump(4, ' ', false, json::error_handler_t::replace);
}

ReadBody ParseBody(std::string_view text) {
    ReadBody read;
    MessageKeepingSax sax(read.json);
    bool parsed = json::sax_parse(text, &sax, json::input_format_t::json, true);
    if (!parsed) {
        read.json = json();
        read.failure = sax.message.value_or("the body is no JSON");
    }
    return read;
}

}  // namespace skyvane::celebrity_json
