#include "engagement/SideModeReply.h"

#include <utility>

#include "core/requests/ServiceReply.h"

namespace skyvane {

engine::Routine SendWithRetries(CustomRequest request, SideModeReply& reply) {
    SideModeReply* target = &reply;
    engine::Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            ServiceReply read = ReadServiceReply(finished);
            target->failed = read.kind == ServiceReply::Kind::Failed;
            if (finished == nullptr) {
                target->errorText = "the request could not be built";
                return;
            }
            target->errorText = finished->error();
            if (read.kind == ServiceReply::Kind::Read) {
                target->body = std::move(read.json);
            } else if (read.kind == ServiceReply::Kind::Unreadable) {
                target->parseError = std::move(read.message);
            }
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace skyvane
