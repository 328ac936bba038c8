// The stand-in's bets, odds and notifications, spoken to by the game's own managers over the
// real transport: a bet is placed, shows as active, resolves against the stand-in's weather once
// its clock has run past the slot, is previewed and fixed, and claimed into the player's cash.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/UserProfileManager.h"
#include "bets/BetsManager.h"
#include "bets/OddsManager.h"
#include "bets/UpdateItemObject.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/TokenStore.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "location/LocationManager.h"
#include "results/NotificationsManager.h"
#include "results/ResolvedBetNotification.h"
#include "standin/AccountArea.h"
#include "standin/BetsArea.h"
#include "standin/StandinFixture.h"
#include "standin/Stations.h"
#include "standin/WeatherArea.h"

namespace {

using namespace skyvane;
using standin::AccountState;
using standin::Player;
using Code = PlaceBetResponse::ErrorCode;

constexpr double kStart = standin_testing::kManualClockStart;

// Holds the player, the stores and the managers the tests share. Server state is reached through
// Locked and game state through the managers, so a test can compare the two.
class StandinBetsTest : public standin_testing::StandinTest {
protected:
    // The order matters: the stores are installed and the account exists on the server before the
    // first manager is created, so whatever a manager loads or requests on starting finds them in
    // place.
    StandinBetsTest() : StandinTest(standin_testing::AlignedWithTheManualClock()) {
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        DeviceAt(52.2297f, 21.0122f);
        server.context().Locked([&] {
            AccountState& accounts = server.context().State<AccountState>();
            Player& player = accounts.NewPlayer("google", "tok-bets");
            // One lifebelt goes onto a bet in the tests that use them, so starting with two leaves
            // one over and a count of owned - 1 stays distinct from an empty inventory.
            accounts.AddItem(player, "item_lifebelt", 2);
            playerId = player.id;
        });
        // Has to be the token given to NewPlayer above, since it is what ties the game's requests
        // to that account.
        TokenStore::SetToken("tok-bets");
        engine::GameObject::Create("LocationManager").AddComponent<LocationManager>();
        profiles =
            &engine::GameObject::Create("UserProfileManager").AddComponent<UserProfileManager>();
        notifications = &engine::GameObject::Create("NotificationsManager")
                             .AddComponent<NotificationsManager>();
        bets = &engine::GameObject::Create("BetsManager").AddComponent<BetsManager>();
        odds = &engine::GameObject::Create("OddsManager").AddComponent<OddsManager>();
    }
    // The engine holds the addresses of two members of this fixture. They are cleared here because
    // the members are destroyed right after this body, before the base fixture is torn down.
    ~StandinBetsTest() override {
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Moves both clocks on together.
    void Advance(double seconds) {
        double now = 0;
        // The server's clock is advanced first and its new time is copied to the game's clock, so
        // the two end up equal instead of each adding the seconds to its own value.
        server.context().Locked([&] {
            server.context().clock.Advance(seconds);
            now = server.context().clock.Now();
        });
        engine.clock().Manual()->SetUtcNowUnixSeconds(now);
    }
    // Reads the game's copy of the profile, which must have loaded; a change on the server shows
    // here once the game has refreshed that copy.
    std::int64_t Cash() { return profiles->CurrentUserProfile()->Cash; }
    // Both parts are needed before a bet is made: Cash dereferences the profile and TwoHourBet
    // dereferences the station.
    bool SignedInAtTheStation() {
        return profiles->CurrentUserProfile() &&
               LocationManager::Instance()->WeatherStationLocation();
    }
    // A bet of 10 on the slot two hours ahead at the player's station.
    BetDataObject TwoHourBet() {
        // The slot is fixed at kStart + 7200 seconds, not counted from the current time, so the 2
        // hours given beside it match only while the clock still stands at kStart.
        return BetDataObject(playerId, LocationManager::Instance()->WeatherStationLocation()->id,
                             kStart + 7200, 2, 2.0f, 10, WeatherOvercast::Clear, 0, 5, 0, 10,
                             BetDataObject::BetTemperatureUnits::Celsius, "kph");
    }

    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    // The id the server gave the player, used both in the bets sent and to look the player up on
    // the server.
    std::string playerId;
    // The manager pointers are taken from the components created in the constructor; the fixture
    // does not delete them.
    UserProfileManager* profiles;
    NotificationsManager* notifications;
    BetsManager* bets;
    OddsManager* odds;
};

// Follows one bet through its whole life, each step using what the last one returned: slot,
// forecast, odds, placed bet, result, fix, claim. The money is checked against the cash read at
// the start.
TEST_F(StandinBetsTest, ABetIsPlacedResolvesOnTheFastClockIsFixedAndClaimedIntoTheCash) {
    // Waits for everything dereferenced further down without another null check, including the
    // notification list polled after the clock has moved.
    ASSERT_TRUE(RunUntil([&] {
        return profiles->CurrentUserProfile() && bets->CurrentBets() &&
               notifications->CurrentNotifications() &&
               LocationManager::Instance()->WeatherStationLocation();
    }));
    const std::int64_t startCash = Cash();
    EXPECT_TRUE(bets->CurrentBets()->bets->empty());
    const std::int32_t station = LocationManager::Instance()->WeatherStationLocation()->id;

    // The optional stays empty until the callback has run, which is how the wait below tells no
    // answer yet from an answer. The other requests here follow the same pattern.
    std::optional<BetTimeSlots> slots;
    bets->GetAvailableBetSlots([&](const auto& result) { slots = result; });
    ASSERT_TRUE(RunUntil([&] { return slots.has_value(); }));
    ASSERT_TRUE(slots->slots && slots->slots->size() > 2);
    // The third slot, at index 2, is counted as 3 hours ahead; the size check above makes that
    // index valid.
    const BetTimeSlotData slot = (*slots->slots)[2];
    EXPECT_EQ(slot.timeslotHours, 3);

    std::optional<WeatherParametersServer> parameters;
    bets->GetWeatherParameters(station, slot.timestamp, "",
                               [&](const auto& result) { parameters = result; });
    ASSERT_TRUE(RunUntil([&] { return parameters.has_value(); }));
    ASSERT_EQ(parameters->temperature.size(), 5u);
    ASSERT_TRUE(parameters->temperature[2]);
    // The wind list is flat, with a minimum and a maximum for each band: indexes 0 and 1 are the
    // first band, 2 and 3 the second. The bet reads up to index 3, hence at least four entries.
    ASSERT_GE(parameters->wind.size(), 4u);

    // The range around the forecast, the second wind band, the forecast sky.
    BetDataObject bet(playerId, station, slot.timestamp, slot.timeslotHours, 0.0f, 0,
                      static_cast<WeatherOvercast>(parameters->forecast.overcast),
                      parameters->temperature[2]->tempmin, parameters->temperature[2]->tempmax,
                      parameters->wind[2], parameters->wind[3],
                      BetDataObject::BetTemperatureUnits::Celsius, "kph");
    std::optional<OddsServiceResponse> priced;
    odds->GetOddsForBet(&bet, [&](const auto& response) { priced = response; });
    ASSERT_TRUE(RunUntil([&] { return priced.has_value(); }));
    ASSERT_TRUE(priced);
    EXPECT_FALSE(priced->error);
    EXPECT_GT(priced->odds, 1.0f);

    // The bet was built with odds and wager at zero because its price depends on the ranges
    // chosen; both are filled in now, before it is placed.
    bet.Odds = priced->odds;
    bet.Wager = 100;
    bet.ItemsList = std::vector<std::string>{"item_lifebelt"};
    std::optional<Code> placed;
    bets->PlaceBet(bet, false, false, [&](Code code) { placed = code; });
    // Waits for the cash as well as the callback, because the game's profile may be refreshed
    // later than the answer arrives. The wager of 100 is taken on placing, not on resolving.
    ASSERT_TRUE(RunUntil([&] { return placed.has_value() && Cash() == startCash - 100; }));
    EXPECT_EQ(*placed, Code::None);

    bets->GetActiveBets();
    ASSERT_TRUE(RunUntil([&] { return bets->CurrentBets()->bets->size() == 1; }));
    // A copy, so that the end time and the promised win remain available after the manager
    // replaces its list.
    const BetServerElement active = bets->CurrentBets()->bets->front();
    EXPECT_EQ(active.cashonbet, 100);
    EXPECT_EQ(active.items, std::vector<std::string>{"item_lifebelt"});
    // Loading the active bets also schedules the next notification fetch, ten seconds after this
    // bet ends and expressed in local time.
    EXPECT_EQ(notifications->NextNotificationFetch.NextFetchTime,
              AuxiliaryMethods::UnixTimeStampToLocalDateTime(active.timeends).AddSeconds(10));

    // A sixth bet would need a paid slot; the fifth is still free.
    std::optional<AdditionalBetSlotCost> cost;
    bets->GetAdditionalBetSlotCost(100, [&](const auto& result) { cost = result; });
    ASSERT_TRUE(RunUntil([&] { return cost.has_value(); }));
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->additionalBetSlotCost, 0);

    // The slot passes and the result comes a few minutes later; the schedule fetches it.
    Advance(active.timeends - kStart + 6 * 60);
    ASSERT_TRUE(RunUntil([&] { return !notifications->CurrentNotifications()->empty(); }));
    // The manager's list owns the notification and this pointer only borrows it, so it is not used
    // again once the claim below has emptied the list.
    auto* result = dynamic_cast<ResolvedBetNotification*>(
        notifications->CurrentNotifications()->front().get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->bet_id, active.bet_id);
    EXPECT_EQ(result->Wager, 100);
    EXPECT_EQ(result->ItemsList, std::vector<std::string>{"item_lifebelt"});
    EXPECT_EQ(result->TotalMistakes,
              result->MistakesTemperature + result->MistakesOvercast + result->MistakesWindSpeed);

    // Preview and buy the fixes of every mistake left, so that the bet is won.
    const std::string id = *result->NotificationID();
    std::optional<SimulatedBetNotification> preview;
    // Passing the full count of each kind of mistake asks for all of them to be fixed, so the
    // preview must come back with none left.
    notifications->SimulateNotificationRecalculate(
        result->MistakesTemperature, result->MistakesOvercast, result->MistakesWindSpeed, id,
        [&](const auto& simulated) { preview = simulated; });
    ASSERT_TRUE(RunUntil([&] { return preview.has_value(); }));
    ASSERT_TRUE(preview && preview->notificationServer);
    EXPECT_EQ(preview->notificationServer->totalMistakes, 0);
    // Each mistake costs 5 coins to fix: two on temperature and one on wind make 3 * 5 = 15. A bet
    // without mistakes costs 0, and the checks still hold.
    EXPECT_EQ(preview->costPremium, result->TotalMistakes * 5);
    EXPECT_EQ(preview->notificationServer->bet_cash_won, active.cashonwin);

    std::optional<SimulatedBetNotification> fixed;
    // Takes the same arguments as the preview, but this call changes the stored result and charges
    // the coins.
    notifications->ApplyItemsToNotification(result->MistakesTemperature, result->MistakesOvercast,
                                            result->MistakesWindSpeed, id,
                                            [&](const auto& applied) { fixed = applied; });
    ASSERT_TRUE(RunUntil([&] { return fixed.has_value(); }));
    ASSERT_TRUE(fixed && fixed->notificationServer);
    EXPECT_EQ(fixed->notificationServer->totalMistakes, 0);

    std::optional<ClaimNotificationServerResponse::ErrorCode> claimed;
    // The value -1 marks a claim without a response, so a missing one cannot pass for a win of
    // zero.
    std::int64_t cashWon = -1;
    notifications->ClaimNotification(*result, [&](auto code, bool reached, const auto& response) {
        EXPECT_TRUE(reached);
        claimed = code;
        cashWon = response ? response->cashWon : -1;
    });
    ASSERT_TRUE(RunUntil([&] { return claimed.has_value(); }));
    EXPECT_EQ(*claimed, ClaimNotificationServerResponse::ErrorCode::None);
    EXPECT_EQ(cashWon, active.cashonwin);
    EXPECT_TRUE(notifications->CurrentNotifications()->empty());

    // Asks for a fresh profile, as the new cash is looked for in the game's copy. The wait itself
    // is the check: with a win of 250 the cash must end 150 above where it began.
    profiles->UpdateUserProfile();
    ASSERT_TRUE(RunUntil([&] { return Cash() == startCash - 100 + active.cashonwin; }));
    // One costPremium is gone although the fixes were both previewed and applied, so the preview
    // must have been free.
    EXPECT_EQ(profiles->CurrentUserProfile()->Coins,
              AccountState::kStartingCoins - preview->costPremium);
}

// Sends one identical bet again and again, which is allowed: the limit counts active bets,
// whatever their slot or station.
TEST_F(StandinBetsTest, ABetBeyondTheFreeSlotsIsRefusedUnlessASlotIsPaidFor) {
    ASSERT_TRUE(RunUntil([&] { return SignedInAtTheStation(); }));
    const BetDataObject bet = TwoHourBet();
    std::vector<Code> codes;
    // The five requests go out without waiting in between. Their answers may arrive in any order,
    // as the same code is expected from each.
    for (int i = 0; i < 5; ++i) {
        bets->PlaceBet(bet, false, false, [&](Code code) { codes.push_back(code); });
    }
    ASSERT_TRUE(RunUntil([&] { return codes.size() == 5; }));
    EXPECT_EQ(codes, std::vector<Code>(5, Code::None));

    std::optional<Code> refused;
    bets->PlaceBet(bet, false, false, [&](Code code) { refused = code; });
    ASSERT_TRUE(RunUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(*refused, Code::MaxActiveBets);

    std::optional<Code> paid;
    // The second argument agrees to pay for an extra slot; it is the one difference from the
    // refused call above, and it costs 20 coins.
    bets->PlaceBet(bet, true, false, [&](Code code) { paid = code; });
    ASSERT_TRUE(RunUntil([&] {
        return paid.has_value() &&
               profiles->CurrentUserProfile()->Coins == AccountState::kStartingCoins - 20;
    }));
    EXPECT_EQ(*paid, Code::None);
    // Six bets of 10 were accepted, five free and one paid, which makes 60. The refused one must
    // not have taken its wager.
    EXPECT_EQ(Cash(), AccountState::kStartingCash - 60);
}

// The hours sent with a bet are a rounded count and must not decide its end. Counting 1 hour from
// 40 minutes past would give kStart + 2400 + 3600 = kStart + 6000, whereas the slot lies at kStart
// + 7200.
TEST_F(StandinBetsTest, ABetForASlotAnHourAndTwentyMinutesAheadEndsAtThatSlot) {
    ASSERT_TRUE(RunUntil([&] {
        return profiles->CurrentUserProfile() &&
               LocationManager::Instance()->WeatherStationLocation();
    }));
    // Forty minutes past the hour the slot two hours on is an hour and twenty minutes away, which
    // the time-slot screen counts as one hour.
    Advance(40 * 60);
    const std::int32_t station = LocationManager::Instance()->WeatherStationLocation()->id;
    BetDataObject bet(playerId, station, kStart + 7200, 1, 2.0f, 10, WeatherOvercast::Clear, 0, 5,
                      0, 10, BetDataObject::BetTemperatureUnits::Celsius, "kph");
    std::optional<Code> placed;
    bets->PlaceBet(bet, false, false, [&](Code code) { placed = code; });
    ASSERT_TRUE(RunUntil([&] { return placed.has_value(); }));
    ASSERT_EQ(*placed, Code::None);
    bets->GetActiveBets();
    ASSERT_TRUE(RunUntil([&] {
        return bets->CurrentBets() && bets->CurrentBets()->bets &&
               bets->CurrentBets()->bets->size() == 1;
    }));
    EXPECT_EQ(bets->CurrentBets()->bets->front().timeends, kStart + 7200);
}

// kStart lies on a full hour. After 2400 seconds the next hour, kStart + 3600, is 1200 seconds
// away and is left out, so the list has to open with kStart + 7200, 4800 seconds away.
TEST_F(StandinBetsTest, FortyMinutesPastTheHourTheFirstSlotIsTheOneAnHourAndTwentyMinutesAhead) {
    ASSERT_TRUE(RunUntil([&] { return profiles->CurrentUserProfile() != nullptr; }));
    Advance(40 * 60);
    std::optional<BetTimeSlots> slots;
    bets->GetAvailableBetSlots([&](const auto& result) { slots = result; });
    ASSERT_TRUE(RunUntil([&] { return slots.has_value(); }));
    ASSERT_TRUE(slots->slots && !slots->slots->empty());
    // Twenty minutes ahead would be shown as a slot in no hours.
    EXPECT_EQ(slots->slots->front().timestamp, kStart + 7200);
}

TEST_F(StandinBetsTest, AnOwnedLifebeltGoesOntoAPlacedBetAndAResultPaysOutOnce) {
    ASSERT_TRUE(RunUntil([&] { return SignedInAtTheStation(); }));
    const BetDataObject bet = TwoHourBet();
    std::optional<Code> placed;
    bets->PlaceBet(bet, false, false, [&](Code code) { placed = code; });
    ASSERT_TRUE(RunUntil([&] { return placed.has_value(); }));
    bets->GetActiveBets();
    ASSERT_TRUE(RunUntil([&] {
        return bets->CurrentBets() && bets->CurrentBets()->bets &&
               bets->CurrentBets()->bets->size() == 1;
    }));
    // Copied out of the list, since the id is needed for the updates after it.
    const std::string betId = *bets->CurrentBets()->bets->front().bet_id;

    // Counts on the server, not in the game's copy of the inventory, and gives 0 when the player
    // has no such entry.
    const auto lifebelts = [&] {
        const Player owner = PlayerNamed(playerId);
        for (const auto& [id, quantity] : owner.items) {
            if (id == "item_lifebelt") {
                return quantity;
            }
        }
        return 0;
    };
    const std::int32_t owned = lifebelts();
    // Adds one piece of an item to the bet and returns the server's verdict. If no answer comes,
    // UnknownError is returned, which matches neither code expected below.
    const auto add = [&](const char* item) {
        std::optional<Code> added;
        bets->UpdateBet({UpdateItemObject(std::string(item), 1)}, betId,
                        [&](Code code) { added = code; });
        EXPECT_TRUE(RunUntil([&] { return added.has_value(); }));
        return added.value_or(Code::UnknownError);
    };
    EXPECT_EQ(add("item_lifebelt"), Code::None);
    EXPECT_EQ(add("item_umbrella"), Code::InvalidBetData) << "not owned";
    // The refused umbrella must leave no trace: the bet holds just the lifebelt, and one lifebelt
    // has left the inventory.
    server.context().Locked([&] {
        EXPECT_EQ(server.context().State<standin::BetsState>().bets.front().items,
                  std::vector<std::string>{"item_lifebelt"});
    });
    EXPECT_EQ(lifebelts(), owned - 1);

    // The bet ends 7200 seconds after kStart; the six minutes on top give its result time to
    // appear.
    Advance(7200 + 6 * 60);
    notifications->GetCurrentNotifications();
    ASSERT_TRUE(RunUntil([&] {
        return notifications->CurrentNotifications() &&
               !notifications->CurrentNotifications()->empty();
    }));
    // Shares ownership, because the notification is claimed a second time and read after the first
    // claim may have dropped it from the manager's list.
    const std::shared_ptr<INotification> result = notifications->CurrentNotifications()->front();
    // Read after the wager was taken and before any claim, so the difference at the end is the
    // payout alone.
    const std::int64_t cash = PlayerNamed(playerId).cash;
    std::vector<ClaimNotificationServerResponse::ErrorCode> claims;
    for (int i = 0; i < 2; ++i) {
        notifications->ClaimNotification(
            *result, [&](auto code, bool, const auto&) { claims.push_back(code); });
        // Waiting inside the loop sends the second claim only after the first is answered, which
        // fixes the order of the two codes.
        ASSERT_TRUE(RunUntil([&] { return claims.size() == static_cast<std::size_t>(i + 1); }));
    }
    EXPECT_EQ(claims, (std::vector<ClaimNotificationServerResponse::ErrorCode>{
                          ClaimNotificationServerResponse::ErrorCode::None,
                          ClaimNotificationServerResponse::ErrorCode::UnknownError}));
    auto* resolved = dynamic_cast<ResolvedBetNotification*>(result.get());
    ASSERT_NE(resolved, nullptr);
    // The win is added a single time: a Win of 20 must raise the cash by 20, not by 40.
    EXPECT_EQ(PlayerNamed(playerId).cash, cash + resolved->Win);
}

// Real time in seconds since the epoch, with the fraction kept so that it can be compared with
// scaled times.
double RealNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(StandinFastClock, ABetsMomentsGoOutAsTheGamesClockMeetsThemAndComeBackTheSameWay) {
    standin::Options options;
    options.minutesPerHour = 1.0;
    standin::Standin server(options);
    ASSERT_TRUE(server.Start());
    std::string playerId;
    server.context().Locked([&] {
        playerId = server.context().State<AccountState>().NewPlayer("google", "tok-fast").id;
    });
    const standin::Station& station = standin::Stations().front();
    httplib::Client client("127.0.0.1", server.port());
    // The header is named Authentication, not the usual Authorization, and carries the token the
    // player was registered with.
    const httplib::Headers headers = {{"Authentication", "Bearer tok-fast"}};
    // Names no end time, only timeslotHours, so the server works out the end from its own clock.
    const nlohmann::json body = {{"cashonbet", 100},
                                 {"cashonwin", 200},
                                 {"locationID", station.id},
                                 {"odds", 2.0},
                                 {"overcast", 2},
                                 {"tempmax", 12},
                                 {"tempmin", 10},
                                 {"tempunits", "celsius"},
                                 {"timeslotHours", 1},
                                 {"user_id", playerId},
                                 {"windspdmax", 10},
                                 {"windspdmin", 0},
                                 {"windSpeedUnits", "kph"},
                                 {"items", nlohmann::json::array()}};
    auto placed = client.Post("/skyvane/bets/bet", headers, body.dump(), "application/json");
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->status, 200) << placed->body;

    // The stand-in's hour passes in a real minute: the bet ends that much sooner for the game.
    double standinEnds = 0;
    double standinNow = 0;
    // The client's calls block this thread, so the server answers on another one and its state is
    // read under the lock. Taking both values together makes their difference belong to a single
    // moment.
    server.context().Locked([&] {
        standinEnds = server.context().State<standin::BetsState>().bets.front().timeends;
        standinNow = server.context().clock.Now();
    });
    const double expected = RealNow() + (standinEnds - standinNow) / 60.0;
    const double sent = nlohmann::json::parse(placed->body)["bet"]["timeends"].get<double>();
    EXPECT_NEAR(sent, expected, 1.0);
    EXPECT_EQ(sent, std::round(sent));
    // An unscaled end an hour ahead would lie 3600 seconds away and fail here.
    EXPECT_LT(sent - RealNow(), 2 * 60.0);

    auto active = client.Get(
        "/skyvane/bets/active-bets-by-user/" + playerId + "?convertWindSpeedToUnits=kph", headers);
    ASSERT_TRUE(active);
    // The list converts the end anew at a later moment, so it may differ from the first answer by
    // a second of rounding.
    EXPECT_NEAR(nlohmann::json::parse(active->body)["bets"][0]["timeends"].get<double>(), sent,
                1.0);

    // A moment the game sends back is read on the stand-in's clock: the forecast of half an hour
    // after the bet's end is the stand-in's weather of that time.
    const double later = sent + 30.0;
    auto parameters = client.Post(
        "/skyvane/bets/v2/weather-parameters?temperatureUnits=celsius&windSpeedUnits=kph", headers,
        nlohmann::json{{"locationID", station.id},
                       {"resolutionTime", static_cast<std::int64_t>(later)}}
            .dump(),
        "application/json");
    ASSERT_TRUE(parameters);
    ASSERT_EQ(parameters->status, 200) << parameters->body;
    // Computed with the server's own seed and station, so it is the same weather the server
    // forecasts from.
    const standin::WeatherSample weather =
        standin::WeatherAt(server.context().options.seed, station, standinEnds + 30 * 60);
    EXPECT_EQ(
        nlohmann::json::parse(parameters->body)["weatherParameters"]["forecast"]["temperature"]
            .get<int>(),
        static_cast<int>(std::lround(weather.tempC)));

    // Once resolved, the result names the bet's end. Moving the stand-in's clock on ten of its
    // minutes past the end brings that end ten real seconds nearer to the game's past.
    server.context().Locked(
        [&] { server.context().clock.Advance(standinEnds - standinNow + 600); });
    auto list = client.Get("/skyvane/notifications/user-claimable-notifications/" + playerId +
                               "?convertWindSpeedToUnits=kph",
                           headers);
    ASSERT_TRUE(list);
    const nlohmann::json notifications = nlohmann::json::parse(list->body)["notifications"];
    ASSERT_EQ(notifications.size(), 1u) << list->body;
    EXPECT_NEAR(notifications[0]["bet_resolution_time"].get<double>(),
                sent - (standinEnds - standinNow + 600) / 60.0, 2.0);
}

}  // namespace
