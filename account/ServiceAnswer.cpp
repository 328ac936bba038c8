/*
 * Copies the outcome of a finished request into plain strings that outlive it, and parses the body
 * only when the answer did not fail.
 */
#include "account/ServiceAnswer.h"

#include "account/RecordJson.h"
#include "core/requests/FailedAnswer.h"

namespace skyvane {

ServiceAnswer ServiceAnswer::From(const engine::WebRequest* request) {
    ServiceAnswer answer;
    answer.failed = IsFailedAnswer(request);
    if (request != nullptr) {
        answer.errorText = request->error();
        answer.body = request->text();
        answer.location = request->GetResponseHeader("Location");
    }
    return answer;
}

TreeReading ReadTree(const ServiceAnswer& answer) {
    TreeReading reading;
    if (answer.failed) {
        return reading;
    }
    reading.failed = false;
    reading.tree = record::ParseBody(answer.body);
    return reading;
}

// Cuts at the first '?' or '#': "a/b?x=1#y" gives "a/b". With neither, find_first_of returns npos
// and substr keeps the whole text.
std::string WithoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace skyvane
