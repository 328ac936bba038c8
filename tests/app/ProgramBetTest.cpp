// A new guest places a first bet in the program, scripted against the stand-in: play on the home
// screen, the second time slot, a drag on each picker, the stake raised twice, the lucky star
// played from the item deck and the bet placed; the stand-in then holds the bet as the pickers,
// the stake and the deck showed it. The run writes a picture of each step into the build folder
// for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin/BetsArea.h"
#include "standin/Standin.h"
#include "standin/Stations.h"
#include "standin/WeatherArea.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestOutput.h"

namespace {

using testing_support::LinesStartingWith;
using testing_support::RunProgram;
using testing_support::ScratchFolder;
using testing_support::TestOutputPath;

std::string Shot(const char* name) {
    return "screenshot " + TestOutputPath(std::string("bet-walk-") + name + ".png").string() + "\n";
}

TEST(ProgramBet, ANewGuestPlacesABetWithThePickersTheStakeAndTheItemItChose) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    const std::string url = server.Url();
    // Each move of a picker asks for its own odds; the next step waits for their answer, so
    // that a slow answer neither merges two moves into one request nor is still out when the
    // stake is raised.
    const std::string odds = "until request answered POST " + url + "/skyvane/odds/odds 30\n";
    const std::string script =
        "wait 1.5\ntap Btn_SetLanguage english\nwait 1\ntap Toggle_TemperatureCelsius\n"
        "wait 1.5\ntap Toggle_WindspeedKPH\nwait 7\ntap Btn_Play_Load_Game_OnClick\nwait 6\n"
        "tap Btn_LoginGuest\nwait 5\ntap Btn_Exit\nwait 2\n"
        // The home screen's tutorial and then the betting one are skipped.
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
        "tap Btn_OnPlayClick\nwait 3\n" +
        Shot("time-slots") +
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
        // The pickers are filled before the forecast's odds are asked for.
        "tap Btn_Click 2\n" +
        odds + "wait 3\n" + Shot("place-bet") +
        // Each picker one value on, the wind one back; then the stake up twice.
        "drag TemperaturePicker 0 130 0.3\n" + odds + "wait 1\ndrag OvercastPicker 0 130 0.3\n" +
        odds + "wait 1\ndrag WindPicker 0 -130 0.3\n" + odds + "wait 1.5\n" +
        "tap Btn_PlusOnClick\nwait 0.3\ntap Btn_PlusOnClick\nwait 1\n" + Shot("place-bet-moved") +
        // The deck opens on the pocket watch; one card on is the lucky star, which is played.
        "tap Btn_ShowItems_OnClick\nwait 1\ntap Btn_MoveRightItemToForeground\nwait 1\n" +
        Shot("item-deck") + "tap Btn_SelectUnselect\nwait 1.5\n" + Shot("item-chosen") +
        "tap Btn_Bet_OnClick false\nwait 3\n" + Shot("placed") + "quit\n";
    std::ofstream(scratch / "bet.script") << script;
    testing_support::ProgramRun run = RunProgram(
        "--headless --seconds 120 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "bet.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> screens =
        LinesStartingWith(run.output, "trace: screen entered ");
    const std::vector<std::string> road = {"BetTimeSlotScreen", "PlaceBetScreen", "BetCheckScreen"};
    auto at = std::search(screens.begin(), screens.end(), road.begin(), road.end());
    EXPECT_NE(at, screens.end()) << run.output;
    const std::vector<std::string> sent = LinesStartingWith(run.output, "trace: request sent ");
    // Odds of the forecast and of each of the three moves.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST " + url + "/skyvane/odds/odds"), 4)
        << run.output;

    const standin::BetsState& bets = server.context().State<standin::BetsState>();
    ASSERT_EQ(bets.bets.size(), 1u);
    const standin::StandinBet& bet = bets.bets.front();
    EXPECT_EQ(bet.cashonbet, 30);
    EXPECT_EQ(bet.items, std::vector<std::string>{"item_lucky_star"});
    // Each picker moved one value from the forecast it started on: the next colder range (the
    // ranges run 2 degrees wide, 3 apart), the next sky and the calmer wind range.
    const standin::Station* station = standin::FindStation(bet.locationID);
    ASSERT_NE(station, nullptr);
    const standin::WeatherSample forecast =
        standin::WeatherAt(server.context().options.seed, *station, bet.timeends);
    const int temperature = static_cast<int>(std::lround(forecast.tempC));
    EXPECT_EQ(bet.tempmin, temperature - 4);
    EXPECT_EQ(bet.tempmax, temperature - 2);
    EXPECT_EQ(bet.overcast, std::min(forecast.overcast + 1, 6));
    const int windBands[] = {0, 6, 12, 20, 29, 39};
    int band = 0;
    while (band < 5 && forecast.windKph >= windBands[band + 1]) {
        ++band;
    }
    EXPECT_EQ(bet.windMinKph, windBands[std::max(band - 1, 0)]);
}

}  // namespace
