// The shop service on the scripted transport: its paths and buy bodies, one idempotency key over
// a buy's retries, and what the caller hears after a failure or an unreadable body.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountTestFixture.h"
#include "economy/ShopService.h"
#include "engine/log/Log.h"

namespace {

using account_testing::AccountTest;
using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using namespace skyvane;
using Code = BuyBundleErrorCode;

// Handed to the service as its base address, so the URLs expected below are this string plus a
// path.
const std::string kShop = kBackend + "/skyvane/shop";

// Only the id is filled in, because the id is the one thing the buy body takes from the bundle
// besides its fixed quantity of "1".
ShopItemBundle Bundle(const std::string& id) {
    ShopItemBundle bundle;
    bundle.item_id = id;
    return bundle;
}

ShopSoftCurrencyBundle Soft(const std::string& id) {
    ShopSoftCurrencyBundle bundle;
    bundle.bundleID = id;
    return bundle;
}

class ShopServiceTest : public AccountTest {
protected:
    // Starts the routine and then moves the engine's clock in steps of 0.125 s, so a callback is
    // heard inside this call and the expectations can follow directly. A routine that needs more
    // time than given is simply not finished on return, which is why the tests with failures or
    // retries pass 3 or 6 seconds.
    void Run(engine::Routine routine, double seconds = 1.0) {
        Host().StartRoutine(std::move(routine));
        engine.StepSeconds(seconds, 0.125);
    }
};

TEST_F(ShopServiceTest, TheThreeReadsAreGetsOfTheirPathsWithoutTheUserId) {
    transport.On(HttpMethod::Get, kShop + "/item-bundles",
                 FakeAnswer::Text(200, R"({"itemBundles": []})"));
    transport.On(HttpMethod::Get, kShop + "/soft-currency-bundles",
                 FakeAnswer::Text(200, R"({"bundles": [{}, {}]})"));
    transport.On(HttpMethod::Get, kShop + "/items", FakeAnswer::Text(200, "{}"));
    std::optional<ShopItemBundlesResponse> bundles;
    std::optional<ShopSoftCurrencyBundlesResponse> soft;
    std::optional<std::vector<ShopItem>> items;
    int itemCalls = 0;
    Run(ShopService::RequestGetShopItemBundles(kShop, [&](auto answer) { bundles = answer; }));
    Run(ShopService::RequestGetShopSoftCurrencyBundles(kShop, [&](auto answer) { soft = answer; }));
    // The id holds a slash on purpose: if it were put into the path, the URL compared below could
    // not be exactly "/items".
    Run(ShopService::RequestGetShopItems("u/1", kShop, [&](auto list, auto code) {
        ++itemCalls;
        items = list;
        EXPECT_EQ(code, ShopItemsResponse::ErrorCode::None);
    }));
    // An ASSERT, since the code below indexes the third request and must not run when fewer were
    // sent.
    ASSERT_EQ(transport.requests().size(), 3u);
    for (const engine::RecordedRequest& sent : transport.requests()) {
        EXPECT_EQ(sent.method, HttpMethod::Get);
        EXPECT_TRUE(sent.body.empty());
    }
    EXPECT_EQ(transport.requests()[2].url, kShop + "/items");
    ASSERT_TRUE(bundles && bundles->itemBundle);
    EXPECT_TRUE(bundles->itemBundle->empty());
    ASSERT_TRUE(soft && soft->itemBundle);
    // Two empty objects still count as two bundles: entries without any fields are kept and not
    // dropped.
    EXPECT_EQ(soft->itemBundle->size(), 2u);
    EXPECT_EQ(itemCalls, 1);
    ASSERT_TRUE(items) << "an answer without items gives an empty list";
    EXPECT_TRUE(items->empty());
}

TEST_F(ShopServiceTest, AFailedReadCallsNothingAndAnUnreadableOneCallsBackOnceWithNothing) {
    // One answer is given to both reads. calls is how often each callback must run, and errorLine
    // is the start of an error line that must be in the log.
    struct Case {
        const char* name;
        FakeAnswer answer;
        int calls;
        std::string errorLine;
    };
    const Case cases[] = {
        {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect), 0,
         "Error while getting shop item bundles data from server: "},
        {"a 502 without an error text", FakeAnswer::Text(502, "<html>"), 0,
         "Error while getting shop item bundles data from server: HTTP 502 Bad Gateway"},
        {"a body that is no JSON", FakeAnswer::Text(200, "{\"itemBundles\": ["), 1,
         "Exception while trying to deserialize response: the body is not valid JSON"},
    };
    for (const Case& c : cases) {
        // The script is emptied before each case so that no answer of the case before can match.
        transport.ClearScript();
        // The wildcard covers both the item bundles and the items path, so one line scripts both
        // reads.
        transport.On(HttpMethod::Get, kShop + "/*", c.answer);
        engine::LogCapture log;
        int bundleCalls = 0;
        int itemCalls = 0;
        Run(ShopService::RequestGetShopItemBundles(kShop,
                                                   [&](auto answer) {
                                                       ++bundleCalls;
                                                       EXPECT_FALSE(answer);
                                                   }),
            6.0);
        Run(ShopService::RequestGetShopItems(
                "u1", kShop,
                [&](auto list, auto code) {
                    ++itemCalls;
                    EXPECT_FALSE(list);
                    // Reached only in the unreadable case. An absent list comes with UnknownError,
                    // whereas the readable "{}" in the test above gives an empty list with None.
                    EXPECT_EQ(code, ShopItemsResponse::ErrorCode::UnknownError);
                }),
            6.0);
        EXPECT_EQ(bundleCalls, c.calls) << c.name;
        EXPECT_EQ(itemCalls, c.calls) << c.name;
        // The log holds the lines of both reads and one match is enough. The match also shows that
        // a read came to its end, since zero calls alone would be true of a routine that is still
        // waiting.
        bool logged = false;
        for (const engine::LogLine& line : log.Lines()) {
            // Only the start is compared, because a lost connection has further text after the
            // colon that this test leaves open.
            logged =
                logged || (line.level == LogLevel::Error && line.text.starts_with(c.errorLine));
        }
        EXPECT_TRUE(logged) << c.name;
    }
}

TEST_F(ShopServiceTest, TheBuyBodiesAreOneLineInTheirKeyOrderWithTheQuantityAsText) {
    transport.On(HttpMethod::Post, kShop + "/item-bundles/buy", FakeAnswer::Text(200, "{}"));
    transport.On(HttpMethod::Post, kShop + "/soft-currency-bundles/buy",
                 FakeAnswer::Text(200, "{}"));
    // The callback is left empty, as only the request that goes out matters here.
    Run(ShopService::BuyItemBundleRequestToServer("u1", Bundle("itemBundle_small"), kShop, {}));
    Run(ShopService::BuySoftCurrencyBundleRequestToServer("u1", Soft("cash_1"), kShop, {}));
    ASSERT_EQ(transport.requests().size(), 2u);
    EXPECT_EQ(transport.requests()[0].method, HttpMethod::Post);
    EXPECT_EQ(transport.requests()[0].url, kShop + "/item-bundles/buy");
    // The body is compared as text and not as parsed JSON, because parsing would hide a changed
    // key order or added spaces. The quantity is the string "1", not a number.
    EXPECT_EQ(transport.requests()[0].text(),
              R"({"buyer":{"user_id":"u1"},"itemBundles":[{"itemBundleID":"itemBundle_small",)"
              R"("quantity":"1"}]})");
    EXPECT_EQ(transport.requests()[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(transport.requests()[1].url, kShop + "/soft-currency-bundles/buy");
    EXPECT_EQ(transport.requests()[1].text(),
              R"({"buyer":{"user_id":"u1"},"softCurrencyBundles":[{"softCurrencyBundleID":)"
              R"("cash_1","quantity":"1"}]})");
}

TEST_F(ShopServiceTest, ABuyWhoseFirstAnswerIsLostIsRepeatedWithTheSameKeyAndAnsweredOnce) {
    // The answers are used in order: the first attempt times out and the second gets the bought
    // bundle, which is what makes exactly two requests.
    transport.On(HttpMethod::Post, kShop + "/item-bundles/buy",
                 std::vector<FakeAnswer>{
                     FakeAnswer::Failure(engine::NetworkError::Timeout),
                     FakeAnswer::Text(200, R"({"itemBundlesBought":[{"itemBundleID":"b1"}]})")});
    // A list rather than a single optional, so that a callback run once per attempt would show up
    // as two entries.
    std::vector<std::optional<BuyItemBundleResponse>> answers;
    Run(ShopService::BuyItemBundleRequestToServer("u1", Bundle("b1"), kShop,
                                                  [&](auto answer) { answers.push_back(answer); }),
        3.0);
    ASSERT_EQ(transport.requests().size(), 2u);
    std::optional<std::string> first = transport.requests()[0].Header("Idempotency-Key");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 32u);
    // The same key lets the backend recognise the second request as the same purchase. With a
    // fresh key for each attempt, a buy that went through but whose answer was lost could be
    // charged twice.
    EXPECT_EQ(transport.requests()[1].Header("Idempotency-Key"), first);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_TRUE(answers[0]->IsSuccess());

    // Cleared so that the first recorded request below belongs to the new purchase. The bundle and
    // the user stay the same, so the key cannot be derived from those two alone.
    transport.ClearRequests();
    Run(ShopService::BuyItemBundleRequestToServer("u1", Bundle("b1"), kShop, {}), 3.0);
    ASSERT_EQ(transport.requests().size(), 1u);
    EXPECT_NE(transport.requests()[0].Header("Idempotency-Key"), first)
        << "another purchase is another key";
}

TEST_F(ShopServiceTest, AFailedBuyGivesTheWrongDataAnswerAndAnUnreadableOneNothing) {
    // When answered is false the callback still runs, but with an empty optional, and code and
    // error are not looked at.
    struct Case {
        const char* name;
        FakeAnswer answer;
        bool answered;
        Code code;
        std::optional<std::string> error;
    };
    // An empty error text is treated like a lost connection: NoJson with the general message. A
    // text that is present decides the code and is passed on unchanged, so "NOTENOUGHCASH" gives
    // NotEnoughCash and stays as the error.
    const Case cases[] = {
        {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect), true,
         Code::NoJson, "Wrong data from server, please try again!"},
        {"a 400 without an error text", FakeAnswer::Text(400, R"({"error": ""})"), true,
         Code::NoJson, "Wrong data from server, please try again!"},
        {"a 400 with an error text", FakeAnswer::Text(400, R"({"error": "NOTENOUGHCASH"})"), true,
         Code::NotEnoughCash, "NOTENOUGHCASH"},
        {"a body that is no JSON", FakeAnswer::Text(200, "oops"), false, Code::None, std::nullopt},
    };
    for (const Case& c : cases) {
        transport.ClearScript();
        transport.On(HttpMethod::Post, kShop + "/soft-currency-bundles/buy", c.answer);
        int calls = 0;
        std::optional<BuySoftCurrencyBundleResponse> answer;
        Run(ShopService::BuySoftCurrencyBundleRequestToServer("u1", Soft("cash_1"), kShop,
                                                              [&](auto a) {
                                                                  ++calls;
                                                                  answer = a;
                                                              }),
            6.0);
        // A buy calls back exactly once in each of these cases, even for a lost connection, where
        // the reads above stay silent. A caller waiting on a buy can rely on hearing of its end.
        EXPECT_EQ(calls, 1) << c.name;
        // This stops the test on a mismatch. Past it, the unreadable case has no answer to look
        // into, hence the check before the fields.
        ASSERT_EQ(answer.has_value(), c.answered) << c.name;
        if (answer) {
            EXPECT_TRUE(answer->isError) << c.name;
            EXPECT_EQ(answer->errorCode, c.code) << c.name;
            EXPECT_EQ(answer->error, c.error) << c.name;
        }
    }
}

TEST_F(ShopServiceTest, ARefusedBuyIsLoggedAsAWarningWithItsText) {
    // The refusal comes with status 200, so it is the error text in the body that marks it, not
    // the HTTP status.
    transport.On(HttpMethod::Post, kShop + "/item-bundles/buy",
                 FakeAnswer::Text(200, R"({"error":"NOTENOUGHCASH"})"));
    engine::LogCapture log;
    Run(ShopService::BuyItemBundleRequestToServer("u1", Bundle("b1"), kShop, {}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "error received after buying item: NOTENOUGHCASH, "));
    // The body is logged as received at info level as well, next to the warning about the refusal.
    EXPECT_TRUE(log.Has(LogLevel::Info, R"(BuyItemBundleResponse {"error":"NOTENOUGHCASH"})"));
}

}  // namespace
