#include "engagement/SideModeReply.h"

#include <utility>

#include "core/requests/FailedAnswer.h"
#include "core/requests/JsonBody.h"

namespace skyvane {

engine::Routine SendWithRetries(CustomRequest request, SideModeReply& reply) {
    SideModeReply* target = &reply;
    engine::Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            target->failed = IsFailedAnswer(finished);
            if (finished == nullptr) {
                target->errorText = "the request could not be built";
                return;
            }
            target->errorText = finished->error();
            if (!target->failed) {
                JsonBody read = ParseJsonBody(finished->text());
                target->body = std::move(read.json);
                target->parseError = std::move(read.error);
            }
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace skyvane
