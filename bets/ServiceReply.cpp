/*
 * Sorts a finished request into failed, unreadable or read, with a message for the first two and
 * the parsed JSON for the last.
 */
#include "bets/ServiceReply.h"

#include "core/requests/FailedAnswer.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

ServiceReply ReadServiceReply(const engine::WebRequest* request) {
    ServiceReply reply;
    if (IsFailedAnswer(request)) {
        reply.kind = ServiceReply::Kind::Failed;
        reply.message = request != nullptr ? request->error() : "";
        return reply;
    }
    // request is used without a null test here, so IsFailedAnswer must count null as failed.
    celebrity_json::ReadBody body = celebrity_json::ParseBody(request->text());
    if (body.failure) {
        reply.kind = ServiceReply::Kind::Unreadable;
        reply.message = *body.failure;
        return reply;
    }
    reply.kind = ServiceReply::Kind::Read;
    reply.json = std::move(body.json);
    return reply;
}

}  // namespace skyvane
