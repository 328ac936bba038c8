/*
 * Sorts a finished request into failed, unreadable or read, and wraps the retried send that ends
 * in such a reply. The failure test comes first; only an answer that passes it is parsed.
 */
#include "core/requests/ServiceReply.h"

#include <utility>

#include "core/json/Tree.h"
#include "core/requests/FailedAnswer.h"

namespace skyvane {

ServiceReply ReadServiceReply(const engine::WebRequest* request, ErrorStatus errorStatus) {
    ServiceReply reply;
    reply.networkFailure = request == nullptr || !request->isDone() || request->isNetworkError();
    reply.responseCode = request != nullptr ? request->responseCode() : 0;
    // With Fails, a 502 without an error text is failed although networkFailure stays false; with
    // IsRead the same answer goes on to the parser.
    const bool failed =
        errorStatus == ErrorStatus::Fails ? IsFailedAnswer(request) : reply.networkFailure;
    if (failed) {
        reply.kind = ServiceReply::Kind::Failed;
        reply.message = request != nullptr ? request->error() : "";
        return reply;
    }
    wire::Document body = wire::Parse(request->text());
    if (!body.parsed) {
        reply.kind = ServiceReply::Kind::Unreadable;
        reply.message = std::move(body.error);
        return reply;
    }
    reply.kind = ServiceReply::Kind::Read;
    reply.json = std::move(body.json);
    return reply;
}

engine::Routine SendLinearForReply(CustomRequest request, ServiceReply& reply,
                                   ErrorStatus errorStatus) {
    // The callback writes through this pointer when the send finishes, so the caller's reply must
    // outlive the routine.
    ServiceReply* target = &reply;
    engine::Routine send = request.SendLinearBackoff(
        [target, errorStatus](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ReadServiceReply(finished, errorStatus);
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace skyvane
