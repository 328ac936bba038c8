/*
 * Tells a readable answer from a failure, parsing the body only when the status alone cannot
 * decide.
 */
#include "core/requests/FailedAnswer.h"

#include "core/json/RecordReader.h"

namespace skyvane {

bool IsFailedAnswer(const engine::WebRequest* request) {
    if (request == nullptr || !request->isDone() || request->isNetworkError()) {
        return true;
    }
    // Status 399 ends here unparsed; 400 goes on to the body.
    if (request->responseCode() < 400) {
        return false;
    }
    std::optional<std::string> error =
        wire::ReadField(wire::Parse(request->text()).json, "error", wire::Text);
    return !error || error->empty();
}

}  // namespace skyvane
