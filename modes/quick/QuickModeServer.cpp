/*
 * Builds the service's URLs and bodies, sends them through SendLinearForReply and hands the parsed
 * records to the caller's callback. Each routine waits for the send, then sorts the outcome into
 * failed, unreadable or read, and each of these paths ends in a single callback. Requests for one
 * record share RequestRecord and requests for a plain list of bets share RequestBetList. Active
 * bets, placing and claiming have bodies of their own, because their callbacks or their request
 * differ in shape. A reply that reads well may still carry an "error", so that text travels beside
 * the data.
 */
#include "modes/quick/QuickModeServer.h"

#include <utility>

#include "core/json/RecordReader.h"
#include "core/localization/LocalizationManager.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::PercentEncode;

namespace {

using Error = QuickModeServer::Error;
using BetList = QuickModeServer::BetList;

// Given to the callback when the reply arrived but could not be used; the technical detail goes to
// the log instead. A failed request passes on its own message.
std::string SomethingWrong() {
    return LocalizationManager::GetLocalizedValue("info.something.wrong.try.again");
}

// No "error" text gives an empty optional, which callers take as success.
Error ErrorOf(const nlohmann::json& body) {
    return wire::ReadField(body, "error", wire::WrittenText);
}

// The last argument is the body, which a GET does not have; RequestPlaceBet passes its JSON in the
// same position.
CustomRequest Get(std::string url) {
    return CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

// The bets of the array under the key, in order; null or no array gives none.
BetList ReadBets(const nlohmann::json& list) {
    // Each element is read as a record of its own, so one incomplete bet logs its own warning and
    // does not turn the list into an error.
    return wire::Array{wire::Nested<QuickModeBetServerObject>}.Read(list);
}

// A GET whose reply is one record; the failure's log line is the calling request's own.
template <typename Record>
engine::Routine RequestRecord(std::string url, const char* failureLog,
                              std::function<void(std::optional<Record>, Error)> cb) {
    // The send writes into this local through a reference, so it has to live until the await below
    // is over. The URL and the callback are taken by value for the same reason: the caller's
    // copies may be gone by then. failureLog stays a bare pointer, so callers must pass a string
    // that outlives the routine, as literals do.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(Get(std::move(url)), reply);
    // The reply's kind, message and JSON have meaning only after this wait.
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning(failureLog + reply.message);
        if (cb) {
            cb(std::nullopt, reply.message);
        }
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(reply.message);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
    } else if (cb) {
        // The record is built only for a callback, so without one its missing-key warnings are not
        // logged either.
        cb(Record(reply.json), ErrorOf(reply.json));
    }
}

// The log lines of a request that answers with a list of bets under one key.
struct BetListLogs {
    // The first two are prefixes that the reply's message is appended to; noList is logged as it
    // stands. All are bare pointers kept across a wait, so they must be literals or live as long.
    const char* failure;
    const char* unreadable;
    const char* noList;
};

// A GET whose reply holds a list of bets under the key; the logs and the texts given to the
// callback are those of the request that calls it.
engine::Routine RequestBetList(std::string url, const char* listKey, BetListLogs logs,
                               QuickModeServer::BetListCallback cb) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(Get(std::move(url)), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning(logs.failure + reply.message);
        if (cb) {
            cb(std::nullopt, reply.message);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(logs.unreadable + reply.message);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    // This points into reply.json, so the reply must stay unchanged until the bets are read. A
    // missing key is an error and gives the callback no list, whereas a key holding something
    // other than an array gives an empty list without an error.
    const nlohmann::json* list = wire::FieldOf(reply.json, listKey);
    if (list == nullptr) {
        Log::Error(logs.noList);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    // Read before the callback is tested, so incomplete bets are logged even when nobody listens.
    BetList bets = ReadBets(*list);
    if (cb) {
        cb(std::move(bets), ErrorOf(reply.json));
    }
}

}  // namespace

engine::Routine QuickModeServer::RequestGetRoundDetails(std::string servicePath, RoundCallback cb) {
    // This function is no coroutine itself: it passes on the helper's routine, which owns the
    // finished URL and the callback, so nothing refers to these parameters after the return.
    return RequestRecord<QuickModeRoundServerObject>(
        servicePath + "/round", "Error while getting round details:\n", std::move(cb));
}

engine::Routine QuickModeServer::RequestGetBetsAvailable(std::string servicePath,
                                                         std::string userID,
                                                         std::string temperatureUnits,
                                                         std::string windSpeedUnits,
                                                         BetListCallback cb) {
    // The id and the units are encoded one by one, before joining, so that a '&' or '?' inside a
    // value cannot start a new part of the query. Encoding the joined URL would also spoil its own
    // separators.
    return RequestBetList(
        servicePath + "/bets/" + PercentEncode(userID) + "/available?temperatureUnits=" +
            PercentEncode(temperatureUnits) + "&windSpeedUnits=" + PercentEncode(windSpeedUnits),
        "availableBets",
        {"Error while getting Bets Available:\n", "Error while parsing GetBetsAvailable request ",
         "Error while parsing availableBets from jsonObject the reply has no "
         "availableBets"},
        std::move(cb));
}

// The service path comes second here but first in RequestGetRoundDetails and
// RequestGetBetsAvailable. Both arguments are strings, so the compiler will not notice a swap.
engine::Routine QuickModeServer::RequestGetBetsActive(std::string userID, std::string servicePath,
                                                      ActiveBetsCallback cb) {
    ServiceReply reply;
    engine::Routine send =
        SendLinearForReply(Get(servicePath + "/bets/" + PercentEncode(userID) + "/active"), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting Bets active:\n" + reply.message);
        if (cb) {
            cb(std::nullopt, 0, reply.message);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing GetBetsActive request " + reply.message);
        if (cb) {
            cb(std::nullopt, 0, SomethingWrong());
        }
        co_return;
    }
    // Tested on its own because ReadField would turn a missing limit into 0, which a caller could
    // not tell from a real limit of 0.
    if (!wire::HasKey(reply.json, "activeBetsLimit")) {
        Log::Error("Error while parsing GetBetsActive request the reply has no activeBetsLimit");
        if (cb) {
            cb(std::nullopt, 0, SomethingWrong());
        }
        co_return;
    }
    // Read before the list so that it survives a missing list: a reply of {"activeBetsLimit": 5}
    // reaches the callback as no list, a limit of 5 and the error text.
    std::int32_t limit = wire::ReadField(reply.json, "activeBetsLimit", wire::Int);
    const nlohmann::json* list = wire::FieldOf(reply.json, "activeBets");
    if (list == nullptr) {
        Log::Error("Error while parsing GetBetsActive request the reply has no activeBets");
        if (cb) {
            cb(std::nullopt, limit, SomethingWrong());
        }
        co_return;
    }
    BetList bets = ReadBets(*list);
    if (cb) {
        cb(std::move(bets), limit, ErrorOf(reply.json));
    }
}

engine::Routine QuickModeServer::RequestGetRefill(std::string userID, std::string servicePath,
                                                  RefillCallback cb) {
    return RequestRecord<QuickModeRefillServerObject>(
        servicePath + "/refill/" + PercentEncode(userID), "Error while getting refill:\n",
        std::move(cb));
}

engine::Routine QuickModeServer::RequestUpgradePlayerRefill(std::string userID,
                                                            std::string servicePath,
                                                            RefillCallback cb) {
    // Answers with the same record as RequestGetRefill, so a caller can treat both replies alike.
    // Only the "/upgrade" ending of the path tells the two requests apart.
    return RequestRecord<QuickModeRefillServerObject>(
        servicePath + "/refill/" + PercentEncode(userID) + "/upgrade",
        "Error while getting refill:\n", std::move(cb));
}

engine::Routine QuickModeServer::RequestPlaceBet(std::string userID, std::string betID,
                                                 bool playerAgreed, std::string servicePath,
                                                 BetCallback cb) {
    // An ordered_json keeps the order of insertion, so playerID is written first. A plain
    // nlohmann::json sorts its keys and would put playerAgreed before playerID.
    nlohmann::ordered_json body;
    body["playerID"] = userID;
    body["playerAgreed"] = playerAgreed;
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(servicePath + "/bets/place-template/" + PercentEncode(betID),
                      CustomRequest::REQUEST_METHOD::POST, JsonRequestBody(body)),
        reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while RequestPlaceBet:\n" + reply.message);
        if (cb) {
            cb(std::nullopt, reply.message);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing PlaceBet request " + reply.message);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    // Unlike a missing list, a missing "bet" is not turned into an error here: the callback still
    // gets a filled optional. Whether the bet was taken has to be judged by the error text, not by
    // the presence of a record.
    QuickModeBetServerObject placed =
        wire::ReadField(reply.json, "bet", wire::Nested<QuickModeBetServerObject>);
    if (cb) {
        cb(std::move(placed), ErrorOf(reply.json));
    }
}

engine::Routine QuickModeServer::RequestGetNotifications(std::string userID,
                                                         std::string servicePath,
                                                         BetListCallback cb) {
    // The query asks for unclaimed entries only. They are read as ordinary bets, and their
    // notificationID is what makes the card treat them as resolved.
    return RequestBetList(
        servicePath + "/notifications/" + PercentEncode(userID) + "?claimed=false", "notifications",
        {"Error while getting notifications:\n",
         "Error while parsing RequestGetNotifications request ",
         "Error while parsing RequestGetNotifications from jsonObject the reply "
         "has no notifications"},
        std::move(cb));
}

engine::Routine QuickModeServer::RequestClaimNotifications(std::string userID,
                                                           std::string servicePath,
                                                           ClaimCallback cb) {
    // The path names the player and no single notification, and the callback gets no data, just
    // the outcome.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        Get(servicePath + "/notifications/" + PercentEncode(userID) + "/claim"), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while RequestClaimNotifications:\n" + reply.message);
        if (cb) {
            // Even an empty message makes a filled optional here, so callers must test whether
            // there is an error, not whether its text is empty.
            cb(reply.message);
        }
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(reply.message);
        if (cb) {
            cb(SomethingWrong());
        }
    } else if (cb) {
        cb(ErrorOf(reply.json));
    }
}

}  // namespace skyvane
