// The daily bonus manager on the manual clock and the scripted transport: its reads after
// login, the schedule of the next read, the claim and the bonus table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/SideModeFixture.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/log/Log.h"

namespace {

using engine::HttpMethod;
using skyvane::DailyBonusManager;
using skyvane::DailyBonusServer;

// The manual clock starts at 2026-01-01T12:00:00 UTC.
constexpr double kStart = 1767268800.0;
// The full address with the player id as its last segment. SentUrls is compared with it and Sent
// counts the reads by it, so it has to match the path scripted in the tests.
const std::string kAvailable =
    std::string(side_mode_testing::kBackend) + "/skyvane/daily-bonus/available-bonus/u1";

// std::to_string writes fixed notation without an exponent, so kStart - 1 becomes
// 1767268799.000000 and even 1e300 is spelled out in digits. Both stay valid JSON numbers.
std::string BonusReply(double availableTimestamp) {
    return R"({"bonus":{"name":"Day 2","cash":200,"coins":1},"availableTimestamp":)" +
           std::to_string(availableTimestamp) + "}";
}

// Adds a started manager and a record of its announcements to the shared side mode fixture.
// Scripted answers have to be in place before the engine steps, because stepping is what sends the
// requests and delivers the replies.
class DailyBonusManagerTest : public side_mode_testing::SideModeTest {
protected:
    // Subscribes before any frame has run, so the first reply is already recorded. A second call
    // in the same test replaces the subscription but keeps the entries collected so far.
    DailyBonusManager& Start() {
        DailyBonusManager& manager = Make<DailyBonusManager>("DailyBonusManager");
        m_changes = manager.OnDailyBonusChange.Subscribe(
            [this](const DailyBonusServer* bonus) { changes.push_back(bonus != nullptr); });
        return manager;
    }

    // One entry for each announcement: true for a reply, even an empty one, and false for a null
    // pointer.
    std::vector<bool> changes;

private:
    // Declared after the list its callback writes to, so it is destroyed first.
    engine::Subscription m_changes;
};

// Signing in is what triggers the reads: two seconds without a profile send nothing. The bonus
// moment lies one second in the past, so no follow-up read is scheduled that could disturb the
// count of two at the end.
TEST_F(DailyBonusManagerTest, TheBonusAndTheTableAreReadOnceAProfileExists) {
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1", BonusReply(kStart - 1));
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/daily-bonus",
           R"({"dailyBonus":[{"name":"Day 1","cash":100,"coins":0}]})");
    DailyBonusManager& manager = Start();
    engine.StepSeconds(2);
    EXPECT_TRUE(transport.requests().empty());

    neighbours.SignIn("u1");
    engine.StepSeconds(1);
    // Compares the order too: the bonus is requested before the table.
    EXPECT_EQ(SentUrls(),
              (std::vector<std::string>{kAvailable, std::string(side_mode_testing::kBackend) +
                                                        "/skyvane/daily-bonus/daily-bonus"}));
    ASSERT_NE(manager.DailyBonus(), nullptr);
    EXPECT_TRUE(manager.DailyBonus()->IsBonusAvailable());
    EXPECT_EQ(manager.DailyBonus()->bonus->name, "Day 2");
    ASSERT_NE(manager.DailyBonusWages(), nullptr);
    EXPECT_EQ(manager.DailyBonusWages()->bonus->size(), 1u);
    EXPECT_EQ(changes, std::vector<bool>{true});

    // Later profile changes start nothing.
    neighbours.SignIn("u1", "Renamed");
    engine.StepSeconds(30);
    EXPECT_EQ(transport.requests().size(), 2u);
}

// The announced moment is 10 seconds after the start, and five more put the next read at 15. The
// steps add up to 14.9 seconds, where one read has gone out, and then to 15.1, where the second
// has.
TEST_F(DailyBonusManagerTest, TheNextReadGoesFiveSecondsAfterTheAnnouncedMoment) {
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1", BonusReply(kStart + 10));
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/daily-bonus", R"({"dailyBonus":[]})");
    neighbours.SignIn("u1");
    DailyBonusManager& manager = Start();
    engine.StepSeconds(1);
    ASSERT_EQ(Sent(kAvailable).size(), 1u);
    EXPECT_EQ(manager.NextDailyBonusFetch().NextFetchTime(),
              engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(kStart) + 15));

    engine.StepSeconds(13.9);
    EXPECT_EQ(Sent(kAvailable).size(), 1u);
    engine.StepSeconds(0.2);
    ASSERT_EQ(Sent(kAvailable).size(), 2u);
    // The two bounds pin the send to the tenth of a second after 15, so a read that came a whole
    // second late would fail here.
    EXPECT_GT(Sent(kAvailable)[1].sentAt, 15.0);
    EXPECT_LT(Sent(kAvailable)[1].sentAt, 15.1);

    // The second reply names a moment that has passed: nothing more is scheduled.
    engine.StepSeconds(60);
    EXPECT_EQ(Sent(kAvailable).size(), 2u);
    EXPECT_EQ(manager.NextDailyBonusFetch().NextFetchTime(), engine::DateTime::MinValue());
}

TEST_F(DailyBonusManagerTest, AMomentAtTheCurrentSecondOrBeforeSchedulesNothing) {
    // Both first cases run within the first second of the clock.
    for (double stamp : {kStart, kStart - 3600, 1e300}) {
        // Each pass scripts its own stamp for the same address, so the answers of the pass before
        // are removed first.
        transport.ClearScript();
        Answer(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1", BonusReply(stamp));
        neighbours.SignIn("u1");
        DailyBonusManager& manager = Start();
        manager.NextDailyBonusFetch().Reset();
        engine.StepSeconds(0.5);
        if (stamp == 1e300) {
            // A moment beyond the calendar is held at its end, never reached.
            EXPECT_EQ(manager.NextDailyBonusFetch().NextFetchTime(), engine::DateTime::MaxValue());
        } else {
            // For the stamp kStart, adding five seconds first would give a time still ahead.
            // MinValue shows that the announced moment itself decides whether anything is
            // scheduled.
            EXPECT_EQ(manager.NextDailyBonusFetch().NextFetchTime(), engine::DateTime::MinValue())
                << stamp;
        }
        // The step lets the destruction finish before the next pass creates another manager under
        // the same name.
        engine::Destroy(manager.gameObject());
        engine.Step();
    }
}

// The callback runs inside the call itself: it is counted before any frame has passed. Callers
// must be ready for null before GetDailyBonusForUser returns.
TEST_F(DailyBonusManagerTest, WithoutAProfileTheCallerHearsNothingAtOnce) {
    DailyBonusManager& manager = Start();
    int calls = 0;
    manager.GetDailyBonusForUser([&calls](const DailyBonusServer* bonus) {
        EXPECT_EQ(bonus, nullptr);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    engine.StepSeconds(1);
    EXPECT_TRUE(transport.requests().empty());
}

// Nobody signs in here, so there is no player id. The caller still gets its one answer, a null
// claim, and is not left waiting.
TEST_F(DailyBonusManagerTest, AClaimWithoutAPlayerIdIsRefusedWithAWarningAndSendsNothing) {
    DailyBonusManager& manager = Start();
    engine::LogCapture log;
    std::vector<bool> claims;
    manager.ClaimDailyBonus("Day 2", [&claims](const skyvane::DailyBonusClaimedSever* claim) {
        claims.push_back(claim != nullptr);
    });
    engine.StepSeconds(5);
    EXPECT_EQ(claims, std::vector<bool>{false});
    EXPECT_TRUE(transport.requests().empty());
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "Cannot claim the daily bonus without a player id"));
}

// The two reads fail differently. A failed bonus read stores an empty record, so DailyBonus() is
// not null but has no bonus and a timestamp of 0, while a failed table read leaves a null table.
// Subscribers of each have to handle their own form.
TEST_F(DailyBonusManagerTest, AFailedReadHandsSubscribersAnEmptyReply) {
    Fail(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1");
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/daily-bonus", "oops", 502);
    neighbours.SignIn("u1");
    engine::LogCapture log;
    DailyBonusManager& manager = Start();
    std::vector<bool> tables;
    auto wages = manager.OnDailyBonusWagesChange.Subscribe(
        [&tables](const skyvane::DailyBonusWages* table) { tables.push_back(table != nullptr); });
    engine.StepSeconds(5);
    // The read goes out seven times within the five seconds, yet subscribers hear a single
    // announcement, after the last failure.
    EXPECT_EQ(Sent(kAvailable).size(), 7u);
    ASSERT_NE(manager.DailyBonus(), nullptr);
    EXPECT_FALSE(manager.DailyBonus()->IsBonusAvailable());
    EXPECT_EQ(manager.DailyBonus()->availableTimestamp, 0);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning,
                                  "Error while getting available daily bonuses for user:\n"));
    // A 502 without an error text is a failure too: the table becomes absent.
    EXPECT_EQ(manager.DailyBonusWages(), nullptr);
    EXPECT_EQ(tables, std::vector<bool>{false});
}

// The bonus moment has already passed, so the schedule adds no reads of its own. The second read
// can therefore be put down to the claim that was paid, and the third to the claim that failed.
TEST_F(DailyBonusManagerTest, EveryClaimReplyIsFollowedByAFreshReadOfTheBonus) {
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1", BonusReply(kStart - 1));
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/daily-bonus", R"({"dailyBonus":[]})");
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/claim-bonus/u1",
           R"({"claimed":{"name":"Day 2","cash":400,"coins":2,"cashMultiplier":2}})");
    neighbours.SignIn("u1");
    DailyBonusManager& manager = Start();
    engine.StepSeconds(1);
    ASSERT_EQ(Sent(kAvailable).size(), 1u);

    std::vector<std::int32_t> paid;
    manager.ClaimDailyBonus("Day 2", [&paid](const skyvane::DailyBonusClaimedSever* claim) {
        // -1 marks a null claim or a reply without a paid bonus, so neither can be mistaken for an
        // amount. The expected 400 is the reply's cash as sent, not multiplied by its
        // cashMultiplier of 2.
        paid.push_back(claim != nullptr && claim->claimed ? claim->claimed->cash : -1);
    });
    engine.StepSeconds(1);
    EXPECT_EQ(paid, std::vector<std::int32_t>{400});
    EXPECT_EQ(Sent(kAvailable).size(), 2u);
    // The claim names no bonus and carries a key that makes a repeat harmless.
    auto claims = Sent(std::string(side_mode_testing::kBackend) + "/skyvane/daily-bonus/claim");
    // Guards the index below. Sent was given only the beginning of the claim address and still
    // finds the request to claim-bonus/u1.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(claims[0].body.empty());
    EXPECT_TRUE(claims[0].Header("Idempotency-Key"));

    // Replaces the answer scripted earlier for the same address, so only the second claim fails.
    Fail(HttpMethod::Get, "/skyvane/daily-bonus/claim-bonus/u1");
    manager.ClaimDailyBonus("Day 2", [&paid](const skyvane::DailyBonusClaimedSever* claim) {
        paid.push_back(claim != nullptr ? 1 : 0);
    });
    engine.StepSeconds(5);
    EXPECT_EQ(paid, (std::vector<std::int32_t>{400, 0}));
    EXPECT_EQ(Sent(kAvailable).size(), 3u);
}

// The single step gets the request going, and the manager is destroyed before its reply arrives.
// The three seconds that follow leave time for a late reply, which must not reach the callback.
TEST_F(DailyBonusManagerTest, ADestroyedManagerDropsTheRepliesOnTheirWay) {
    Answer(HttpMethod::Get, "/skyvane/daily-bonus/available-bonus/u1", BonusReply(kStart), 200,
           1.0);
    neighbours.SignIn("u1");
    DailyBonusManager& manager = Start();
    int calls = 0;
    manager.GetDailyBonusForUser([&calls](const DailyBonusServer*) { ++calls; });
    engine.Step();
    engine::Destroy(manager.gameObject());
    engine.StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DailyBonusManager::Instance(), nullptr);
}

}  // namespace
