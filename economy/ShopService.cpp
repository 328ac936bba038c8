/*
 * Turns the shop's reads and buys into HTTP requests and hands the answers to callbacks as
 * records. The public routines only choose path, log text and body; bundle reads and buys then run
 * through one template each, while the item catalog handles its reply itself because its callback
 * takes a list and an error code. Each request has its own ServiceReply, filled by the awaited
 * send, and its kind (Failed, Unreadable or Read) decides what is logged and what the callback
 * receives. No state is kept between calls.
 */
#include "economy/ShopService.h"

#include <utility>

#include "core/json/Tree.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

using Method = CustomRequest::REQUEST_METHOD;

constexpr const char* kUnreadable = "Exception while trying to deserialize response: ";

// Reads with the services' retries into the reply; logs a failure with its text, or a body that
// is no JSON.
engine::Routine Read(std::string url, std::string failureLog, ServiceReply& reply) {
    // The answer is written through a reference into the caller's reply, so the caller has to
    // await this routine before it looks at the kind and has to keep the reply alive until then.
    engine::Routine send =
        SendLinearForReply(CustomRequest(std::move(url), Method::GET, std::nullopt), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        // The message is appended directly, so each failureLog has to end with its own separator.
        engine::Log::Error(failureLog + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error(std::string(kUnreadable) + wire::kNotJsonMessage);
    }
}

// One bundle read: nothing after a failure, none for an unreadable body, else the record.
template <typename T>
engine::Routine ReadBundles(std::string url, std::string failureLog, ShopService::Callback<T> cb) {
    // Declared before the routine that writes to it, so that it is destroyed after it.
    ServiceReply reply;
    engine::Routine read = Read(std::move(url), std::move(failureLog), reply);
    co_await std::move(read);
    if (reply.kind == ServiceReply::Kind::Failed || !cb) {
        co_return;
    }
    // An unreadable body also reaches this line and gives an empty optional, which the caller can
    // tell from a record whose fields are merely missing.
    cb(reply.kind == ServiceReply::Kind::Read ? std::optional<T>(T(&reply.json)) : std::nullopt);
}

// One buy: the NoJson answer after a failure, none for an unreadable body, else the record.
template <typename T>
engine::Routine Buy(std::string url, nlohmann::ordered_json body, ShopService::Callback<T> cb) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(std::move(url), Method::POST, JsonRequestBody(body)), reply);
    co_await std::move(send);
    // Stays empty unless a case below fills it. The callback can thus tell an unreadable body (no
    // value) from a failed send (a record built from no tree).
    std::optional<T> answer;
    switch (reply.kind) {
        case ServiceReply::Kind::Failed:
            engine::Log::Error("Error while buying shop bundle: " + reply.message);
            answer = T(nullptr);
            break;
        case ServiceReply::Kind::Unreadable:
            engine::Log::Error(std::string(kUnreadable) + wire::kNotJsonMessage);
            break;
        case ServiceReply::Kind::Read:
            answer = T(&reply.json);
            // An answer that arrived can itself report an error. It is only logged here and the
            // record is passed on unchanged, so the callback has to check isError.
            if (answer->isError) {
                engine::Log::Warning(
                    "error received after buying item: " + answer->error.value_or("") + ", ");
            }
            break;
    }
    // Unlike in ReadBundles, a failure gets here too, so a caller waiting on a buy hears of each
    // of the three outcomes.
    if (cb) {
        cb(std::move(answer));
    }
}

// Builds the body shared by both buys, which differ only in the two keys. User "u1" with
// "itemBundles", "itemBundleID" and id "b7" gives
// {"buyer":{"user_id":"u1"},"itemBundles":[{"itemBundleID":"b7","quantity":"1"}]}. An ordered_json
// keeps insertion order, so the order of the assignments is the order of the keys in the text.
nlohmann::ordered_json BuyBody(const std::string& userid, const char* listKey, const char* idKey,
                               const std::optional<std::string>& bundleId) {
    nlohmann::ordered_json buyer = nlohmann::ordered_json::object();
    buyer["user_id"] = userid;
    nlohmann::ordered_json bundle = nlohmann::ordered_json::object();
    // An absent id is sent as JSON null, so the key is present in either case.
    bundle[idKey] = bundleId ? nlohmann::ordered_json(*bundleId) : nullptr;
    // The backend takes the quantity as a text.
    bundle["quantity"] = "1";
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["buyer"] = std::move(buyer);
    // The explicit array() fixes the type; from a bare braced list the library would deduce array
    // or object by looking at the contents.
    body[listKey] = nlohmann::ordered_json::array({std::move(bundle)});
    return body;
}

}  // namespace

nlohmann::ordered_json ShopService::BuyItemBundleBody(const std::string& userid,
                                                      const ShopItemBundle& bundle) {
    return BuyBody(userid, "itemBundles", "itemBundleID", bundle.item_id);
}

nlohmann::ordered_json ShopService::BuySoftCurrencyBundleBody(
    const std::string& userid, const ShopSoftCurrencyBundle& bundle) {
    return BuyBody(userid, "softCurrencyBundles", "softCurrencyBundleID", bundle.bundleID);
}

engine::Routine ShopService::RequestGetShopItemBundles(std::string servicePath,
                                                       Callback<ShopItemBundlesResponse> cb) {
    engine::Routine read = ReadBundles<ShopItemBundlesResponse>(
        servicePath + "/item-bundles",
        "Error while getting shop item bundles data from server: ", std::move(cb));
    co_await std::move(read);
}

engine::Routine ShopService::RequestGetShopSoftCurrencyBundles(
    std::string servicePath, Callback<ShopSoftCurrencyBundlesResponse> cb) {
    engine::Routine read = ReadBundles<ShopSoftCurrencyBundlesResponse>(
        servicePath + "/soft-currency-bundles",
        "Error while getting shop soft currency bundles data from server: ", std::move(cb));
    co_await std::move(read);
}

engine::Routine ShopService::RequestGetShopItems(std::string /*userid*/, std::string servicePath,
                                                 ItemsCallback cb) {
    ServiceReply reply;
    engine::Routine read =
        Read(servicePath + "/items", "Error while getting shop items data from server: ", reply);
    co_await std::move(read);
    if (reply.kind == ServiceReply::Kind::Failed || !cb) {
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        // The absent list marks an answer that could not be read, as opposed to a shop with
        // nothing in it, which arrives as an empty list.
        cb(std::nullopt, ShopItemsResponse::ErrorCode::UnknownError);
        co_return;
    }
    ShopItemsResponse response(&reply.json);
    // Moving the list out leaves errorCode untouched, so the order in which the two arguments are
    // evaluated does not matter.
    cb(std::move(response.items).value_or(std::vector<ShopItem>{}), response.errorCode);
}

engine::Routine ShopService::BuyItemBundleRequestToServer(std::string userid,
                                                          ShopItemBundle itemBundleToBuy,
                                                          std::string servicePath,
                                                          Callback<BuyItemBundleResponse> cb) {
    // The body is built as the inner routine is created and holds its own copies of the user and
    // bundle ids.
    engine::Routine buy =
        Buy<BuyItemBundleResponse>(servicePath + "/item-bundles/buy",
                                   BuyItemBundleBody(userid, itemBundleToBuy), std::move(cb));
    co_await std::move(buy);
}

engine::Routine ShopService::BuySoftCurrencyBundleRequestToServer(
    std::string userid, ShopSoftCurrencyBundle itemBundleToBuy, std::string servicePath,
    Callback<BuySoftCurrencyBundleResponse> cb) {
    engine::Routine buy = Buy<BuySoftCurrencyBundleResponse>(
        servicePath + "/soft-currency-bundles/buy",
        BuySoftCurrencyBundleBody(userid, itemBundleToBuy), std::move(cb));
    co_await std::move(buy);
}

}  // namespace skyvane
