/*
 * Sends a side mode's request and turns its final answer into a SideModeReply. The failure flag
 * and error text are set first, and only an answer that did not fail has its body parsed, without
 * exceptions. The caller reads the reply after the routine has ended.
 */
#include "engagement/SideModeReply.h"

#include <utility>

#include "core/requests/FailedAnswer.h"

namespace skyvane {

namespace {

// Reads nothing but the first syntax error, for the log line of an unreadable body.
struct ErrorMessageSax : nlohmann::json_sax<nlohmann::json> {
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false ends the reading at the first error. A number beyond the double range, such
    // as 1e999, arrives here too, not just bad syntax.
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        message = error.what();
        return false;
    }
};

}  // namespace

nlohmann::json ParseOutsideJson(std::string_view text, std::string& message) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        ErrorMessageSax sax;
        // The quiet parse above gives no reason, so a failed text is read a second time for its
        // message. Strict reading without comments matches the first pass, so that both reject the
        // same texts, such as "{} x".
        nlohmann::json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true, false);
        message = sax.message.empty() ? "the body is no JSON" : sax.message;
    }
    return parsed;
}

engine::Routine SendWithRetries(CustomRequest request, SideModeReply& reply) {
    // The callback writes through this pointer, so the reply must live until the routine has
    // ended.
    SideModeReply* target = &reply;
    engine::Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            target->failed = IsFailedAnswer(finished);
            // No body is read here, so a fresh reply keeps its discarded start value and Readable
            // stays false.
            if (finished == nullptr) {
                target->errorText = "the request could not be built";
                return;
            }
            target->errorText = finished->error();
            if (!target->failed) {
                target->body = ParseOutsideJson(finished->text(), target->parseError);
            }
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace skyvane
