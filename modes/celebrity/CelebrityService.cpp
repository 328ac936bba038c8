#include "modes/celebrity/CelebrityService.h"

#include <utility>

#include "core/requests/CustomRequest.h"
#include "core/requests/FailedAnswer.h"
#include "core/requests/JsonBody.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityNeighbours.h"

namespace skyvane {

namespace {

using engine::Log;
using METHOD = CustomRequest::REQUEST_METHOD;

// What one request's chain left: the body read into a tree, or why there is none.
struct Reply {
    CelebrityService::ReplyOutcome outcome = CelebrityService::ReplyOutcome::NetworkFailure;
    nlohmann::json json;
    std::string failure;
};

// Sends with the retries every celebrity request uses and reads the last answer.
engine::Routine Exchange(CustomRequest request, Reply& reply) {
    auto handler = [&reply](CustomRequest::ERRORCODE, const engine::WebRequest* web) {
        if (IsFailedAnswer(web)) {
            reply.outcome = CelebrityService::ReplyOutcome::NetworkFailure;
            reply.failure = web != nullptr ? web->error() : std::string();
            return;
        }
        JsonBody body = ParseJsonBody(web->text());
        if (!body.parsed) {
            reply.outcome = CelebrityService::ReplyOutcome::Unreadable;
            reply.failure = body.error;
            return;
        }
        reply.outcome = CelebrityService::ReplyOutcome::Read;
        reply.json = std::move(body.json);
    };
    engine::Routine send =
        request.SendLinearBackoff(handler, CustomRequest::maxLinearBackoffRequestRepeats, 0);
    co_await std::move(send);
}

const char* const kDeserializeError = "Exception while trying to deserialize response: ";

engine::Routine RequestBets(std::string url, CelebrityService::BetsCallback cb) {
    Reply reply;
    engine::Routine exchange = Exchange(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    switch (reply.outcome) {
        case CelebrityService::ReplyOutcome::NetworkFailure:
            Log::Error("Error while getting bets data from server: " + reply.failure);
            // Called back all the same, so that a screen waiting for the bets can go on.
            cb(std::nullopt, reply.outcome);
            break;
        case CelebrityService::ReplyOutcome::Unreadable:
            Log::Error(kDeserializeError + reply.failure);
            cb(std::nullopt, reply.outcome);
            break;
        case CelebrityService::ReplyOutcome::Read:
            cb(CelebrityBetsServer(reply.json), reply.outcome);
            break;
    }
}

}  // namespace

engine::Routine CelebrityService::RequestGetCelebrityForCurrentLocation(
    std::int32_t weatherStationId, std::string servicePath, CelebritiesCallback cb) {
    std::string url =
        servicePath + "/celebrities/celebrity/closest-to/" + std::to_string(weatherStationId);
    Reply reply;
    engine::Routine exchange = Exchange(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    switch (reply.outcome) {
        case ReplyOutcome::NetworkFailure:
            Log::Error("Error while getting nearest celebrity data from server: " + reply.failure);
            cb(std::nullopt);
            break;
        case ReplyOutcome::Unreadable:
            Log::Error(kDeserializeError + reply.failure);
            cb(std::nullopt);
            break;
        case ReplyOutcome::Read:
            cb(CelebritiesServerObject(reply.json));
            break;
    }
}

engine::Routine CelebrityService::RequestGetCelebrityBetsByLocation(std::int32_t weatherStationId,
                                                                    std::string servicePath,
                                                                    BetsCallback cb) {
    return RequestBets(
        servicePath + "/celebrity-bets/bet/location/" + std::to_string(weatherStationId),
        std::move(cb));
}

engine::Routine CelebrityService::RequestGetCelebrityBetsByCelebrityId(std::string celebrityId,
                                                                       std::string servicePath,
                                                                       BetsCallback cb) {
    // The reply names the player's own participation, so it needs the player's id.
    engine::WaitUntil profile{[] { return celebrity_neighbours::PlayerUserId().has_value(); }};
    co_await std::move(profile);
    std::string url = servicePath + "/celebrity-bets/bet/celebrity/" +
                      engine::PercentEncode(celebrityId) +
                      "?playerID=" + engine::PercentEncode(*celebrity_neighbours::PlayerUserId()) +
                      "&resolved=false";
    engine::Routine bets = RequestBets(std::move(url), std::move(cb));
    co_await std::move(bets);
}

engine::Routine CelebrityService::RequestSendVoteToServer(VoteDataObject betData, std::string betId,
                                                          std::string servicePath,
                                                          VoteCallback cb) {
    std::string url =
        servicePath + "/celebrity-bets/bet/" + engine::PercentEncode(betId) + "/participate";
    std::string body = betData.ToJson();
    Reply reply;
    engine::Routine exchange =
        Exchange(CustomRequest(url, METHOD::POST, RequestBody(body.begin(), body.end())), reply);
    co_await std::move(exchange);
    switch (reply.outcome) {
        case ReplyOutcome::NetworkFailure:
            Log::Error("Error while placing bet: " + reply.failure);
            cb(std::nullopt);
            break;
        case ReplyOutcome::Unreadable:
            Log::Error("error while parsing bet placing response:" + reply.failure);
            cb(std::nullopt);
            break;
        case ReplyOutcome::Read: {
            const nlohmann::json* bet = nullptr;
            if (reply.json.is_object() && reply.json.contains("bet")) {
                bet = &reply.json["bet"];
            }
            cb(bet != nullptr ? CelebrityBetObject(*bet) : CelebrityBetObject());
            break;
        }
    }
}

engine::Routine CelebrityService::RequestGetCelebrityMultipliers(std::string servicePath,
                                                                 MultipliersCallback cb) {
    std::string url = servicePath + "/celebrity-bets/wager-multipliers";
    Reply reply;
    engine::Routine exchange = Exchange(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    if (reply.outcome == ReplyOutcome::Read) {
        if (std::optional<std::string> offer = CelebrityMultipliers::UnreadableOffer(reply.json)) {
            reply.outcome = ReplyOutcome::Unreadable;
            reply.failure = *offer;
        }
    }
    switch (reply.outcome) {
        case ReplyOutcome::NetworkFailure:
            Log::Error("Error while getting bets data from server: " + reply.failure);
            cb(std::nullopt, reply.outcome);
            break;
        case ReplyOutcome::Unreadable:
            Log::Error(kDeserializeError + reply.failure);
            cb(std::nullopt, reply.outcome);
            break;
        case ReplyOutcome::Read:
            cb(CelebrityMultipliers(reply.json), reply.outcome);
            break;
    }
}

}  // namespace skyvane
