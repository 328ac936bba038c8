/*
 * Sends the wager-limit requests and hands each answer to its callback as a shared, read-only
 * record. Every request builds a path and awaits Read, which fills a local ServiceReply and logs
 * what went wrong; Built then turns that reply into a record or null. The three detail requests
 * stay silent on a failed reply, while the buy goes by networkFailure instead, so that a refusal
 * by status still reaches its callback.
 */
#include "economy/WagerLimitService.h"

#include <optional>

#include "core/json/Tree.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::Routine;

namespace {

// Sends a GET with linear retries; on a failure logs `failure` and gives a failed reply, on a
// body that is not JSON logs that and gives an unreadable one.
Routine Read(std::string url, const char* failure, ServiceReply& reply,
             ErrorStatus errorStatus = ErrorStatus::IsRead) {
    co_await SendLinearForReply(
        CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt), reply,
        errorStatus);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error(failure + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(std::string("Exception while trying to deserialize response: ") +
                   wire::kNotJsonMessage);
    }
}

// Makes a record only from a reply that was read; other kinds give null. The pointer is to const,
// so holders can share one record without changing it under each other.
template <typename Record>
std::shared_ptr<const Record> Built(const ServiceReply& reply) {
    return reply.kind == ServiceReply::Kind::Read ? std::make_shared<const Record>(&reply.json)
                                                  : nullptr;
}

constexpr const char* kDetailsFailure = "Error while getting wager limit level details: ";

}  // namespace

// The separator depends on whether the premium part came first: (true, 3) gives
// "?premium=true&buyMultiple=3", (false, 3) gives "?buyMultiple=3" and (false, 0) gives an empty
// string. A count below 1 is left out.
std::string WagerLimitService::BuyQuery(bool isPremium, int levelsToAdd) {
    std::string query;
    if (isPremium) {
        query = "?premium=true";
    }
    if (levelsToAdd >= 1) {
        query += (isPremium ? "&buyMultiple=" : "?buyMultiple=") + std::to_string(levelsToAdd);
    }
    return query;
}

Routine WagerLimitService::RequestWagerLimitDetails(
    std::int64_t levelToGetDetailsFor, std::string servicePath,
    std::function<void(WagerLimitDetailsPtr)> callback) {
    ServiceReply reply;
    co_await Read(servicePath + "/upgrade-level/" + std::to_string(levelToGetDetailsFor),
                  kDetailsFailure, reply);
    if (reply.kind != ServiceReply::Kind::Failed && callback) {
        callback(Built<WagerLimitDetails>(reply));
    }
}

Routine WagerLimitService::RequestUpgradesInTierDetails(
    std::int64_t tierToGetDetailsFor, std::string servicePath,
    std::function<void(WagerUpgradesPtr)> callback) {
    ServiceReply reply;
    co_await Read(servicePath + "/upgrades-in-tier/" + std::to_string(tierToGetDetailsFor),
                  kDetailsFailure, reply);
    if (reply.kind != ServiceReply::Kind::Failed && callback) {
        // An answer without the list still arrives as a non-null record whose wagerUpgrades is
        // absent, so the callback has to check both.
        callback(Built<WagerUpgrades>(reply));
    }
}

// The user id is one segment of the path, so it is percent-encoded: a raw "/" would split the
// path, and a raw "?" would begin the query ahead of the one from BuyQuery.
Routine WagerLimitService::RequestWagerLimitUpgrade(
    std::string user_id, std::string servicePath, bool isPremium, int levelsToAdd,
    std::function<void(WagerLimitUpgradeTransactionResponsePtr)> callback) {
    ServiceReply reply;
    // A buy answered with an error status bought nothing, whatever its body says: the caller
    // hears of it as of an unreadable answer. Only a lost answer goes unreported.
    co_await Read(servicePath + "/buy-wager-upgrade/" + engine::PercentEncode(user_id) +
                      BuyQuery(isPremium, levelsToAdd),
                  "Error while buying wager limit level upgrade: ", reply, ErrorStatus::Fails);
    // Testing the kind here would also swallow answers with an error status. Those pass on to
    // Built, which gives null because their kind is not Read.
    if (reply.networkFailure || !callback) {
        co_return;
    }
    callback(Built<WagerLimitUpgradeTransactionResponse>(reply));
}

Routine WagerLimitService::RequestWagerLimitUpgradeDetails(
    std::int64_t currentWagerLimit, std::string servicePath,
    std::function<void(WagerLimitNextLevelPtr)> callback) {
    ServiceReply reply;
    co_await Read(servicePath + "/upgrade-level/" + std::to_string(currentWagerLimit),
                  "Error while getting wager limit level upgrade details: ", reply);
    if (reply.kind != ServiceReply::Kind::Failed && callback) {
        callback(Built<WagerLimitNextLevel>(reply));
    }
}

}  // namespace skyvane
