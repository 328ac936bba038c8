// A new player's purchase and wager-limit upgrade, scripted against the stand-in: from the home
// screen into the shop, both tabs, an enlarged cell, an item bundle bought with gems, the bank
// over the home screen, and the wager limit raised by one level in cash. The run writes a picture
// of each step into the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bets/Items.h"
#include "standin/AccountArea.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestOutput.h"

namespace {

using testing_support::RunProgram;
using testing_support::ScratchFolder;
using testing_support::TestOutputPath;

std::string Shot(const char* name) {
    return "screenshot " + TestOutputPath(std::string("shop-") + name + ".png").string() + "\n";
}

bool HasLine(const std::string& output, const std::string& line) {
    std::istringstream stream(output);
    for (std::string each; std::getline(stream, each);) {
        if (each == line) {
            return true;
        }
    }
    return false;
}

TEST(ProgramShop, ANewGuestBuysAnItemBundleOpensTheBankAndRaisesTheWagerLimit) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    const std::string script =
        "wait 1.5\ntap Btn_SetLanguage english\nwait 1\ntap Toggle_TemperatureCelsius\n"
        "wait 1.5\ntap Toggle_WindspeedKPH\nwait 7\ntap Btn_Play_Load_Game_OnClick\nwait 6\n"
        "tap Btn_LoginGuest\nwait 5\ntap Btn_Exit\nwait 2\n"
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
        // The shop's two tabs and a cell enlarged and shrunk again.
        "tap Btn_OpenShop\nwait 2\n" +
        Shot("items") + "tap Btn_ChangeMySize\nwait 1\n" + Shot("enlarged") +
        "tap Btn_ChangeMySize\nwait 1.5\ntap Btn_ShowSoftCurrencyBundles\nwait 1.5\n" +
        Shot("cash") +
        // The first item bundle, confirmed and bought.
        "tap Btn_ShowItemBundles\nwait 1.5\ntap Btn_Buy\nwait 1\n" + Shot("confirm") +
        "tap ButtonYes\nwait 3\n" + Shot("bought") +
        "tap ButtonOk\nwait 1.5\n"
        // The bank over the home screen, which greets the player with the celebrity's tutorial
        // first.
        "back\nwait 1.5\ntap Btn_ClaimAndActivateNextScreen\nwait 0.5\ntap Btn_GoToBank\nwait 2\n" +
        Shot("bank") + "tap Btn_GoToBank\nwait 1.5\n" +
        // One wager-limit level, paid in cash.
        "tap Btn_OpenShop\nwait 1.5\ntap Btn_OpenUpgradeWagerLimit\nwait 3\n" + Shot("upgrade") +
        "tap Btn_ShowHideUpgradePopup\nwait 1\n" + Shot("upgrade-confirm") +
        "tap Btn_UpgradeWagerLimit false\nwait 4\ntap Btn_ShowHideUpgradePopup close\nwait 1\n" +
        Shot("upgraded") + "quit\n";
    std::ofstream(scratch / "shop.script") << script;
    const std::string url = server.Url();
    testing_support::ProgramRun run = RunProgram(
        "--headless --seconds 120 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "shop.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    EXPECT_TRUE(HasLine(run.output, "trace: screen entered ShopScreen")) << run.output;
    EXPECT_TRUE(HasLine(run.output, "trace: screen entered UpgradeWagerLimitScreen")) << run.output;
    EXPECT_TRUE(HasLine(
        run.output, "trace: request answered POST " + url + "/skyvane/shop/item-bundles/buy 200"))
        << run.output;
    EXPECT_TRUE(HasLine(run.output, "trace: request answered GET " + url +
                                        "/skyvane/wager-limit/buy-wager-upgrade/player-1"
                                        "?buyMultiple=1 200"))
        << run.output;

    // The backend's account: the gems paid, the box's items owned, one level more.
    standin::Player player;
    server.context().Locked(
        [&] { player = *server.context().State<standin::AccountState>().FindPlayer("player-1"); });
    EXPECT_EQ(player.coins, standin::AccountState::kStartingCoins - 45);
    EXPECT_EQ(player.wagerLimitLevel, 2);
    // A new player's own items and five of each of the six a bet can carry.
    standin::AccountState fresh;
    std::map<std::string, std::int32_t> expected;
    for (const auto& [id, quantity] : fresh.NewPlayer("guest", "token").items) {
        expected[id] += quantity;
    }
    for (std::string_view id : skyvane::ItemIds::All) {
        expected[std::string(id)] += 5;
    }
    std::map<std::string, std::int32_t> owned(player.items.begin(), player.items.end());
    EXPECT_EQ(owned, expected);
}

}  // namespace
