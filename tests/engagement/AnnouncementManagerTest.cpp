// The announcement manager on the manual clock and the scripted transport: its two requests on
// the announcements host, the merge and sort, and the seen marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/RequestFixtures.h"
#include "engagement/SideModeFixture.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engine/log/Log.h"

namespace {

using engine::HttpMethod;
using skyvane::AnnouncementManager;

// The manual clock reads 2026-01-01T12:00:00 in a zone of UTC; the query asks for a month.
const std::string kTagged = std::string(side_mode_testing::kAnnouncements) +
                            "/announcements?after=2025-12-01T12:00:00&before=2026-01-01T12:00:00"
                            "&tags=countryCode=pl,platform=android";
// The same month as the tagged address with nothing after "tags=". The two requests differ in
// their tags alone, which lets the tests tell them apart by the whole address.
const std::string kUntagged = std::string(side_mode_testing::kAnnouncements) +
                              "/announcements?after=2025-12-01T12:00:00&before=2026-01-01T12:00:00"
                              "&tags=";

// Builds one element of a reply; Item("a", d) has the id "a", the title "T a" and d as its date.
// The date goes in unchecked, so a test can pass text that is no date. Nothing is escaped, so
// arguments must not contain quotes.
std::string Item(const std::string& id, const std::string& published) {
    return R"({"id":")" + id + R"(","title":"T )" + id + R"(","content":"Body","published":")" +
           published + R"("})";
}

class AnnouncementManagerTest : public side_mode_testing::SideModeTest {
protected:
    // Signs a player in and gives a station in "pl", because the manager sends nothing until both
    // are known. The base set-up comes first, and a test that wants the waiting state takes the
    // station away again.
    void SetUp() override {
        SideModeTest::SetUp();
        neighbours.SignIn("u1");
        neighbours.station = skyvane::Neighbours::Station{3, "pl", {}};
    }
    void AnswerNews(const std::string& url, const std::string& body) {
        transport.On(HttpMethod::Get, url, engine::FakeAnswer::Text(200, body));
    }
    // Counts only addresses that are equal in full, so repeats of one request are told apart from
    // the other request to the same host. Each match adds one, as true converts to 1.
    std::size_t SentExactly(const std::string& url) const {
        std::size_t count = 0;
        for (const std::string& sent : SentUrls()) {
            count += sent == url;
        }
        return count;
    }
    // Reads through the list pointer, so it may be called only once a list is stored. An
    // announcement without an id shows as "?".
    std::vector<std::string> Ids(const AnnouncementManager& manager) {
        std::vector<std::string> ids;
        for (const skyvane::Announcement& a : *manager.CurrentAnnouncements()) {
            ids.push_back(a.AnnouncementID().value_or("?"));
        }
        return ids;
    }
};

TEST_F(AnnouncementManagerTest, TheTaggedListComesFirstAndTheUntaggedOneIsMergedIntoItById) {
    AnswerNews(kTagged, "[" + Item("a", "2025-12-20T10:00:00Z") + "," +
                            Item("b", "2025-12-28T10:00:00Z") + "]");
    AnswerNews(kUntagged, "[" + Item("b", "2025-12-28T10:00:00Z") + "," +
                              Item("c", "2025-12-24T10:00:00Z") + "]");
    // The context carries a token and a position before the manager exists, so the header checks
    // at the end have something that could leak into the requests.
    test::FakeRequestContext context;
    context.authToken = "secret-token";
    context.location = engine::GeoPosition{52.2, 21.0};
    AnnouncementManager& manager = Make<AnnouncementManager>("AnnouncementManager");
    int updates = 0;
    auto subscription = manager.OnAnnouncementsUpdate.Subscribe([&updates] { ++updates; });
    engine.StepSeconds(1);

    // The order matters as well as the set: the tagged request goes out first, and there is no
    // third.
    EXPECT_EQ(SentUrls(), (std::vector<std::string>{kTagged, kUntagged}));
    ASSERT_NE(manager.CurrentAnnouncements(), nullptr);
    // The replies hold a and b, then b and c. b is kept once, and sorting by date, newest first,
    // gives b of the 28th, c of the 24th and a of the 20th.
    EXPECT_EQ(Ids(manager), (std::vector<std::string>{"b", "c", "a"}));
    // Two replies arrive but listeners hear one update, for the merged list.
    EXPECT_EQ(updates, 1);
    // The token and the position are the backend's alone.
    for (const engine::RecordedRequest& request : transport.requests()) {
        EXPECT_FALSE(request.Header("Authentication"));
        EXPECT_FALSE(request.Header("x-coordinates"));
    }
}

TEST_F(AnnouncementManagerTest, NothingIsAskedBeforeTheProfileAndTheStationAreKnown) {
    // Only the station is taken away; the player stays signed in. That alone must hold both
    // requests back.
    neighbours.station.reset();
    AnswerNews(std::string(side_mode_testing::kAnnouncements) + "/announcements*", "[]");
    Make<AnnouncementManager>("AnnouncementManager");
    engine.StepSeconds(2);
    EXPECT_TRUE(transport.requests().empty());
    // The manager is not told of the change. It has to notice the station by itself within the
    // next second, and then sends both requests.
    neighbours.station = skyvane::Neighbours::Station{3, "pl", {}};
    engine.StepSeconds(1);
    ASSERT_EQ(transport.requests().size(), 2u);
    EXPECT_NE(transport.requests()[0].url.find("&tags=countryCode=pl,platform=android"),
              std::string::npos);
}

TEST_F(AnnouncementManagerTest, AFailedFirstRequestStoresNothingAndAsksNoFurther) {
    transport.On(HttpMethod::Get, kTagged,
                 engine::FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    AnnouncementManager& manager = Make<AnnouncementManager>("AnnouncementManager");
    int updates = 0;
    auto subscription = manager.OnAnnouncementsUpdate.Subscribe([&updates] { ++updates; });
    engine.StepSeconds(10);
    // One try and six repeats make seven, all to the tagged address. The total on the next line is
    // also seven, so the untagged request was never sent.
    EXPECT_EQ(SentExactly(kTagged), 7u);
    EXPECT_EQ(transport.requests().size(), 7u);
    // The list stays null, which differs from the empty list that a good but empty reply would
    // give. IsNewAnnouncementAvailable has to cope with that null.
    EXPECT_EQ(manager.CurrentAnnouncements(), nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(manager.IsNewAnnouncementAvailable());
}

TEST_F(AnnouncementManagerTest, OnlyTheFirstTenElementsOfAReplyAreLookedAt) {
    std::string fifteen = "[";
    for (int i = 0; i < 15; ++i) {
        fifteen += (i ? "," : "") + Item("n" + std::to_string(i), "2025-12-20T10:00:00");
    }
    // Ten elements without a date fill the places that are looked at. The valid "late" stands
    // eleventh and "bad" twelfth, so neither is reached.
    std::string lateValid = "[";
    for (int i = 0; i < 10; ++i) {
        lateValid += R"({"id":"x","title":"t","content":"c"},)";
    }
    lateValid += Item("late", "2025-12-20T10:00:00") + "," + Item("bad", "yesterday") + "]";
    AnswerNews(kTagged, fifteen + "]");
    AnswerNews(kUntagged, lateValid);
    engine::LogCapture log;
    AnnouncementManager& manager = Make<AnnouncementManager>("AnnouncementManager");
    engine.StepSeconds(1);
    ASSERT_NE(manager.CurrentAnnouncements(), nullptr);
    // Ten come from the first reply and none from the second. A limit that counted valid elements
    // instead of places would let "late" in and give eleven.
    EXPECT_EQ(manager.CurrentAnnouncements()->size(), 10u);
}

TEST_F(AnnouncementManagerTest, AnElementWhoseDateDoesNotParseIsSkipped) {
    // One date is text that does not parse, one is good and one is a number. Each bad element is
    // dropped alone, and the rest of the reply is still used.
    AnswerNews(kTagged, "[" + Item("a", "someday") + "," + Item("b", "2025-12-20T10:00:00Z") +
                            R"(,{"id":"c","title":"t","content":"c","published":5}])");
    AnswerNews(kUntagged, "[]");
    engine::LogCapture log;
    AnnouncementManager& manager = Make<AnnouncementManager>("AnnouncementManager");
    engine.StepSeconds(1);
    EXPECT_EQ(Ids(manager), std::vector<std::string>{"b"});
    // Seconds since 1970 in UTC: 2025-12-20T10:00:00 is 12 days and 2 hours, or 1044000 seconds,
    // before the clock's 1767268800.
    EXPECT_EQ(manager.CurrentAnnouncements()->front().Timestamp(), 1766224800);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "Cannot parse date"));
}

TEST_F(AnnouncementManagerTest, TheSeenMarkerIsKeptInThirtyTwoBits) {
    EXPECT_EQ(AnnouncementManager::GetLatestSeenAnnoucementTimestamp(), 0);
    // 4294967296 is 2 to the power 32, so only the 5 is left in the low 32 bits.
    AnnouncementManager::SetLatestSeenAnnoucementTimestamp(4294967296LL + 5);
    EXPECT_EQ(AnnouncementManager::GetLatestSeenAnnoucementTimestamp(), 5);
    EXPECT_EQ(store.GetInt("latestSeenAnnouncementTimestamp", -1), 5);
    // 2147483648 is one more than the largest signed 32-bit value and comes back as the smallest,
    // -2147483648.
    AnnouncementManager::SetLatestSeenAnnoucementTimestamp(2147483648LL);
    EXPECT_EQ(AnnouncementManager::GetLatestSeenAnnoucementTimestamp(), -2147483648LL);
}

TEST_F(AnnouncementManagerTest, ANewAnnouncementWaitsWhileTheNewestIsNewerThanTheMarker) {
    AnswerNews(kTagged, "[" + Item("a", "2025-12-20T10:00:00Z") + "]");
    AnswerNews(kUntagged, "[]");
    AnnouncementManager& manager = Make<AnnouncementManager>("AnnouncementManager");
    // No step has run yet, so there is no list and nothing can be new.
    EXPECT_FALSE(manager.IsNewAnnouncementAvailable());
    engine.StepSeconds(1);
    EXPECT_TRUE(manager.IsNewAnnouncementAvailable());
    // This is exactly the time of the newest announcement. The comparison is strict, so an equal
    // marker counts as seen, while a marker one second lower makes the announcement new again.
    AnnouncementManager::SetLatestSeenAnnoucementTimestamp(1766224800);
    EXPECT_FALSE(manager.IsNewAnnouncementAvailable());
    AnnouncementManager::SetLatestSeenAnnoucementTimestamp(1766224799);
    EXPECT_TRUE(manager.IsNewAnnouncementAvailable());
    // The marker is still the lower one, so it is the empty list that turns the answer to false
    // here.
    manager.SetCurrentAnnouncements({});
    EXPECT_FALSE(manager.IsNewAnnouncementAvailable());
}

}  // namespace
