// The notifications manager on the manual clock and the scripted transport: the start-up fetch,
// the two schedulers, the list replies, the claim flow and the fix requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsFixture.h"
#include "core/settings/SettingsManager.h"
#include "results/NotificationsManager.h"
#include "results/ResolvedBetNotification.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using test::ResolvedJson;
using namespace skyvane;
using ClaimCode = ClaimNotificationServerResponse::ErrorCode;

// The address without its query. The manager appends ?convertWindSpeedToUnits=..., so the answers
// scripted under this string also serve requests that carry the query, and exact comparisons have
// to add it.
const std::string kList =
    "http://127.0.0.1:8080/skyvane/notifications/user-claimable-notifications/u1";

// Builds a list reply with one bet per id, in the given order. The celebrity entries are empty
// objects, because the tests compare only how many there are.
std::string ListBody(const std::vector<std::string>& ids, int celebrities = 0) {
    json bets = json::array();
    for (const std::string& id : ids) {
        bets.push_back(ResolvedJson(id));
    }
    json celebrityList = json::array();
    for (int i = 0; i < celebrities; ++i) {
        celebrityList.push_back(json::object());
    }
    return json{{"notifications", bets}, {"celebrityNotifications", celebrityList}}.dump();
}

// An entry without an id becomes "-", so it still takes its place in the comparison instead of
// dropping out of the list.
std::vector<std::string> Ids(const NotificationsManager::NotificationList& list) {
    std::vector<std::string> ids;
    for (const auto& n : list) {
        ids.push_back(n->NotificationID().value_or("-"));
    }
    return ids;
}

class NotificationsManagerTest : public test::BetsFixture {
protected:
    // Subscribes straight after the component is added and before any frame is run, so the events
    // of the start-up fetch are recorded too. Each call adds another pair of subscriptions, so a
    // test that wakes several managers has to clear them in between.
    NotificationsManager& Wake() {
        auto& made =
            engine::GameObject::Create("NotificationsManager").AddComponent<NotificationsManager>();
        subscriptions.push_back(made.OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& list) {
                events.push_back("bets " + std::to_string(list.size()));
                lastIds = Ids(list);
            }));
        subscriptions.push_back(made.OnCurrentCelebrityNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::CelebrityNotificationList& list) {
                events.push_back("celebrities " + std::to_string(list.size()));
            }));
        return made;
    }
    // rfind with position 0 can only match at the start of the address, so this is a prefix test:
    // a list request counts whatever wind unit its query carries, and claims or item requests do
    // not.
    int ListRequests() const {
        int count = 0;
        for (const std::string& url : SentUrls()) {
            count += url.rfind(kList, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Both manager events go into this one sequence, and some tests add their own callbacks to it,
    // so the order between them can be checked and not just their number.
    std::vector<std::string> events;
    std::vector<std::string> lastIds;
    // Declared after the two vectors that the handlers write to. Members are destroyed in reverse
    // order, so the subscriptions go before the vectors do.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(NotificationsManagerTest, TheListIsFetchedOnceAProfileExistsWithTheStoredWindUnit) {
    // One bet against two celebrities: with different sizes, a mix-up of the two lists would show
    // in the events.
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({"n1"}, 2)));
    NotificationsManager& manager = Wake();
    Run(2.0);
    EXPECT_TRUE(transport.requests().empty()) << "no profile yet";
    EXPECT_EQ(NotificationsManager::Instance(), &manager);

    // The manager is already awake and waiting here, so the sign-in alone has to set off the
    // fetch.
    SignIn();
    Run(1.0);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{kList + "?convertWindSpeedToUnits=unset"});
    EXPECT_EQ(events, (std::vector<std::string>{"bets 1", "celebrities 2"}));
    ASSERT_TRUE(manager.CurrentNotifications());
    EXPECT_EQ(Ids(*manager.CurrentNotifications()), std::vector<std::string>{"n1"});
    EXPECT_EQ(manager.CurrentCelebrityNotifications()->size(), 2u);

    // The same manager now sends "kph" where it sent "unset" before, so the stored setting is read
    // for each request and not once at wake-up. The value 3 is what yields "kph".
    engine::PlayerPrefs::SetInt(SettingsManager::windspeedPrefsName, 3);
    manager.GetCurrentNotifications();
    Run(0.5);
    EXPECT_EQ(SentUrls().back(), kList + "?convertWindSpeedToUnits=kph");
}

TEST_F(NotificationsManagerTest, AScheduledFetchFiresInTheFirstFrameAfterItsMomentAndOnlyOnce) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({})));
    NotificationsManager& manager = Wake();
    Run(1.0);
    ASSERT_EQ(ListRequests(), 1) << "the start-up fetch";
    // MinValue marks an idle scheduler. The start-up fetch does not go through this field, which
    // is still idle after it.
    EXPECT_EQ(manager.NextNotificationFetch.NextFetchTime, engine::DateTime::MinValue());
    Run(30.0);
    EXPECT_EQ(ListRequests(), 1) << "an idle scheduler never fires";

    engine::DateTime due = engine::DateTime::Now().AddSeconds(10);
    manager.NextNotificationFetch.Set(due);
    // The bound is inclusive: at exactly the due moment the field must still hold it, and the loop
    // ends only once the clock has moved past. The check sits before the step, so the frame that
    // fires is never tested for the old value.
    while (engine::DateTime::Now() <= due) {
        EXPECT_EQ(manager.NextNotificationFetch.NextFetchTime, due);
        Run(0.1);
    }
    // It fired in the first frame after the moment; the request goes out on the next one.
    EXPECT_EQ(manager.NextNotificationFetch.NextFetchTime, engine::DateTime::MinValue());
    EXPECT_EQ(ListRequests(), 1);
    Run(0.1);
    EXPECT_EQ(ListRequests(), 2);
    Run(30.0);
    EXPECT_EQ(ListRequests(), 2);

    // The celebrity scheduler requests the same list address, which is why its fetch raises the
    // shared count from 2 to 3.
    manager.NextCelebrityNotificationFetch.Set(engine::DateTime::Now().AddSeconds(-100));
    Run(0.1);
    EXPECT_EQ(manager.NextCelebrityNotificationFetch.NextFetchTime, engine::DateTime::MinValue());
    Run(0.1);
    EXPECT_EQ(ListRequests(), 3) << "a moment already past fires on the next frame";
}

TEST_F(NotificationsManagerTest, BothSchedulersDueInOneFrameSendTwoRequestsAndEachReplyRaisesBoth) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({"n1", "n2"}, 1)));
    NotificationsManager& manager = Wake();
    Run(1.0);
    // Drops the events and requests of the start-up fetch, so that what follows comes from the two
    // schedulers alone.
    events.clear();
    transport.ClearRequests();

    manager.NextNotificationFetch.Set(engine::DateTime::Now());
    manager.NextCelebrityNotificationFetch.Set(engine::DateTime::Now());
    Run(0.2);
    ASSERT_EQ(transport.requests().size(), 2u);
    // Equal send times show that the two fetches are neither merged nor queued behind each other.
    // Two replies with two events each then give the four entries below.
    EXPECT_EQ(transport.requests()[0].sentAt, transport.requests()[1].sentAt);
    Run(1.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"bets 2", "celebrities 1", "bets 2", "celebrities 1"}));
}

// The due moment is used up even though no request could be sent, so a scheduled fetch is not held
// back until somebody signs in.
TEST_F(NotificationsManagerTest, AFetchDueWithoutAProfileSendsNothingAndIsStillReset) {
    NotificationsManager& manager = Wake();
    manager.NextNotificationFetch.Set(engine::DateTime::Now());
    Run(1.0);
    EXPECT_TRUE(transport.requests().empty());
    EXPECT_EQ(manager.NextNotificationFetch.NextFetchTime, engine::DateTime::MinValue());

    // No frame is run between the call and the check, so the callback has to come from inside
    // GetCurrentNotifications itself.
    bool called = false;
    manager.GetCurrentNotifications([&](const auto& list) {
        called = true;
        // No list at all, unlike a failed request, which hands over a list that exists but is
        // empty. Callers can tell "not asked" from "asked and got nothing".
        EXPECT_FALSE(list);
    });
    EXPECT_TRUE(called) << "at once";
}

TEST_F(NotificationsManagerTest, AFailedOrUnreadableListEmptiesBothCachesAndRaisesBothEvents) {
    // A null warning or error means that the case does not check that log level.
    struct Case {
        const char* name;
        FakeAnswer answer;
        const char* warning;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect),
              "Error while getting notifications for user: Cannot connect to destination host",
              nullptr},
             {"a 500 without an error text", FakeAnswer::Text(500, "<html>oops</html>"),
              "Error while getting notifications for user: HTTP 500 Internal Server Error",
              nullptr},
             {"a body that is no JSON", FakeAnswer::Text(200, "{\"notifications\": ["), nullptr,
              "Error while parsing notifications microservice request's response:\n"},
         }) {
        SCOPED_TRACE(c.name);
        // Each pass signs in, clears the script and wakes a manager of its own, so no answer or
        // cache is carried over from the case before.
        SignIn();
        transport.ClearScript();
        // The cache is filled first, with one entry of each kind, because emptying it could not be
        // seen otherwise.
        transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({"n1"}, 1)));
        NotificationsManager& manager = Wake();
        Run(1.0);
        ASSERT_EQ(manager.CurrentNotifications()->size(), 1u);
        events.clear();
        log.Clear();
        // Scripted after the start-up fetch has been answered, this reply takes the place of the
        // good one for the same address.
        transport.On(HttpMethod::Get, kList, c.answer);
        int calls = 0;
        manager.GetCurrentNotifications([&](const auto& list) {
            ++calls;
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->empty());
        });
        // Run well past the reply, so that a second callback or a second pair of events would show
        // up in the counts.
        Run(10.0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(events, (std::vector<std::string>{"bets 0", "celebrities 0"}));
        // The callback receives only the bets, so the celebrity cache has to be checked on the
        // manager.
        EXPECT_TRUE(manager.CurrentCelebrityNotifications()->empty());
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.warning));
        }
        if (c.error != nullptr) {
            EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, c.error));
        }
        // The manager goes before the next pass wakes another one, and its subscriptions are
        // dropped with it, so the events of the next case come from a single manager.
        engine::Destroy(manager.gameObject());
        Run(0.1);
        subscriptions.clear();
    }
}

TEST_F(NotificationsManagerTest,
       ClaimingTheOnlyNotificationEmptiesTheCacheRefetchesAndThenCallsBack) {
    SignIn();
    // Two answers in order: the start-up fetch gets n1, and the refetch after the claim gets an
    // empty list.
    transport.On(HttpMethod::Get, kList,
                 {FakeAnswer::Text(200, ListBody({"n1"})), FakeAnswer::Text(200, ListBody({}))});
    const std::string claimUrl =
        "http://127.0.0.1:8080/skyvane/notifications/claim-notification/n1";
    transport.On(HttpMethod::Get, claimUrl, FakeAnswer::Text(200, R"({"claimedNotification":
                     {"leaderboardScore": 520, "bet_cash_won": 250}})"));
    NotificationsManager& manager = Wake();
    Run(1.0);
    events.clear();
    transport.ClearRequests();

    // A shared pointer of the test's own. The claim takes a reference and removes the entry from
    // the cache, so without this copy the notification might not outlive its own claim.
    std::shared_ptr<INotification> held = manager.CurrentNotifications()->front();
    manager.ClaimNotification(*held, [&](ClaimCode code, bool reached, const auto& response) {
        // The request count is taken inside the callback: 1 means that only the claim had gone out
        // by then.
        events.push_back("claimed, requests " + std::to_string(transport.requests().size()));
        EXPECT_EQ(code, ClaimCode::None);
        EXPECT_TRUE(reached);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->cashWon, 250);
        EXPECT_EQ(response->leaderboardScore, 520);
    });
    // The first "bets 0" comes from removing n1 from the cache, then the callback runs, and the
    // last pair comes from the reply to the refetch. An empty cache is what triggers that refetch.
    Run(2.0);
    // The refetch was started before the callback and goes out on the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"bets 0", "claimed, requests 1", "bets 0",
                                                "celebrities 0"}));
    EXPECT_EQ(SentUrls(),
              (std::vector<std::string>{claimUrl, kList + "?convertWindSpeedToUnits=unset"}));
}

TEST_F(NotificationsManagerTest, EveryAnswerOfTheBackendRemovesTheClaimedOneFromTheCache) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({"n1", "n2", "n3"})));
    const std::string claims = "http://127.0.0.1:8080/skyvane/notifications/claim-notification/";
    // A 400 with a readable error still counts as an answer: the claim is reported as reached,
    // with code 2 and a record, and n2 leaves the cache.
    transport.On(HttpMethod::Get, claims + "n2",
                 FakeAnswer::Text(400, R"({"error": "BankTransactionFailed"})"));
    transport.On(HttpMethod::Get, claims + "n9", FakeAnswer::Text(200, "{}"));
    NotificationsManager& manager = Wake();
    Run(1.0);

    std::vector<std::string> results;
    const auto claim = [&](const char* id) {
        // A fresh object that carries only an id, not the cached entry, so the removal has to
        // match by id and not by pointer. It lives until the lambda returns, which is after the
        // frames that finish the claim.
        ResolvedBetNotification notification;
        notification.SetNotificationID(id);
        manager.ClaimNotification(notification, [&](ClaimCode code, bool reached,
                                                    const auto& response) {
            results.push_back(std::to_string(static_cast<int>(code)) +
                              (reached ? " reached" : " lost") + (response ? " record" : " none"));
        });
        Run(1.0);
    };
    claim("n2");
    EXPECT_EQ(lastIds, (std::vector<std::string>{"n1", "n3"}));
    events.clear();
    claim("n9");
    // The bets event is raised even when nothing was removed. There is no refetch, since two
    // entries remain; one would have brought back all three and added its own events.
    EXPECT_EQ(events, std::vector<std::string>{"bets 2"}) << "no longer cached: the same array";
    EXPECT_EQ(lastIds, (std::vector<std::string>{"n1", "n3"}));
    EXPECT_EQ(results, (std::vector<std::string>{"2 reached record", "0 reached record"}));
}

TEST_F(NotificationsManagerTest, AClaimThatNeverReachedTheBackendKeepsItsNotificationToClaimAgain) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({"n1", "n2"})));
    const std::string claim = "http://127.0.0.1:8080/skyvane/notifications/claim-notification/n2";
    // Unlike the 400 with an error text, a 500 with a plain body is treated as never having
    // reached the backend: code 1, not reached, no record.
    transport.On(HttpMethod::Get, claim, FakeAnswer::Text(500, "down"));
    NotificationsManager& manager = Wake();
    Run(1.0);
    events.clear();
    transport.ClearRequests();

    std::vector<std::string> results;
    std::shared_ptr<INotification> held = manager.CurrentNotifications()->back();
    manager.ClaimNotification(*held, [&](ClaimCode code, bool reached, const auto& response) {
        results.push_back(std::to_string(static_cast<int>(code)) +
                          (reached ? " reached" : " lost") + (response ? " record" : " none"));
    });
    // Long enough for every retry to run out; the callback comes once, after the last try, and not
    // once per try.
    Run(10.0);
    EXPECT_EQ(results, std::vector<std::string>{"1 lost none"});
    EXPECT_TRUE(events.empty()) << "the cache was left as it was";
    EXPECT_EQ(Ids(*manager.CurrentNotifications()), (std::vector<std::string>{"n1", "n2"}));
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning,
                "Error while claiming notitification:\nn2:\nHTTP 500 Internal Server Error"));
    // Seven tries of one claim, all under one key, so that a lost answer is never paid twice.
    std::vector<engine::RecordedRequest> tries = Sent(claim);
    ASSERT_EQ(tries.size(), 7u);
    // Checked before the comparison, because seven missing headers would also be equal to each
    // other.
    ASSERT_TRUE(tries[0].Header("Idempotency-Key"));
    for (const engine::RecordedRequest& attempt : tries) {
        EXPECT_EQ(attempt.Header("Idempotency-Key"), tries[0].Header("Idempotency-Key"));
    }

    // Claimed again, it goes out under a key of its own.
    manager.ClaimNotification(*held, nullptr);
    Run(0.2);
    // Seven earlier tries plus the first one of the new claim. The short run above ends before
    // that claim is retried.
    ASSERT_EQ(Sent(claim).size(), 8u);
    EXPECT_NE(Sent(claim).back().Header("Idempotency-Key"), tries[0].Header("Idempotency-Key"));
}

TEST_F(NotificationsManagerTest, ABoughtFixKeepsOneIdempotencyKeyOverItsRetries) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({})));
    const std::string apply =
        "http://127.0.0.1:8080/skyvane/notifications/notification/n1/apply-items";
    transport.On(HttpMethod::Post, apply, FakeAnswer::Failure(engine::NetworkError::Timeout));
    NotificationsManager& manager = Wake();
    Run(1.0);
    int calls = 0;
    // The three counts are temperature, overcast and wind speed, in that order, as the body below
    // shows.
    manager.ApplyItemsToNotification(0, 1, 0, "n1", [&](const auto& result) {
        ++calls;
        EXPECT_FALSE(result);
    });
    Run(10.0);
    EXPECT_EQ(calls, 1);
    std::vector<engine::RecordedRequest> tries = Sent(apply);
    ASSERT_EQ(tries.size(), 7u);
    for (const engine::RecordedRequest& attempt : tries) {
        EXPECT_EQ(attempt.Header("Idempotency-Key"), tries[0].Header("Idempotency-Key"));
        // Every retry has to repeat the same body, since all of them go out under one key.
        EXPECT_EQ(attempt.text(), R"({"temperature":0,"overcast":1,"windSpeed":0})");
    }
}

TEST_F(NotificationsManagerTest, FixesArePricedAndBoughtWithTheirMistakeCounts) {
    // The id "n/1" contains a slash, which has to be sent as %2F to stay a single path segment.
    const std::string base = "http://127.0.0.1:8080/skyvane/notifications/notification/n%2F1";
    NotificationsManager& manager = Wake();
    int calls = 0;
    manager.SimulateNotificationRecalculate(2, 0, 0, "n/1", [&](const auto& result) {
        ++calls;
        EXPECT_FALSE(result);
    });
    EXPECT_EQ(calls, 1) << "without a profile at once";
    manager.ClaimCelebrityNotificationForUser("c1", [&](const auto& bet) {
        ++calls;
        EXPECT_FALSE(bet);
    });
    EXPECT_EQ(calls, 2);
    // Frames are run to show that the refused calls were dropped and not queued for later.
    Run(0.5);
    EXPECT_TRUE(transport.requests().empty());

    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({})));
    // Both replies put costPremium at the top level, where it is not read. The preview therefore
    // reports its default 0 and not 40.
    transport.On(HttpMethod::Post, base + "/recalculate-with-items",
                 FakeAnswer::Text(200, R"({"costPremium": 40})"));
    transport.On(HttpMethod::Post, base + "/apply-items",
                 FakeAnswer::Text(200, R"({"costPremium": 40})"));
    std::vector<std::string> results;
    manager.SimulateNotificationRecalculate(2, 0, 0, "n/1", [&](const auto& result) {
        results.push_back(result ? "preview " + std::to_string(result->costPremium) : "none");
    });
    manager.ApplyItemsToNotification(0, 1, 3, "n/1", [&](const auto& result) {
        results.push_back(result ? "applied" : "none");
    });
    Run(1.0);
    EXPECT_EQ(results, (std::vector<std::string>{"preview 0", "none"}))
        << "without \"notification\" the preview keeps its defaults and the purchase gives none";
    std::vector<std::string> bodies;
    // Signing in also sets off the start-up list fetch, so the GET requests are left out and only
    // the two item requests are compared.
    for (const engine::RecordedRequest& sent : transport.requests()) {
        if (sent.method == HttpMethod::Post) {
            bodies.push_back(sent.text());
        }
    }
    EXPECT_EQ(bodies,
              (std::vector<std::string>{R"({"temperature":2,"overcast":0,"windSpeed":0})",
                                        R"({"temperature":0,"overcast":1,"windSpeed":3})"}));
}

TEST_F(NotificationsManagerTest, ACelebrityClaimReadsTheClaimedBetAndItsErrors) {
    SignIn();
    transport.On(HttpMethod::Get, kList, FakeAnswer::Text(200, ListBody({})));
    // A refused celebrity claim still hands over a bet, with error and errorDescription filled in,
    // so a caller has to look at the error and not just at whether a bet came back.
    transport.On(
        HttpMethod::Get,
        "http://127.0.0.1:8080/skyvane/notifications/claim-celebrity-notification/c1",
        FakeAnswer::Text(400, R"({"error": "ALREADYCLAIMED", "errorDescription": "twice"})"));
    NotificationsManager& manager = Wake();
    std::optional<CelebrityBetObject> got;
    int calls = 0;
    manager.ClaimCelebrityNotificationForUser("c1", [&](const auto& bet) {
        ++calls;
        got = bet;
    });
    Run(1.0);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, "ALREADYCLAIMED");
    EXPECT_EQ(got->errorDescription, "twice");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "RequestClaimCelebrityNotificationForUser error: ALREADYCLAIMED"));
}

}  // namespace
