// A new guest follows two bets to their results in the program, scripted against the stand-in on
// a clock sixty times as fast: one bet three temperature ranges too cold, one on the forecast;
// the first opened from the bet check screen with its details and given the lifebelt; once both
// have resolved, the first is claimed on the claim screen with its temperature fixed for gems and
// the second as it came. The run writes a picture of each step into the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "standin/AccountArea.h"
#include "standin/BetsArea.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestOutput.h"

namespace {

namespace support = testing_support;

// A script line that writes the named picture of the walk.
std::string Shot(const std::string& name) {
    return "screenshot " + support::TestOutputPath("results-walk-" + name + ".png").string() + "\n";
}

// An hour of the stand-in passes in a real minute. Its clock starts at twenty past an hour, so
// that bets placed between 70 and 130 seconds into the run (the walk places its two at about 90
// and 100) all end at the same hour of it, 160 seconds in.
standin::Options FastClockFromTwentyPast() {
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    standin::Options options;
    options.minutesPerHour = 1.0;
    options.startTime = std::floor(now / 3600.0) * 3600.0 + 1200.0;
    return options;
}

TEST(ProgramResults, ANewGuestFollowsTwoBetsToTheirResultsAndClaimsOneFixedAndOneAsItCame) {
    standin::Standin server(FastClockFromTwentyPast());
    ASSERT_TRUE(server.Start());
    support::ScratchFolder scratch;
    const std::string url = server.Url();
    const std::string skipTutorial =
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n";
    const std::string script =
        "until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\nwait 1\n"
        "tap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n"
        "until scene loaded WeatherApp 30\nwait 1\ntap Btn_Play_Load_Game_OnClick\n"
        "until screen entered LoginScreen 30\nwait 0.5\ntap Btn_LoginGuest\n"
        "until screen entered DailyLoginBonusScreen 30\nwait 3.5\ntap Btn_Exit\n"
        "until screen entered HomeScreen 10\nwait 1.5\n" +
        skipTutorial +
        // The first bet, three temperature ranges colder than the forecast, without an item.
        "tap Btn_OnPlayClick\nuntil screen entered BetTimeSlotScreen 10\nwait 2\n" + skipTutorial +
        "tap Btn_Click 3\nuntil screen entered PlaceBetScreen 10\nwait 3\n"
        "drag TemperaturePicker 0 130 0.3\nwait 1.2\ndrag TemperaturePicker 0 130 0.3\nwait 1.2\n"
        "drag TemperaturePicker 0 130 0.3\nwait 1.5\n"
        // Asked once whether it goes without an item, the player says yes.
        "tap Btn_Bet_OnClick false\nwait 1\ntap Btn_DontAddItem\n"
        "until screen entered BetCheckScreen 10\nwait 1.5\n" +
        skipTutorial +
        // The second, on the forecast.
        "back\nuntil screen entered HomeScreen 10\nwait 1.5\n"
        "tap Btn_OnPlayClick\nuntil screen entered BetTimeSlotScreen 10\nwait 2\n"
        "tap Btn_Click 3\nuntil screen entered PlaceBetScreen 10\nwait 3\n"
        "tap Btn_Bet_OnClick false\nuntil screen entered BetCheckScreen 10\nwait 2.5\n" +
        Shot("bet-check") +
        // The first bet's details, and the lifebelt the new guest owns added to it.
        "tap Btn_GoToBetDetails\nuntil screen entered BetDetailsScreen 10\nwait 2.5\n" +
        Shot("details") + "tap Btn_showBetItem\nwait 1.5\n" + Shot("details-offer") +
        "tap Btn_select\nwait 2\n" + Shot("details-lifebelt") +
        "back\nuntil screen entered BetCheckScreen 10\n"
        // The rows ask for the results as their countdowns run out; the stand-in resolves the
        // bets a few seconds later and the scheduled fetch brings them.
        "until request answered GET " +
        url + "/skyvane/notifications/user-claimable-notifications/ 120\nwait 13\n" +
        Shot("bet-check-resolved") +
        "tap Btn_ClaimBetsScreen\nuntil screen entered ClaimBetScreen 10\nwait 3\n" +
        Shot("claim-weather") + "tap Btn_SimulateMistakesFix 0\nwait 2\n" + Shot("claim-fixed") +
        "tap Btn_ShowRewardScreen\nwait 2\n" + Shot("claim-reward-fixed") +
        "tap Btn_ClaimClick\nwait 1\n" + Shot("claim-card-fixed") +
        // A tap beside the card, where the next button lies under its dimmed background, sends
        // it off; the second result is shown behind it by then.
        "wait 3\ntap Btn_ShowRewardScreen\nwait 2\n" + Shot("claim-second") +
        "tap Btn_ShowRewardScreen\nwait 2\n" + Shot("claim-reward-second") +
        "tap Btn_ClaimClick\nuntil screen entered HomeScreen 10\nwait 2\n" +
        Shot("home-after-claims") + "quit\n";
    std::ofstream(scratch / "results.script") << script;
    // The player's balances as they stand once both results wait and before the first claim.
    std::int64_t cashBefore = -1;
    std::int64_t gemsBefore = -1;
    std::atomic<bool> ended = false;
    std::thread watcher([&] {
        while (!ended) {
            server.context().Locked([&] {
                const standin::BetsState& bets = server.context().State<standin::BetsState>();
                const standin::Player* player =
                    server.context().State<standin::AccountState>().FindPlayer("player-1");
                if (player != nullptr && bets.results.size() == 2 && !bets.results[0].claimed &&
                    !bets.results[0].mistakesBefore[0]) {
                    cashBefore = player->cash;
                    gemsBefore = player->coins;
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    support::ProgramRun run = support::RunProgram(
        "--headless --seconds 260 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "results.script").string() + "'");
    ended = true;
    watcher.join();
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> answered =
        support::LinesStartingWith(run.output, "trace: request answered ");
    const auto count = [&](const std::string& start) {
        return std::count_if(answered.begin(), answered.end(), [&](const std::string& line) {
            return line.starts_with(start) && line.ends_with(" 200");
        });
    };
    EXPECT_EQ(count("POST " + url + "/skyvane/bets/bet/b1/add-item"), 1) << run.output;
    EXPECT_GE(count("POST " + url + "/skyvane/notifications/notification/"), 2) << run.output;
    EXPECT_EQ(count("GET " + url + "/skyvane/notifications/claim-notification/"), 2) << run.output;

    // The stand-in holds the lifebelt on the first bet, the fix bought for its temperature, both
    // results claimed, and the cash and gems that the claims and the fix moved.
    server.context().Locked([&] {
        const standin::BetsState& bets = server.context().State<standin::BetsState>();
        ASSERT_EQ(bets.bets.size(), 2u);
        ASSERT_EQ(bets.results.size(), 2u);
        EXPECT_EQ(bets.bets[0].items, std::vector<std::string>{"item_lifebelt"});
        const standin::StandinResult& fixed = bets.results[0];
        EXPECT_EQ(fixed.betId, bets.bets[0].id);
        ASSERT_TRUE(fixed.mistakesBefore[0].has_value());
        EXPECT_GT(*fixed.mistakesBefore[0], 0);
        EXPECT_EQ(fixed.mistakesTemperature, 0);
        EXPECT_FALSE(bets.results[1].mistakesBefore[0].has_value());
        std::int64_t won = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const standin::StandinResult& result = bets.results[i];
            EXPECT_TRUE(result.claimed);
            const int mistakes =
                result.mistakesTemperature + result.mistakesOvercast + result.mistakesWindspeed;
            won += mistakes == 0 ? bets.bets[i].cashonwin : 0;
        }
        const standin::Player* player =
            server.context().State<standin::AccountState>().FindPlayer("player-1");
        ASSERT_NE(player, nullptr);
        ASSERT_GE(cashBefore, 0);
        EXPECT_EQ(player->cash - cashBefore, won);
        // Five gems a mistake.
        EXPECT_EQ(gemsBefore - player->coins, 5 * *fixed.mistakesBefore[0]);
    });
}

}  // namespace
