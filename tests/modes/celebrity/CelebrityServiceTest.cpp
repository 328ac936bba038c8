// The celebrity requests on the scripted transport and the manual clock: the addresses and
// bodies that go out, what each failure logs, and the one callback of every request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bets/BetsFixture.h"
#include "core/requests/RequestFixtures.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"
#include "modes/celebrity/CelebrityService.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using engine::NetworkError;
using skyvane::CelebrityService;
using Outcome = CelebrityService::ReplyOutcome;

// Handed to each request as its base address and used again in the scripted ones, so both sides
// agree. The fake transport answers, so no server has to listen there.
const std::string kBase = "http://127.0.0.1:8080/skyvane";

// Runs the service's request routines without any screen or real manager. A test scripts a reply,
// starts the routine on the owner, steps the clock with Run and then looks at the requests sent,
// the callback's arguments and the log. Callbacks are collected in lists or counted, so a second
// call would show up as a failure.
class CelebrityServiceTest : public ::testing::Test {
protected:
    CelebrityServiceTest() {
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
    }
    // The two current objects are global while the fakes are members. This body runs before the
    // members are destroyed, so the globals are cleared while the fakes still exist.
    ~CelebrityServiceTest() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
    }

    std::vector<std::string> Errors() const { return test::LinesOf(log, LogLevel::Error); }
    // Thirty seconds of game time leave room for a request that is tried seven times with pauses
    // in between. Without the steps a routine would not get past its waits.
    void Run() { engine.StepSeconds(30.0, 0.125); }

    // The engine is declared first because members are built in this order: the owner at the end
    // needs a running engine to create its game object. It is also destroyed last, after whatever
    // was built on it.
    engine::Engine engine;
    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
    test::FakeRequestContext context;
    engine::LogCapture log;
    test::RequestOwner& owner =
        engine::GameObject::Create("CelebrityManager").AddComponent<test::RequestOwner>();
};

TEST_F(CelebrityServiceTest, TheClosestCelebrityIsAskedByStationAndHandedOverOnce) {
    transport.On(HttpMethod::Get, kBase + "/celebrities/celebrity/closest-to/3191281",
                 FakeAnswer::Text(200, R"({"celebrities": [
                     {"celebrityID": "ramona", "name": "Ramona Vale", "locationID": 3191281}]})"));
    std::vector<std::optional<skyvane::CelebritiesServerObject>> calls;
    owner.StartRoutine(CelebrityService::RequestGetCelebrityForCurrentLocation(
        3191281, kBase, [&](auto reply) { calls.push_back(std::move(reply)); }));
    Run();
    ASSERT_EQ(transport.requests().size(), 1u);
    ASSERT_EQ(calls.size(), 1u);
    // There are two layers of nothing: the outer optional is empty when no reply could be read,
    // the inner one when the reply held no celebrity. The list in the reply is reduced to that
    // single celebrity.
    ASSERT_TRUE(calls[0] && calls[0]->celebrity);
    EXPECT_EQ(calls[0]->celebrity->celebrityID, "ramona");
}

TEST_F(CelebrityServiceTest, EachFailureLogsItsTextAndCallsBackOnceWithNothing) {
    // One row per kind of failure. An empty error marks the row whose reply arrives but cannot be
    // parsed, and this selects the check at the end of the loop. The attempts differ because the
    // refused connection is tried again, while a reply that did arrive, even a 404, is final.
    struct Case {
        const char* name;
        FakeAnswer answer;
        int attempts;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a refused connection after its seven attempts",
         FakeAnswer::Failure(NetworkError::CannotConnect), 7, "Cannot connect to destination host"},
        {"a 404 without an error text", FakeAnswer::Text(404, "not here"), 1, "HTTP 404 Not Found"},
        {"a body that is no JSON", FakeAnswer::Text(200, "{\"celebrities\": ["), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the script, the recorded requests and the log are
        // emptied. Otherwise the counts of 7, 1 and 1 would add up from row to row.
        transport.ClearScript();
        transport.ClearRequests();
        log.Clear();
        transport.On(HttpMethod::Get, kBase + "/celebrities/celebrity/closest-to/7", c.answer);
        int calls = 0;
        bool empty = false;
        owner.StartRoutine(
            CelebrityService::RequestGetCelebrityForCurrentLocation(7, kBase, [&](auto reply) {
                ++calls;
                empty = !reply.has_value();
            }));
        Run();
        EXPECT_EQ(static_cast<int>(transport.requests().size()), c.attempts);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(empty);
        ASSERT_EQ(Errors().size(), 1u);
        if (c.error.empty()) {
            // The rest of the line is the parser's own wording, so just the beginning is compared.
            // Searching backwards from position 0 gives 0 if the text starts with the prefix and
            // npos if it does not.
            EXPECT_EQ(Errors()[0].rfind("Exception while trying to deserialize response: ", 0), 0u)
                << Errors()[0];
        } else {
            EXPECT_EQ(Errors()[0],
                      "Error while getting nearest celebrity data from server: " + c.error);
        }
    }
}

// This callback also receives an outcome, which tells a reply that never came from one that could
// not be read; the optional is empty in both cases.
TEST_F(CelebrityServiceTest, ABetsReplyThatNeverCameStillCallsBackOnceWithNothing) {
    transport.On(HttpMethod::Get, kBase + "/celebrity-bets/bet/location/7",
                 FakeAnswer::Failure(NetworkError::CannotConnect));
    std::vector<Outcome> outcomes;
    owner.StartRoutine(CelebrityService::RequestGetCelebrityBetsByLocation(
        7, kBase, [&](auto reply, Outcome outcome) {
            EXPECT_FALSE(reply.has_value());
            outcomes.push_back(outcome);
        }));
    Run();
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::NetworkFailure});
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error while getting bets data from server: "
                                                 "Cannot connect to destination host"});
}

// One offer without its price spoils the whole reply, and no shortened list is handed over. The
// log names the offer by its place counted from zero, hence "multiplier 0" for the first.
TEST_F(CelebrityServiceTest, MultipliersWithAnIncompleteOfferAreUnreadable) {
    transport.On(HttpMethod::Get, kBase + "/celebrity-bets/wager-multipliers",
                 FakeAnswer::Text(200, R"({"error": "", "multipliers": [{"value": 2}]})"));
    std::vector<Outcome> outcomes;
    owner.StartRoutine(
        CelebrityService::RequestGetCelebrityMultipliers(kBase, [&](auto reply, Outcome outcome) {
            EXPECT_FALSE(reply.has_value());
            outcomes.push_back(outcome);
        }));
    Run();
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Unreadable});
    EXPECT_EQ(Errors(), std::vector<std::string>{"Exception while trying to deserialize response: "
                                                 "multiplier 0 has no \"hardCurrencyCost\""});
}

// The id "b/1?x=2" is chosen because it would break the address if it went in raw: the slash
// becomes %2F, the question mark %3F and the equals sign %3D. The body is compared as text, so the
// order of its keys and the absence of spaces matter as well.
TEST_F(CelebrityServiceTest, TheVoteGoesOutCompactToItsEncodedBetAndReadsTheReplysBet) {
    transport.On(HttpMethod::Post, kBase + "/celebrity-bets/bet/b%2F1%3Fx%3D2/participate",
                 FakeAnswer::Text(200, R"({"bet": {"betID": "b/1?x=2"}})"));
    std::vector<std::optional<skyvane::CelebrityBetObject>> calls;
    owner.StartRoutine(CelebrityService::RequestSendVoteToServer(
        skyvane::VoteDataObject("u1", 250, 1, 0), "b/1?x=2", kBase,
        [&](auto reply) { calls.push_back(std::move(reply)); }));
    Run();
    ASSERT_EQ(transport.requests().size(), 1u);
    EXPECT_EQ(transport.requests()[0].text(),
              R"({"userID":"u1","cashIn":250,"multiplier":1,"vote":0})");
    EXPECT_EQ(transport.requests()[0].Header("Content-Type"), "application/json");
    ASSERT_EQ(calls.size(), 1u);
    // The callback does receive a bet, but one without an id. Checking the outer optional alone
    // would therefore take this reply for a placed bet.
    ASSERT_TRUE(calls[0]);
    EXPECT_FALSE(calls[0]->betID.has_value()) << "the bet lacked its keys";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the bet's long warning";

    // An error reply without "bet" gives a bet without an id, which the screen takes as failure.
    transport.ClearScript();
    transport.On(HttpMethod::Post, kBase + "/celebrity-bets/bet/b2/participate",
                 FakeAnswer::Text(400, R"({"error": "NotEnoughCash"})"));
    owner.StartRoutine(CelebrityService::RequestSendVoteToServer(
        skyvane::VoteDataObject("u1", 250, 1, 0), "b2", kBase,
        [&](auto reply) { calls.push_back(std::move(reply)); }));
    Run();
    // The list still holds the first reply, so the second request's single callback is entry 1.
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_TRUE(calls[1]);
    EXPECT_FALSE(calls[1]->betID.has_value());
}

// A vote reply that is not JSON is logged under a wording different from the one the other
// requests use, and the callback still comes once, with nothing.
TEST_F(CelebrityServiceTest, AnUnreadableVoteReplyLogsItsOwnText) {
    transport.On(HttpMethod::Post, kBase + "/celebrity-bets/bet/b1/participate",
                 FakeAnswer::Text(200, "<html>"));
    int calls = 0;
    owner.StartRoutine(CelebrityService::RequestSendVoteToServer(
        skyvane::VoteDataObject("u1", 250, 1, 0), "b1", kBase, [&](auto reply) {
            EXPECT_FALSE(reply.has_value());
            ++calls;
        }));
    Run();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("error while parsing bet placing response:", 0), 0u);
}

}  // namespace
