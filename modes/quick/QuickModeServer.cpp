#include "modes/quick/QuickModeServer.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/requests/JsonBody.h"
#include "engagement/JsonRecord.h"
#include "engagement/SideModeReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::PercentEncode;

namespace {

using Error = QuickModeServer::Error;
using BetList = QuickModeServer::BetList;

std::string SomethingWrong() {
    return LocalizationManager::GetLocalizedValue("info.something.wrong.try.again");
}

Error ErrorOf(const nlohmann::json& body) {
    Error error;
    AuxiliaryMethods::JSONObjectGetField(body, "error", error);
    return error;
}

CustomRequest Get(std::string url) {
    return CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

// The bets of the array under the key, in order; null or no array gives none.
BetList ReadBets(const nlohmann::json& list) {
    BetList bets;
    if (list.is_array()) {
        for (const nlohmann::json& element : list) {
            bets.emplace_back(element);
        }
    }
    return bets;
}

engine::Routine RequestRefill(std::string url, QuickModeServer::RefillCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(Get(std::move(url)), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting refill:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, reply.errorText);
        }
    } else if (!reply.Readable()) {
        Log::Error(reply.parseError);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
    } else if (cb) {
        cb(QuickModeRefillServerObject(reply.body), ErrorOf(reply.body));
    }
}

}  // namespace

engine::Routine QuickModeServer::RequestGetRoundDetails(std::string servicePath, RoundCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(Get(servicePath + "/round"), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting round details:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, reply.errorText);
        }
    } else if (!reply.Readable()) {
        Log::Error(reply.parseError);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
    } else if (cb) {
        cb(QuickModeRoundServerObject(reply.body), ErrorOf(reply.body));
    }
}

engine::Routine QuickModeServer::RequestGetBetsAvailable(std::string servicePath,
                                                         std::string userID,
                                                         std::string temperatureUnits,
                                                         std::string windSpeedUnits,
                                                         BetListCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(
        Get(servicePath + "/bets/" + PercentEncode(userID) + "/available?temperatureUnits=" +
            PercentEncode(temperatureUnits) + "&windSpeedUnits=" + PercentEncode(windSpeedUnits)),
        reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting Bets Available:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, reply.errorText);
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing GetBetsAvailable request " + reply.parseError);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    const nlohmann::json* list = FieldOf(reply.body, "availableBets");
    if (list == nullptr) {
        Log::Error(
            "Error while parsing availableBets from jsonObject the reply has no "
            "availableBets");
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    BetList bets = ReadBets(*list);
    if (cb) {
        cb(std::move(bets), ErrorOf(reply.body));
    }
}

engine::Routine QuickModeServer::RequestGetBetsActive(std::string userID, std::string servicePath,
                                                      ActiveBetsCallback cb) {
    SideModeReply reply;
    engine::Routine send =
        SendWithRetries(Get(servicePath + "/bets/" + PercentEncode(userID) + "/active"), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting Bets active:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, 0, reply.errorText);
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing GetBetsActive request " + reply.parseError);
        if (cb) {
            cb(std::nullopt, 0, SomethingWrong());
        }
        co_return;
    }
    if (!HasKey(reply.body, "activeBetsLimit")) {
        Log::Error("Error while parsing GetBetsActive request the reply has no activeBetsLimit");
        if (cb) {
            cb(std::nullopt, 0, SomethingWrong());
        }
        co_return;
    }
    std::int32_t limit = 0;
    AuxiliaryMethods::JSONObjectGetField(reply.body, "activeBetsLimit", limit);
    const nlohmann::json* list = FieldOf(reply.body, "activeBets");
    if (list == nullptr) {
        Log::Error("Error while parsing GetBetsActive request the reply has no activeBets");
        if (cb) {
            cb(std::nullopt, limit, SomethingWrong());
        }
        co_return;
    }
    BetList bets = ReadBets(*list);
    if (cb) {
        cb(std::move(bets), limit, ErrorOf(reply.body));
    }
}

engine::Routine QuickModeServer::RequestGetRefill(std::string userID, std::string servicePath,
                                                  RefillCallback cb) {
    return RequestRefill(servicePath + "/refill/" + PercentEncode(userID), std::move(cb));
}

engine::Routine QuickModeServer::RequestUpgradePlayerRefill(std::string userID,
                                                            std::string servicePath,
                                                            RefillCallback cb) {
    return RequestRefill(servicePath + "/refill/" + PercentEncode(userID) + "/upgrade",
                         std::move(cb));
}

engine::Routine QuickModeServer::RequestPlaceBet(std::string userID, std::string betID,
                                                 bool playerAgreed, std::string servicePath,
                                                 BetCallback cb) {
    nlohmann::ordered_json body;
    body["playerID"] = userID;
    body["playerAgreed"] = playerAgreed;
    SideModeReply reply;
    engine::Routine send =
        SendWithRetries(CustomRequest(servicePath + "/bets/place-template/" + PercentEncode(betID),
                                      CustomRequest::REQUEST_METHOD::POST, JsonRequestBody(body)),
                        reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while RequestPlaceBet:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, reply.errorText);
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing PlaceBet request " + reply.parseError);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    const nlohmann::json* bet = FieldOf(reply.body, "bet");
    QuickModeBetServerObject placed(bet != nullptr ? *bet : nlohmann::json());
    if (cb) {
        cb(std::move(placed), ErrorOf(reply.body));
    }
}

engine::Routine QuickModeServer::RequestGetNotifications(std::string userID,
                                                         std::string servicePath,
                                                         BetListCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(
        Get(servicePath + "/notifications/" + PercentEncode(userID) + "?claimed=false"), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting notifications:\n" + reply.errorText);
        if (cb) {
            cb(std::nullopt, reply.errorText);
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing RequestGetNotifications request " + reply.parseError);
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    const nlohmann::json* list = FieldOf(reply.body, "notifications");
    if (list == nullptr) {
        Log::Error(
            "Error while parsing RequestGetNotifications from jsonObject the reply has no "
            "notifications");
        if (cb) {
            cb(std::nullopt, SomethingWrong());
        }
        co_return;
    }
    BetList bets = ReadBets(*list);
    if (cb) {
        cb(std::move(bets), ErrorOf(reply.body));
    }
}

engine::Routine QuickModeServer::RequestClaimNotifications(std::string userID,
                                                           std::string servicePath,
                                                           ClaimCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(
        Get(servicePath + "/notifications/" + PercentEncode(userID) + "/claim"), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while RequestClaimNotifications:\n" + reply.errorText);
        if (cb) {
            cb(reply.errorText);
        }
    } else if (!reply.Readable()) {
        Log::Error(reply.parseError);
        if (cb) {
            cb(SomethingWrong());
        }
    } else if (cb) {
        cb(ErrorOf(reply.body));
    }
}

}  // namespace skyvane
