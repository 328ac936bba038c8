// The celebrity manager on the manual clock, the scripted network and a location manager that
// finds the station "Warsaw" (id 3): its lookups, the active bet it keeps, the multipliers, the
// vote and the moment at which the celebrity results are fetched.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bets/BetsFixture.h"
#include "engine/core/Engine.h"
#include "location/LocationFixture.h"
#include "modes/celebrity/CelebrityManager.h"
#include "results/NotificationsManager.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using skyvane::CelebrityBetObject;
using skyvane::CelebrityBetsServer;
using skyvane::CelebrityManager;
using State = CelebrityManager::CelebrityInitializationState;

// Scripted answers and request counts are both looked up by full URL, so a changed path or query
// in the manager shows up here as a request count that no longer matches.
const std::string kConn = "http://127.0.0.1:8080/skyvane";
const std::string kClosestCelebrity = kConn + "/celebrities/celebrity/closest-to/3";
const std::string kBetsByLocation = kConn + "/celebrity-bets/bet/location/3";
const std::string kMultipliers = kConn + "/celebrity-bets/wager-multipliers";
// The player id used with this URL is "u 1&x". Its space becomes %20 and its ampersand %26; sent
// unescaped, "&x" would begin another query parameter and the id would arrive cut short.
const std::string kBetsOfAurora =
    kConn + "/celebrity-bets/bet/celebrity/aurora?playerID=u%201%26x&resolved=false";
// 2026-01-01 12:00:00 UTC, where the manual clock starts.
constexpr double kStart = 1767268800.0;

// The id is pasted into the JSON text as it stands, so it must hold nothing that needs escaping.
// An empty id still gives a well-formed reply whose celebrity cannot be used.
std::string Celebrities(const std::string& id) {
    return R"({"celebrities": [{"celebrityID": ")" + id +
           R"(", "name": "Aurora Lind", "locationID": 3}]})";
}

// Only the id and the end time vary between tests. A bet that lacks a required key is read as an
// empty one, so a key removed here makes betID vanish from the checks below. The keys "_id", "__v"
// and "cityName" are left out, and the bet still reads.
std::string BetJson(const std::string& id, double timeEnds) {
    nlohmann::json bet = {{"celebrityID", "aurora"},
                          {"locationID", 3},
                          {"timeslotHours", 3},
                          {"celebrityTemperatureCelsiusMin", 1},
                          {"celebrityTemperatureCelsiusMax", 4},
                          {"betID", id},
                          {"resolved", false},
                          {"timeCreated", kStart - 3600},
                          {"timeEnds", timeEnds},
                          {"betFreeze", timeEnds - 3600},
                          {"jackpot", {{"total", 0}, {"voteSum", {0, 0}}}},
                          {"votes", nlohmann::json::array()},
                          {"celebrityOvercast", {1, 2}}};
    return bet.dump();
}

// Takes bets that are already JSON text. With no bets it gives {"bets": []}, a list without
// entries, which is a different reply from "{}", where the list itself is absent.
std::string Bets(const std::vector<std::string>& bets) {
    std::string list;
    for (const std::string& bet : bets) {
        // The comma goes in front of every bet but the first, so the list never ends in a stray
        // comma that would make the JSON unreadable.
        list += (list.empty() ? "" : ",") + bet;
    }
    return R"({"bets": [)" + list + "]}";
}

// The base fixture supplies the engine, the transport, the log and the list of raised events. Its
// CreateManager makes the location manager; the celebrity manager comes from
// CreateCelebrityManager below.
class CelebrityManagerTest : public location_testing::LocationTest {
protected:
    // The device position is set before any manager exists, so the first station lookup already
    // finds station 3, the id at the end of the URLs above.
    CelebrityManagerTest() { DeviceRunningAt(52.2297f, 21.0122f); }

    CelebrityManager& CreateCelebrityManager() {
        return engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
    }
    // The cast keeps the comparison with plain int literals in EXPECT_EQ free of signed and
    // unsigned mixing.
    int Sent(const std::string& url) const { return static_cast<int>(SentTo(url).size()); }
    // A manager that has looked up "aurora" and got no bets yet (none without a profile).
    CelebrityManager& ManagerWithAurora() {
        // The answer is scripted before either manager is made, because the step below runs the
        // station lookup and the celebrity lookup one after the other.
        transport.On(HttpMethod::Get, kClosestCelebrity,
                     FakeAnswer::Text(200, Celebrities("aurora")));
        CreateManager();
        CelebrityManager& manager = CreateCelebrityManager();
        // One second in steps of 0.125 is eight frames. That is enough for the station, the
        // celebrity and, when a profile with a user id is already set, the bets request as well.
        engine.StepSeconds(1.0, 0.125);
        return manager;
    }

    // Holds no profile until a test assigns one, which is how a test plays a player who is not
    // logged in. It also counts the profile reads.
    test::FakeProfileAccess profile;
};

TEST_F(CelebrityManagerTest, TheBetsOfTheCelebrityWaitForALoggedInPlayerAndKeepTheActiveBet) {
    // One bet ended a minute before the clock starts and the other ends two hours after it, so
    // only "running" can become the active bet.
    transport.On(HttpMethod::Get, kBetsOfAurora,
                 FakeAnswer::Text(200, Bets({BetJson("ended", kStart - 60),
                                             BetJson("running", kStart + 7200)})));
    // The notifications manager is made first so that it is there to take the fetch time when the
    // bets arrive.
    auto& notifications = engine::GameObject::Create("NotificationsManager")
                              .AddComponent<skyvane::NotificationsManager>();
    CelebrityManager& manager = ManagerWithAurora();
    EXPECT_EQ(Sent(kConn + "/celebrity-bets/"), 0) << "no player yet";

    // A default profile has an empty user id. The manager must go on waiting, since a bets request
    // needs a player id in its query.
    profile.profile = skyvane::Neighbours::Profile{};
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(Sent(kConn + "/celebrity-bets/"), 0) << "a profile without a user id";

    // Filling in the id is the only change here. No new lookup is started; the manager notices the
    // id during the next eight frames and sends the request it was holding back.
    profile.profile->UserID = "u 1&x";
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(Sent(kBetsOfAurora), 1);
    ASSERT_TRUE(manager.CelebrityBet);
    EXPECT_EQ(manager.CelebrityBet->betID, "running");
    ASSERT_TRUE(manager.CurrentCelebrityBets());
    // Two bets came in the reply and one is held: the ended bet is dropped from the list itself,
    // not just passed over when the active bet is chosen.
    ASSERT_EQ(manager.CurrentCelebrityBets()->bets->size(), 1u);
    EXPECT_EQ(manager.CurrentCelebrityBets()->bets->front()->betID, "running");
    // The running bet ends at kStart + 7200 and the fetch is due 10 seconds later, at kStart +
    // 7210. Had the ended bet counted, the earliest end would have given kStart - 50.
    EXPECT_EQ(notifications.NextCelebrityNotificationFetch.NextFetchTime,
              engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(kStart) + 7210)
                  .WithKind(engine::DateTimeKind::Utc));

    // A later reply with only ended bets keeps the active bet and schedules nothing.
    notifications.NextCelebrityNotificationFetch.Reset();
    // Scripting the same method and URL again replaces the earlier answer.
    transport.On(HttpMethod::Get, kBetsOfAurora,
                 FakeAnswer::Text(200, Bets({BetJson("ended", kStart - 60)})));
    std::vector<std::size_t> handed;
    manager.GetActiveCelebrityBetsByCelebrityId(
        "aurora", [&](const std::optional<CelebrityBetsServer>& bets) {
            // The value 99 marks a missing reply or a missing list, so a size of 0 proves that the
            // callback was given a list with nothing in it.
            handed.push_back(bets && bets->bets ? bets->bets->size() : 99);
        });
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(handed, std::vector<std::size_t>{0});
    // An empty result does not clear the active bet, so code that reads CelebrityBet must not take
    // it as proof that the latest reply contained a running bet.
    EXPECT_EQ(manager.CelebrityBet->betID, "running");
    EXPECT_EQ(notifications.NextCelebrityNotificationFetch.NextFetchTime,
              engine::DateTime::MinValue());
}

TEST_F(CelebrityManagerTest, ALookupWithoutACelebrityFetchesTheBetsOfTheOneHeldBefore) {
    // The profile is complete before the manager exists, so the first bets request goes out within
    // the helper's own second, without a wait for a login.
    profile.profile = skyvane::Neighbours::Profile{"u 1&x", ""};
    transport.On(HttpMethod::Get, kBetsOfAurora, FakeAnswer::Text(200, Bets({})));
    CelebrityManager& manager = ManagerWithAurora();
    EXPECT_EQ(Sent(kBetsOfAurora), 1);
    // This reply has no "celebrities" list, so the second lookup brings no celebrity of its own.
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "{}"));
    // A station update is what makes the manager look again, even though the station found is the
    // same one.
    skyvane::LocationManager::Instance()->UpdateLocationInformation();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(Sent(kClosestCelebrity), 2);
    // The second bets request carries "aurora" in its URL although the latest reply named nobody:
    // the id comes from the held celebrity.
    EXPECT_EQ(Sent(kBetsOfAurora), 2);
    EXPECT_EQ(manager.CurrentCelebrity()->celebrityID, "aurora");
}

TEST_F(CelebrityManagerTest, EveryVoteAnswerReReadsTheProfileBeforeTheCallback) {
    profile.profile = skyvane::Neighbours::Profile{"u1", ""};
    CelebrityManager& manager = ManagerWithAurora();
    // The bet id "b/1" is escaped to b%2F1. A bare slash would split it into two path segments and
    // address another resource.
    const std::string vote = kConn + "/celebrity-bets/bet/b%2F1/participate";
    // The three outcomes a callback can tell apart: a bet that was read, an error body that still
    // yields a bet object but one without an id, and no reply at all, which yields no object.
    const std::vector<std::pair<FakeAnswer, std::string>> answers = {
        {FakeAnswer::Text(200, R"({"bet": )" + BetJson("b/1", kStart + 7200) + "}"), "b/1"},
        {FakeAnswer::Text(400, R"({"error": "InvalidBetData"})"), "no id"},
        {FakeAnswer::Failure(engine::NetworkError::CannotConnect), "none"},
    };
    for (const auto& [answer, expected] : answers) {
        SCOPED_TRACE(expected);
        transport.On(HttpMethod::Post, vote, answer);
        // The counter is set back for each vote because the votes before it have read the profile
        // too.
        profile.profileReads = 0;
        std::vector<std::pair<int, std::string>> handed;
        manager.SendVoteRequestToServer(
            skyvane::VoteDataObject("u1", 100, 2, 1), "b/1",
            [&](const std::optional<CelebrityBetObject>& bet) {
                // The count is taken inside the callback. Read after the step, it would also be 1
                // if the profile were read too late, and the order would go unchecked.
                handed.push_back(
                    {profile.profileReads, bet ? bet->betID.value_or("no id") : "none"});
            });
        // Five seconds rather than one, to leave time for the vote that cannot connect to be given
        // up.
        engine.StepSeconds(5.0, 0.125);
        // A single pair shows two things at once: the callback ran exactly once, and one profile
        // read had happened by then.
        EXPECT_EQ(handed, (std::vector<std::pair<int, std::string>>{{1, expected}}));
    }
    // The body has the stake, the multiplier and the side voted for, while the bet id travels only
    // in the URL. Being the last request, it also shows that nothing was sent after the vote.
    EXPECT_EQ(transport.requests().back().text(),
              R"({"userID":"u1","cashIn":100,"multiplier":2,"vote":1})");
}

TEST_F(CelebrityManagerTest, AStationChangeDuringALookupStartsNothingAndOneAfterItLooksAgain) {
    // The reply takes 2.0 seconds, so after the first second the request has been sent and is
    // still unanswered.
    transport.On(HttpMethod::Get, kClosestCelebrity,
                 FakeAnswer::Text(200, Celebrities("aurora"), 2.0));
    skyvane::LocationManager& location = CreateManager();
    CelebrityManager& manager = CreateCelebrityManager();
    engine.StepSeconds(1.0, 0.125);
    ASSERT_EQ(Sent(kClosestCelebrity), 1);
    EXPECT_TRUE(manager.GetCelebrityForCurrentLocationStarted);
    EXPECT_EQ(manager.celebrityInitializationState, State::Uninitialized);

    // The count before the update is kept to show below that the event really was raised;
    // otherwise an unchanged request count would prove nothing about the guard.
    const std::size_t raisedBefore = raised.size();
    location.UpdateLocationInformation();
    engine.StepSeconds(3.0, 0.125);
    EXPECT_EQ(raised.size(), raisedBefore + 1);
    // The station change that arrives while the guard is set is dropped, not queued: no second
    // request follows when the first lookup ends.
    EXPECT_EQ(Sent(kClosestCelebrity), 1) << "the lookup under way was not doubled";
    EXPECT_EQ(manager.celebrityInitializationState, State::Initialized);
    EXPECT_FALSE(manager.GetCelebrityForCurrentLocationStarted);
    ASSERT_TRUE(manager.CurrentCelebrity());
    EXPECT_EQ(manager.CurrentCelebrity()->celebrityID, "aurora");

    // The guard is down again by now, so the same call that was ignored above starts a new lookup.
    location.UpdateLocationInformation();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(Sent(kClosestCelebrity), 2);
}

TEST_F(CelebrityManagerTest, TheCallbackSeesTheHeldCelebrityBeforeTheStateTurnsInitialized) {
    // The three answers are handed out in order, one for each lookup: a usable celebrity, an empty
    // list, and a celebrity whose id is an empty string.
    transport.On(HttpMethod::Get, kClosestCelebrity,
                 std::vector<FakeAnswer>{FakeAnswer::Text(200, Celebrities("aurora")),
                                         FakeAnswer::Text(200, R"({"celebrities": []})"),
                                         FakeAnswer::Text(200, Celebrities(""))});
    CelebrityManager& manager = CreateCelebrityManager();
    // A snapshot of the manager taken during the callback. Checks made after the step would see
    // only the final state and could not show which change came first.
    struct Seen {
        std::string celebrity;
        State state;
        bool guard;
    };
    std::vector<Seen> seen;
    auto record = [&](const std::optional<skyvane::CelebrityObject>& celebrity) {
        seen.push_back({celebrity ? celebrity->celebrityID.value_or("-") : "none",
                        manager.celebrityInitializationState,
                        manager.GetCelebrityForCurrentLocationStarted});
    };
    // This lookup starts before the manager's own, which then finds the guard set.
    manager.StartRoutine(manager.GetCelebrityForCurrentLocation(record));
    // The lookup started above has no station to ask about until the location manager exists, so
    // it waits and sends its request during the step below.
    CreateManager();
    engine.StepSeconds(1.0, 0.125);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].celebrity, "aurora");
    // The celebrity is already held while the state is still Uninitialized and the guard still up.
    // A callback must therefore rely on its argument and not on the state, and cannot start
    // another lookup from inside.
    EXPECT_EQ(seen[0].state, State::Uninitialized);
    EXPECT_TRUE(seen[0].guard);
    EXPECT_EQ(manager.celebrityInitializationState, State::Initialized);
    EXPECT_FALSE(manager.GetCelebrityForCurrentLocationStarted);
    // Two lookups were wanted and one request was sent, which shows that the guard stopped the
    // manager's own.
    EXPECT_EQ(Sent(kClosestCelebrity), 1);

    // Neither an empty list nor a celebrity without an id replaces the held one.
    for (int i = 0; i < 2; ++i) {
        seen.clear();
        manager.StartRoutine(manager.GetCelebrityForCurrentLocation(record));
        engine.StepSeconds(1.0, 0.125);
        ASSERT_EQ(seen.size(), 1u);
        // The first round gets the empty list and the second the empty id, yet both callbacks are
        // handed the held celebrity, not an empty result.
        EXPECT_EQ(seen[0].celebrity, "aurora");
        EXPECT_EQ(seen[0].state, State::Initialized) << "it never goes back";
    }
    // One request from the first lookup and one from each of the two rounds.
    EXPECT_EQ(Sent(kClosestCelebrity), 3);
}

TEST_F(CelebrityManagerTest, AFailedFirstLookupStillMarksTheManagerInitialized) {
    // The status is 200 but the body is not JSON, so the failure arises in reading the reply and
    // not in the transport.
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "<html>"));
    CreateManager();
    CelebrityManager& manager = CreateCelebrityManager();
    engine.StepSeconds(1.0, 0.125);
    // Initialized means that the first lookup is over, not that it found anybody. Code that waits
    // for this state must still check CurrentCelebrity before using it.
    EXPECT_EQ(manager.celebrityInitializationState, State::Initialized);
    EXPECT_FALSE(manager.CurrentCelebrity());
    EXPECT_FALSE(manager.GetCelebrityForCurrentLocationStarted);
    EXPECT_TRUE(
        log.HasContaining(LogLevel::Error, "Exception while trying to deserialize response: "));
}

TEST_F(CelebrityManagerTest, TheBetsKeepTheFirstBetThatEndsAfterTheCurrentSecond) {
    // The name goes into the trace of a failed check, bets is the scripted reply, and kept lists
    // the ids the callback should be handed.
    struct Case {
        const char* name;
        std::vector<std::string> bets;
        std::vector<std::string> kept;
    };
    // The reply is handled within the second that starts at kStart + 10.
    const double now = kStart + 10;
    // In the second case "later" ends at now + 500 and "sooner" at now + 200. The kept bet is
    // "later", because the search stops at the first bet still running and compares no end times.
    const std::vector<Case> cases = {
        {"a bet ending at the current second does not qualify",
         {BetJson("ends-now", now), BetJson("next", now + 1)},
         {"next"}},
        {"the first in reply order wins over an earlier end",
         {BetJson("ended", now - 100), BetJson("later", now + 500), BetJson("sooner", now + 200)},
         {"later"}},
        {"bets that have all ended leave none", {BetJson("ended", now - 1)}, {}},
    };
    CreateManager();
    // Without a celebrity no bets by celebrity are fetched, so nothing else can set the active bet
    // that each case expects to be empty.
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "{}"));
    CelebrityManager& manager = CreateCelebrityManager();
    engine.StepSeconds(1.0, 0.125);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.On(HttpMethod::Get, kBetsByLocation, FakeAnswer::Text(200, Bets(c.bets)));
        // The clock is put back for every case, since the frames of the case before have moved it
        // on. Four frames of 0.125 lead from now + 0.25 to now + 0.75, so the reply stays within
        // the same second.
        engine.clock().Manual()->SetUtcNowUnixSeconds(now + 0.25);
        std::vector<std::vector<std::string>> handed;
        manager.GetActiveCelebrityBetsByLocation(
            [&](const std::optional<CelebrityBetsServer>& bets) {
                std::vector<std::string> ids;
                if (bets && bets->bets) {
                    for (const auto& bet : *bets->bets) {
                        ids.push_back(bet->betID.value_or("-"));
                    }
                }
                handed.push_back(ids);
            });
        engine.StepFrames(4, 0.125);
        // One call with at most one id: the list is cut down to the bet that was chosen, and it is
        // empty, not missing, when none qualifies.
        EXPECT_EQ(handed, std::vector<std::vector<std::string>>{c.kept});
        EXPECT_FALSE(manager.CelebrityBet) << "the bets by station leave the active bet alone";
    }
}

TEST_F(CelebrityManagerTest, ABetsReplyThatNeverCameKeepsTheHeldBetsAndCallsBackOnceWithNone) {
    CreateManager();
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "{}"));
    CelebrityManager& manager = CreateCelebrityManager();
    engine.StepSeconds(1.0, 0.125);
    // The first request gets a bet to hold and the next one fails, so the failure meets a manager
    // that has something to lose.
    transport.On(
        HttpMethod::Get, kBetsByLocation,
        std::vector<FakeAnswer>{FakeAnswer::Text(200, Bets({BetJson("b1", kStart + 7200)})),
                                FakeAnswer::Failure(engine::NetworkError::CannotConnect)});
    // A null callback is allowed; the bets are still stored.
    manager.GetActiveCelebrityBetsByLocation(nullptr);
    engine.StepSeconds(1.0, 0.125);
    ASSERT_TRUE(manager.CurrentCelebrityBets());

    std::vector<bool> handed;
    manager.GetActiveCelebrityBetsByLocation([&](const std::optional<CelebrityBetsServer>& bets) {
        handed.push_back(bets.has_value());
    });
    // Ten seconds are ample for the failed request to be given up, and the single entry checked
    // below shows that the callback is not repeated along the way.
    engine.StepSeconds(10.0, 0.125);
    // The callback gets nothing even though the manager still holds "b1", so it learns of the
    // failure while the held bets stay in use.
    EXPECT_EQ(handed, std::vector<bool>{false});
    ASSERT_TRUE(manager.CurrentCelebrityBets());
    EXPECT_EQ((*manager.CurrentCelebrityBets()->bets)[0]->betID, "b1");
}

TEST_F(CelebrityManagerTest, MultipliersStayAfterALostReplyAndGoAfterAnUnreadableOne) {
    CreateManager();
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "{}"));
    // The lost reply fails on each of its seven attempts.
    std::vector<FakeAnswer> answers(8, FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    // The first of the eight failures is overwritten by a good table, which leaves seven for the
    // second call. With the answer appended below there are nine in all, and the third call
    // receives the ninth.
    answers.front() = FakeAnswer::Text(
        200, R"({"error": "", "multipliers": [{"value": 2, "hardCurrencyCost": 5}]})");
    // This offer has no "hardCurrencyCost", which makes the whole table unreadable although the
    // reply itself is valid JSON.
    answers.push_back(FakeAnswer::Text(200, R"({"error": "", "multipliers": [{"value": 2}]})"));
    transport.On(HttpMethod::Get, kMultipliers, answers);
    CelebrityManager& manager = CreateCelebrityManager();
    std::vector<bool> handed;
    auto record = [&](const std::optional<skyvane::CelebrityMultipliers>& table) {
        handed.push_back(table.has_value());
    };
    manager.GetCelebrityMultipliers(record);
    engine.StepSeconds(1.0, 0.125);
    ASSERT_TRUE(manager.CurrentCelebrityMultipliers);
    EXPECT_EQ(manager.CurrentCelebrityMultipliers->values, std::vector<std::int32_t>{2});

    manager.GetCelebrityMultipliers(record);
    // The seven attempts must all fit into this step. If some were left over, the third call would
    // meet a failure instead of the unreadable table.
    engine.StepSeconds(5.0, 0.125);
    EXPECT_TRUE(manager.CurrentCelebrityMultipliers) << "a lost reply leaves the held table";

    manager.GetCelebrityMultipliers(record);
    engine.StepSeconds(1.0, 0.125);
    // A reply that arrived but cannot be read clears the table, where the lost one above left it
    // alone.
    EXPECT_FALSE(manager.CurrentCelebrityMultipliers);
    // The callback is told the same in both failing cases, so only CurrentCelebrityMultipliers
    // shows whether an older table is still held.
    EXPECT_EQ(handed, (std::vector<bool>{true, false, false}));
}

TEST_F(CelebrityManagerTest, AVoteWithoutAProfileAnswersNoneAtOnceAndSendsNothing) {
    CreateManager();
    transport.On(HttpMethod::Get, kClosestCelebrity, FakeAnswer::Text(200, "{}"));
    CelebrityManager& manager = CreateCelebrityManager();
    engine.StepSeconds(1.0, 0.125);
    // The station and celebrity lookups have sent requests of their own; without this the check
    // for an empty list would fail on those.
    transport.ClearRequests();
    std::vector<bool> handed;
    manager.SendVoteRequestToServer(
        skyvane::VoteDataObject("u1", 100, 1, 0), "b1",
        [&](const std::optional<CelebrityBetObject>& bet) { handed.push_back(bet.has_value()); });
    // Checked before the engine is stepped, which shows that the callback runs inside the call
    // itself. A caller must be ready for it before the call returns.
    EXPECT_EQ(handed, std::vector<bool>{false});
    engine.StepSeconds(1.0, 0.125);
    EXPECT_TRUE(transport.requests().empty());
    // The profile is read again only for a vote that was sent, so this early answer leaves the
    // counter at 0.
    EXPECT_EQ(profile.profileReads, 0);
}

TEST(CelebrityManagerSchedule, TheResultsAreFetchedTenSecondsAfterTheEarliestEndInLocalTime) {
    engine::Engine engine;
    // One hour ahead of UTC, so that a moment left in UTC would differ from the expected local
    // time.
    engine.clock().Manual()->SetUtcOffsetSeconds(3600);
    CelebrityBetsServer bets;
    // The second slot holds no bet and has to be skipped, since reading its end time would
    // dereference an empty optional.
    bets.bets = {CelebrityBetObject(), std::nullopt, CelebrityBetObject(), CelebrityBetObject()};
    (*bets.bets)[0]->timeEnds = 2000;
    (*bets.bets)[2]->timeEnds = 1500;
    (*bets.bets)[3]->timeEnds = 1500.5;
    // The local variable named engine does not hide the namespace here: a name followed by :: is
    // looked up among namespaces and types only.
    std::optional<engine::DateTime> moment = CelebrityManager::NotificationFetchMoment(bets);
    ASSERT_TRUE(moment);
    // The earliest end is 1500, ahead of 1500.5 and 2000. Ten seconds more give 1510, which is
    // 00:25:10 UTC, and the offset of 3600 makes it 01:25:10.
    EXPECT_EQ(moment->ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 01:25:10");

    // An empty list and, further down, a missing list are different states of the record, and both
    // must lead to no moment at all.
    bets.bets->clear();
    EXPECT_FALSE(CelebrityManager::NotificationFetchMoment(bets)) << "no bets, nothing due";
    bets.bets.reset();
    EXPECT_FALSE(CelebrityManager::NotificationFetchMoment(bets));
}

}  // namespace
