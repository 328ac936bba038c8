#include "economy/WagerLimitService.h"

#include <optional>

#include "account/RecordJson.h"
#include "account/ServiceAnswer.h"
#include "core/requests/CustomRequest.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::Routine;

namespace {

// Sends a GET with linear retries; on a network failure logs `failure` and gives nothing,
// on a body that is not JSON logs that and gives a null tree.
Routine Read(std::string url, const char* failure, TreeReading& reading) {
    CustomRequest request(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
    ServiceAnswer answer;
    ServiceAnswer* target = &answer;
    Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ServiceAnswer::From(finished);
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
    reading = ReadTree(answer);
    if (reading.failed) {
        Log::Error(failure + answer.errorText);
    } else if (!reading.tree) {
        Log::Error(std::string("Exception while trying to deserialize response: ") +
                   record::kNotJsonMessage);
    }
}

template <typename Record>
std::shared_ptr<const Record> Built(const TreeReading& reading) {
    return reading.tree ? std::make_shared<const Record>(&*reading.tree) : nullptr;
}

constexpr const char* kDetailsFailure = "Error while getting wager limit level details: ";

}  // namespace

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
    TreeReading reading;
    co_await Read(servicePath + "/upgrade-level/" + std::to_string(levelToGetDetailsFor),
                  kDetailsFailure, reading);
    if (!reading.failed && callback) {
        callback(Built<WagerLimitDetails>(reading));
    }
}

Routine WagerLimitService::RequestUpgradesInTierDetails(
    std::int64_t tierToGetDetailsFor, std::string servicePath,
    std::function<void(WagerUpgradesPtr)> callback) {
    TreeReading reading;
    co_await Read(servicePath + "/upgrades-in-tier/" + std::to_string(tierToGetDetailsFor),
                  kDetailsFailure, reading);
    if (!reading.failed && callback) {
        callback(Built<WagerUpgrades>(reading));
    }
}

Routine WagerLimitService::RequestWagerLimitUpgrade(
    std::string user_id, std::string servicePath, bool isPremium, int levelsToAdd,
    std::function<void(WagerLimitUpgradeTransactionResponsePtr)> callback) {
    TreeReading reading;
    co_await Read(servicePath + "/buy-wager-upgrade/" + engine::PercentEncode(user_id) +
                      BuyQuery(isPremium, levelsToAdd),
                  "Error while buying wager limit level upgrade: ", reading);
    if (!reading.failed && callback) {
        callback(Built<WagerLimitUpgradeTransactionResponse>(reading));
    }
}

Routine WagerLimitService::RequestWagerLimitUpgradeDetails(
    std::int64_t currentWagerLimit, std::string servicePath,
    std::function<void(WagerLimitNextLevelPtr)> callback) {
    TreeReading reading;
    co_await Read(servicePath + "/upgrade-level/" + std::to_string(currentWagerLimit),
                  "Error while getting wager limit level upgrade details: ", reading);
    if (!reading.failed && callback) {
        callback(Built<WagerLimitNextLevel>(reading));
    }
}

}  // namespace skyvane
