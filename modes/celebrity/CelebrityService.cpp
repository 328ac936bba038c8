/*
 * Builds the address of each celebrity request, sends it and turns the answer into a record for
 * the callback. Every request waits for SendLinearForReply to fill a local ServiceReply, then
 * branches on its kind: a failed or unreadable reply is logged and gives none, a read one gives
 * the record built from its JSON. Both bets requests share RequestBets. The bets and multipliers
 * callbacks also get the outcome, while the celebrity and vote callbacks can't tell the two
 * failures apart.
 */
#include "modes/celebrity/CelebrityService.h"

#include <utility>

#include "core/Neighbours.h"
#include "core/json/RecordReader.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

using engine::Log;
using METHOD = CustomRequest::REQUEST_METHOD;
using Kind = ServiceReply::Kind;

// How the manager learns why a reply gave no record.
CelebrityService::ReplyOutcome OutcomeOf(Kind kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when Kind gains a value. Read leaves the switch for the return below it.
    switch (kind) {
        case Kind::Failed:
            return CelebrityService::ReplyOutcome::NetworkFailure;
        case Kind::Unreadable:
            return CelebrityService::ReplyOutcome::Unreadable;
        case Kind::Read:
            break;
    }
    return CelebrityService::ReplyOutcome::Read;
}

const char* const kDeserializeError = "Exception while trying to deserialize response: ";

// The address and the callback are taken by value because the routine outlives the call that made
// it: its frame must own both until the reply is there.
engine::Routine RequestBets(std::string url, CelebrityService::BetsCallback cb) {
    // Filled in by the exchange, so it has to live in this frame until the wait below is over; its
    // kind means nothing before that.
    ServiceReply reply;
    engine::Routine exchange =
        SendLinearForReply(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    switch (reply.kind) {
        case Kind::Failed:
            Log::Error("Error while getting bets data from server: " + reply.message);
            // Called back all the same, so that a screen waiting for the bets can go on.
            cb(std::nullopt, OutcomeOf(reply.kind));
            break;
        case Kind::Unreadable:
            Log::Error(kDeserializeError + reply.message);
            cb(std::nullopt, OutcomeOf(reply.kind));
            break;
        case Kind::Read:
            cb(CelebrityBetsServer(reply.json), OutcomeOf(reply.kind));
            break;
    }
}

}  // namespace

engine::Routine CelebrityService::RequestGetCelebrityForCurrentLocation(
    std::int32_t weatherStationId, std::string servicePath, CelebritiesCallback cb) {
    std::string url =
        servicePath + "/celebrities/celebrity/closest-to/" + std::to_string(weatherStationId);
    ServiceReply reply;
    engine::Routine exchange =
        SendLinearForReply(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    switch (reply.kind) {
        case Kind::Failed:
            Log::Error("Error while getting nearest celebrity data from server: " + reply.message);
            cb(std::nullopt);
            break;
        case Kind::Unreadable:
            Log::Error(kDeserializeError + reply.message);
            cb(std::nullopt);
            break;
        case Kind::Read:
            cb(CelebritiesServerObject(reply.json));
            break;
    }
}

engine::Routine CelebrityService::RequestGetCelebrityBetsByLocation(std::int32_t weatherStationId,
                                                                    std::string servicePath,
                                                                    BetsCallback cb) {
    // This function is no coroutine itself: the address is put together during the call, and the
    // caller gets the routine of RequestBets to run.
    return RequestBets(
        servicePath + "/celebrity-bets/bet/location/" + std::to_string(weatherStationId),
        std::move(cb));
}

namespace {

// Gives none both without a profile and with a profile that has no id, so the wait that uses it
// covers both cases.
std::optional<std::string> PlayerUserId() {
    std::optional<Neighbours::Profile> profile = Neighbours::Current().CurrentUserProfile();
    return profile ? profile->UserID : std::nullopt;
}

}  // namespace

engine::Routine CelebrityService::RequestGetCelebrityBetsByCelebrityId(std::string celebrityId,
                                                                       std::string servicePath,
                                                                       BetsCallback cb) {
    // The reply names the player's own participation, so it needs the player's id.
    engine::WaitUntil profile{[] { return PlayerUserId().has_value(); }};
    // Until an id is there, no request goes out and the callback isn't called.
    co_await std::move(profile);
    // The id is read anew after the wait, and the dereference needs one to be there, so put no
    // other co_await between the two. Encoding keeps an id within its own part of the address:
    // celebrity "a/b" and player "u1" give
    // /celebrity-bets/bet/celebrity/a%2Fb?playerID=u1&resolved=false.
    std::string url = servicePath + "/celebrity-bets/bet/celebrity/" +
                      engine::PercentEncode(celebrityId) +
                      "?playerID=" + engine::PercentEncode(*PlayerUserId()) + "&resolved=false";
    // The callback moves on to RequestBets, which makes the one call to it; nothing here may use
    // it afterwards. Waiting for that routine keeps this one running until the bets have been
    // handed over.
    engine::Routine bets = RequestBets(std::move(url), std::move(cb));
    co_await std::move(bets);
}

engine::Routine CelebrityService::RequestSendVoteToServer(VoteDataObject betData, std::string betId,
                                                          std::string servicePath,
                                                          VoteCallback cb) {
    std::string url =
        servicePath + "/celebrity-bets/bet/" + engine::PercentEncode(betId) + "/participate";
    std::string body = betData.ToJson();
    ServiceReply reply;
    // The request body is a copy of the JSON text's bytes, without a closing zero.
    engine::Routine exchange = SendLinearForReply(
        CustomRequest(url, METHOD::POST, RequestBody(body.begin(), body.end())), reply);
    co_await std::move(exchange);
    switch (reply.kind) {
        case Kind::Failed:
            Log::Error("Error while placing bet: " + reply.message);
            cb(std::nullopt);
            break;
        case Kind::Unreadable:
            Log::Error("error while parsing bet placing response:" + reply.message);
            cb(std::nullopt);
            break;
        case Kind::Read: {
            // A reply without its bet gives a bet with defaults.
            cb(wire::ReadField(reply.json, "bet", wire::Nested<CelebrityBetObject>));
            break;
        }
    }
}

engine::Routine CelebrityService::RequestGetCelebrityMultipliers(std::string servicePath,
                                                                 MultipliersCallback cb) {
    std::string url = servicePath + "/celebrity-bets/wager-multipliers";
    ServiceReply reply;
    engine::Routine exchange =
        SendLinearForReply(CustomRequest(url, METHOD::GET, std::nullopt), reply);
    co_await std::move(exchange);
    // Parsed JSON can still hold an offer that lacks a key. Such a reply is turned into an
    // unreadable one before the switch, so that it is logged and reported like a body that can't
    // be parsed. Without this step the constructor would leave both lists empty and the callback
    // would get them with the outcome Read. For a second offer without "value" the logged message
    // ends in: multiplier 1 has no "value". A reply without a list of offers passes the check and
    // gives an empty table.
    if (reply.kind == Kind::Read) {
        if (std::optional<std::string> offer = CelebrityMultipliers::UnreadableOffer(reply.json)) {
            reply.kind = Kind::Unreadable;
            reply.message = *offer;
        }
    }
    switch (reply.kind) {
        case Kind::Failed:
            Log::Error("Error while getting bets data from server: " + reply.message);
            cb(std::nullopt, OutcomeOf(reply.kind));
            break;
        case Kind::Unreadable:
            Log::Error(kDeserializeError + reply.message);
            cb(std::nullopt, OutcomeOf(reply.kind));
            break;
        case Kind::Read:
            cb(CelebrityMultipliers(reply.json), OutcomeOf(reply.kind));
            break;
    }
}

}  // namespace skyvane
