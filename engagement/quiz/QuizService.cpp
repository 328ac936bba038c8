/*
 * Sends the two quiz requests and turns each reply into an optional record for the caller's
 * callback. Both routines wait for a local ServiceReply to be filled and then branch on its kind.
 * They part on a failed request: the next-quiz read ends silently, while the answer still reports
 * an empty result.
 */
#include "engagement/quiz/QuizService.h"

#include <utility>

#include "core/json/Tree.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

engine::Routine QuizService::RequestGetNextQuiz(std::string userid, std::string servicePath,
                                                NextQuizCallback cb) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(servicePath + "/next-quizz/" + engine::PercentEncode(userid),
                      CustomRequest::REQUEST_METHOD::GET, std::nullopt),
        reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Error while getting next quizz from server: " + reply.message);
        // Leaving without cb lets the quiz manager keep the quiz it has; an empty result would
        // replace it.
        co_return;
    }
    std::optional<NextQuizResponse> next;
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Exception while trying to deserialize response: " + reply.message);
    } else {
        // A readable reply without a quiz also leaves next empty, so cb cannot tell it from an
        // unreadable one.
        next = QuizzServer(reply.json).nextQuizz;
    }
    if (cb) {
        cb(std::move(next));
    }
}

engine::Routine QuizService::RequestAnswerQuizz(std::string quizz_id, std::int32_t answerIndex,
                                                std::string userid, std::string servicePath,
                                                AnswerCallback cb) {
    // The ordered type keeps the keys in the order they are added here.
    nlohmann::ordered_json body;
    body["user_id"] = userid;
    body["quizz_id"] = quizz_id;
    body["answerIndex"] = answerIndex;
    Log::Info("Sending quizz answer request with body: " + wire::PrettyText(body));
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(servicePath + "/complete-quizz", CustomRequest::REQUEST_METHOD::POST,
                      JsonRequestBody(body)),
        reply);
    co_await std::move(send);
    // Stays empty on both kinds of failure, so the call of cb below is reached whatever the reply
    // was.
    std::optional<CompleteQuizzResponse> answer;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Error while completing quizz: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing complete quizz request:\n" + reply.message);
    } else {
        answer = CompleteQuizzResponse(reply.json);
    }
    if (cb) {
        cb(std::move(answer));
    }
}

}  // namespace skyvane
