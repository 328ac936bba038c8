#include "core/requests/FailedAnswer.h"

#include <nlohmann/json.hpp>

namespace skyvane {

bool IsFailedAnswer(const engine::WebRequest* request) {
    if (request == nullptr || !request->isDone() || request->isNetworkError()) {
        return true;
    }
    if (request->responseCode() < 400) {
        return false;
    }
    nlohmann::json body = nlohmann::json::parse(request->text(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        return true;
    }
    auto error = body.find("error");
    return error == body.end() || !error->is_string() ||
           error->get_ref<const std::string&>().empty();
}

}  // namespace skyvane
