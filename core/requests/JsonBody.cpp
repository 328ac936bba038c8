#include "core/requests/JsonBody.h"

#include <cstddef>
#include <cstdint>

namespace skyvane {
namespace {

using nlohmann::json;

// A reader that only remembers the parser's complaint; the first pass already knows that the
// text is broken, so this one builds nothing.
struct ErrorRecorder {
    std::string message;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        message = ex.what();
        return false;
    }
};

}  // namespace

JsonBody ParseJsonBody(std::string_view text) {
    JsonBody body;
    body.json = json::parse(text, nullptr, false);
    if (!body.json.is_discarded()) {
        body.parsed = true;
        return body;
    }
    ErrorRecorder recorder;
    json::sax_parse(text, &recorder, json::input_format_t::json, true);
    body.error = recorder.message.empty() ? "the text is no JSON" : recorder.message;
    return body;
}

RequestBody JsonRequestBody(const nlohmann::ordered_json& document) {
    std::string text =
        document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return RequestBody(text.begin(), text.end());
}

}  // namespace skyvane
