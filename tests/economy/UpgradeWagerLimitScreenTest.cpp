// The wager-limit upgrade screen as the game scene builds it, with the real profile manager on
// the scripted wager-limit service: the slider over the tier and its clamp, the summed prices,
// the maxed-out and no-data states, the buy with its count, the refusal, and the shop offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreensFixture.h"
#include "engine/ui/Slider.h"

namespace {

using account_testing::kProfileConn;
using account_testing::kWagerConn;
using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using Texts = std::vector<std::string>;

// Level 12 gives a limit of 1200. Limits and prices all follow from the level here, so the numbers
// expected in the tests can be worked out by hand.
json Current(int level) {
    return {{"level", level}, {"maxWager", 100 * level}, {"tier", 3}, {"maxWagerCelebrity", 50}};
}

// Level 13 gives a limit of 1300 for 130 cash or 13 gems. The two prices differ by a factor of
// ten, so a mix-up between them would be seen. The keys are not those of the tier list, which says
// limit, cost and costPremium.
json Next(int level) {
    return {{"level", level},
            {"maxWager", 100 * level},
            {"upgradeCost", 10 * level},
            {"upgradeCostPremium", level},
            {"playerLevelRequired", 1},
            {"tier", 3}};
}

// The levels of a tier: level L allows 100 L and costs 10 L in cash and L in gems.
json Tier(int first, int last) {
    // Made an array from the start, because a default json value is null and a range without
    // levels would then not be sent as a list.
    json levels = json::array();
    for (int level = first; level <= last; ++level) {
        levels.push_back({{"tier", 3},
                          {"level", level},
                          {"limit", 100 * level},
                          {"celebrityBetLimit", 50},
                          {"cost", 10 * level},
                          {"costPremium", level},
                          {"playerLevelRequired", 1}});
    }
    return {{"wagerUpgrades", levels}};
}

// Puts the usual answers in place: a player at level 12 whose next level is 13, in a tier of the
// levels 11 to 15. A test that needs something else scripts it before opening the screen, since
// the screen reads these answers when it is entered.
class UpgradeScreenTest : public economy_testing::ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        AnswerLevel(12, {{"wagerUpgrade", {{"current", Current(12)}, {"next", Next(13)}}}});
        AnswerTier(Tier(11, 15));
    }
    void AnswerLevel(int level, const json& body) {
        transport.On(HttpMethod::Get, kWagerConn + "/upgrade-level/" + std::to_string(level),
                     FakeAnswer::Text(200, body.dump()));
    }
    // The tier number is fixed at 3 to agree with Current, Next and Tier. A test may call this
    // again after SetUp, and the later answer is the one that counts.
    void AnswerTier(const json& body) {
        transport.On(HttpMethod::Get, kWagerConn + "/upgrades-in-tier/3",
                     FakeAnswer::Text(200, body.dump()));
    }
    // The player at the wager level with the balances, on the upgrade screen; a re-read of the
    // profile answers the same.
    skyvane::UserProfilePtr Open(long long coins, long long cash, long long level = 12) {
        // The order matters: the profile answer is scripted first, then the player signs in, and
        // only then is the screen entered. The second of stepping afterwards lets its requests be
        // answered and its labels filled. The coins balance is what the gem price is paid from.
        AnswerProfileRead(coins, cash, level);
        skyvane::UserProfilePtr profile = SignedIn(coins, cash, level);
        JumpTo("UpgradeWagerLimitScreen");
        engine.StepSeconds(1.0, 0.1);
        return profile;
    }
    void AnswerProfileRead(long long coins, long long cash, long long level) {
        // A profile carries its numbers as a list of name, type and value entries, not as plain
        // keys.
        const auto property = [](const char* name, long long value) {
            return json{{"name", name}, {"type", "long"}, {"value", value}};
        };
        AnswerProfile("player", json{{"properties",
                                      {property("coins", coins), property("cash", cash),
                                       property("wagerlimitlevel", level)}},
                                     {"inventory", {{"items", json::array()}}}}
                                    .dump());
    }
    engine::Slider& Slider() const { return *upgrade->sliderUpgradeWager; }
    static std::string TextOf(const engine::Ref<engine::Text>& label) { return label->text(); }
    // Looks at the button's own active flag only, not at that of its parents.
    bool Shown(const engine::Ref<engine::Button>& button) const {
        return button->gameObject().activeSelf();
    }
    // Gives whole URLs, query included, so a test can check the count and the currency that were
    // sent.
    std::vector<std::string> Buys() const { return SentUrls(kWagerConn + "/buy-wager-upgrade/"); }
};

TEST_F(UpgradeScreenTest, TheSliderSpansTheTierAndStartsAtTheLevelAfterTheCurrentOne) {
    Open(100, 10000);
    // The slider begins at 11, below the player's own level 12: its ends are those of the tier,
    // not of what can be bought.
    EXPECT_EQ(Slider().minValue(), 11.0f);
    EXPECT_EQ(Slider().maxValue(), 15.0f);
    EXPECT_EQ(Slider().value(), 13.0f);
    EXPECT_EQ(TextOf(upgrade->upgradeLevelText), "Tier 3");
    // The current limit over the highest limit in the tier, 100 x 12 and 100 x 15.
    EXPECT_EQ(TextOf(upgrade->limitUpgradeAmountText), "1,200/1,500");
    EXPECT_EQ(TextOf(upgrade->textIncreaseTo), "Increase to 1,300");
    EXPECT_EQ(TextOf(upgrade->textIncreaseMessage), "Raise your wager limit to 1,300");
    EXPECT_EQ(TextOf(upgrade->upgradeCostText), "<sprite=0>130");
    EXPECT_EQ(TextOf(upgrade->upgradeCostPremiumText), "<sprite=1>13");
    EXPECT_EQ(upgrade->levelsToAdd, 1);
    // Back at zero, so each loading that was started has also been ended.
    EXPECT_EQ(upgrade->loading->loadings, 0);
    EXPECT_TRUE(Shown(upgrade->upgradePopupButton));
}

TEST_F(UpgradeScreenTest, ChoosingTheTiersLastLevelSumsThePricesOfEveryLevelUpToIt) {
    Open(100, 10000);
    // From level 12 this buys the levels 13, 14 and 15, so the count is 15 - 12 = 3 and the price
    // is the sum of all three, not the 150 of the last one.
    Slider().SetValue(15.0f);
    EXPECT_EQ(upgrade->userChosenLevelToUpgrade, 15);
    EXPECT_EQ(upgrade->levelsToAdd, 3);
    EXPECT_EQ(upgrade->upgradeCost, 130 + 140 + 150);
    EXPECT_EQ(upgrade->upgradeCostPremium, 13 + 14 + 15);
    EXPECT_EQ(TextOf(upgrade->upgradeCostText), "<sprite=0>420");
    EXPECT_EQ(TextOf(upgrade->textIncreaseTo), "Increase to 1,500");
    EXPECT_FALSE(Slider().handleRect()->gameObject().activeSelf()) << "the grip hides at the end";

    // 11 lies within the slider's ends but is a level the player already has, so the value goes
    // back to 13 and the count to 1.
    Slider().SetValue(11.0f);
    EXPECT_EQ(Slider().value(), 13.0f) << "below the next level the slider snaps back to it";
    EXPECT_EQ(upgrade->levelsToAdd, 1);
    EXPECT_TRUE(Slider().handleRect()->gameObject().activeSelf());
    // The minus button keeps to the same lower bound, while plus moves by one level and adds the
    // price of level 14.
    upgrade->Btn_SliderMinusOnClick();
    EXPECT_EQ(Slider().value(), 13.0f);
    upgrade->Btn_SliderPlusOnClick();
    EXPECT_EQ(Slider().value(), 14.0f);
    EXPECT_EQ(upgrade->upgradeCostPremium, 13 + 14);
}

TEST_F(UpgradeScreenTest, ThePriceExactlyCoveredLetsTheBuyGoAheadWithItsCount) {
    // 130 cash is exactly the price of level 13, which checks that an equal balance is enough.
    // Without coins the gem button stays disabled.
    Open(0, 130);
    EXPECT_TRUE(upgrade->upgradeWagerLimitButton->interactable());
    EXPECT_FALSE(upgrade->upgradeWagerLimitButtonPremium->interactable());
    transport.On(
        HttpMethod::Get, kWagerConn + "/buy-wager-upgrade/*",
        FakeAnswer::Text(
            200, json{{"upgradeResponse", {{"current", Current(13)}, {"next", Next(14)}}}}.dump(),
            0.5));
    // In place before the click, because profile and level are read again after the buy and must
    // agree with it: 130 - 130 leaves no cash, and the level is 13.
    AnswerProfileRead(0, 0, 13);
    AnswerLevel(13, {{"wagerUpgrade", {{"current", Current(13)}, {"next", Next(14)}}}});
    upgrade->Btn_UpgradeWagerLimit(false);
    // Checked before any time is stepped: both labels change and the cash button is disabled
    // within the click itself, so a second click cannot start another buy.
    EXPECT_EQ(TextOf(upgrade->upgradeCostText), "Upgrading...");
    EXPECT_EQ(TextOf(upgrade->upgradeCostPremiumText), "Upgrading...");
    EXPECT_FALSE(upgrade->upgradeWagerLimitButton->interactable());
    engine.StepSeconds(2.0, 0.1);
    // buyMultiple is the number of levels to add, not the level aimed at. A cash buy carries no
    // premium parameter.
    EXPECT_EQ(Buys(), Texts{kWagerConn + "/buy-wager-upgrade/player?buyMultiple=1"});
    EXPECT_EQ(SentTo(kProfileConn + "/profile/player").size(), 2u)
        << "the manager and the screen each read the profile again";
    // The levels the buy reports.
    EXPECT_EQ(upgrade->currentUpgradeLevel, 13);
    EXPECT_EQ(TextOf(upgrade->limitUpgradeAmountText), "1,300/1,500");
    EXPECT_EQ(Slider().value(), 14.0f);
    EXPECT_EQ(upgrade->loading->loadings, 0);
}

TEST_F(UpgradeScreenTest, TheCountIsWorkedOutAgainAtEveryPopulationThoughTheSliderStaysPut) {
    skyvane::UserProfilePtr profile = Open(100, 10000);
    // At level 12 the slider on 14 means two levels, 13 and 14.
    Slider().SetValue(14.0f);
    ASSERT_EQ(upgrade->levelsToAdd, 2);
    // The player now holds level 13: the level after it is where the slider already stands.
    AnswerLevel(13, {{"wagerUpgrade", {{"current", Current(13)}, {"next", Next(14)}}}});
    AnswerProfileRead(100, 10000, 13);
    // The signed-in profile is changed along with the scripted one, so the screen finds level 13
    // whichever it looks at.
    profile->WagerLimitLevel = 13;
    // Leaving and coming back makes the screen fill itself anew. The slider is already at 14, so
    // its value does not change; a count worked out only on a change would stay at 2 and buy one
    // level too many.
    JumpTo("ShopScreen");
    JumpTo("UpgradeWagerLimitScreen");
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(Slider().value(), 14.0f);
    EXPECT_EQ(upgrade->levelsToAdd, 1);
    // Only the price of level 14. With the old count it would be 13 + 14 = 27.
    EXPECT_EQ(TextOf(upgrade->upgradeCostPremiumText), "<sprite=1>14");
    // The body has no upgrade response, as this test looks only at the URL that was sent.
    transport.On(HttpMethod::Get, kWagerConn + "/buy-wager-upgrade/*", FakeAnswer::Text(200, "{}"));
    upgrade->Btn_UpgradeWagerLimit(true);
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(Buys(), Texts{kWagerConn + "/buy-wager-upgrade/player?premium=true&buyMultiple=1"});
}

TEST_F(UpgradeScreenTest, AtTheTopLevelTheTierShowsMaxedOutWithoutButtons) {
    // No next level is sent, which is how the backend's answer marks the top. 15 is also the last
    // level of the scripted tier.
    AnswerLevel(15, {{"wagerUpgrade", {{"current", Current(15)}}}});
    Open(100, 10000, 15);
    EXPECT_EQ(SentUrls(kWagerConn + "/upgrades-in-tier/"),
              Texts{kWagerConn + "/upgrades-in-tier/3"})
        << "at the top the current level's tier is listed";
    EXPECT_EQ(TextOf(upgrade->upgradeLevelText), "Highest tier reached");
    EXPECT_FALSE(Shown(upgrade->upgradeWagerLimitButton));
    EXPECT_FALSE(Shown(upgrade->upgradeWagerLimitButtonPremium));
    EXPECT_FALSE(Shown(upgrade->upgradePopupButton)) << "no confirmation opens with nothing to buy";
    EXPECT_EQ(TextOf(upgrade->textIncreaseTo), "");
    // At the top the limit stands alone, without a slash and a tier maximum.
    EXPECT_EQ(TextOf(upgrade->limitUpgradeAmountText), "1,500");
    EXPECT_EQ(upgrade->levelsToAdd, 0);
}

TEST_F(UpgradeScreenTest, AnEmptyTierSpansOneToTwoAndShowsMaxedOut) {
    // The details still name level 13 as next, so it is the empty list alone that brings up the
    // maxed-out state. With no levels to take the ends from, the slider gets the range 1 to 2.
    AnswerTier({{"wagerUpgrades", json::array()}});
    Open(100, 10000);
    EXPECT_EQ(Slider().minValue(), 1.0f);
    EXPECT_EQ(Slider().maxValue(), 2.0f);
    EXPECT_EQ(TextOf(upgrade->upgradeLevelText), "Highest tier reached");
    EXPECT_FALSE(Shown(upgrade->upgradeWagerLimitButton));
}

TEST_F(UpgradeScreenTest, DetailsWithoutACurrentLevelShowThatNothingCanBeShown) {
    // Two ways for the current level to be absent: an upgrade with only a next level, and an
    // answer with no upgrade at all.
    for (const json& body : {json{{"wagerUpgrade", {{"next", Next(13)}}}}, json{{"other", 1}}}) {
        AnswerLevel(12, body);
        Open(100, 10000);
        EXPECT_EQ(TextOf(upgrade->limitUpgradeAmountText),
                  "Your wager limit cannot be shown right now.")
            << body.dump();
        EXPECT_FALSE(Shown(upgrade->upgradeWagerLimitButton)) << body.dump();
        EXPECT_FALSE(Shown(upgrade->upgradePopupButton)) << body.dump();
        EXPECT_EQ(upgrade->loading->loadings, 0) << body.dump();
        // Leaves the screen so that the next round enters it afresh and reads the new answer.
        JumpTo("ShopScreen");
    }
}

TEST_F(UpgradeScreenTest, ARefusedBuySaysSoAndShowsTheLevelsAsTheyStand) {
    Open(100, 10000);
    transport.On(HttpMethod::Get, kWagerConn + "/buy-wager-upgrade/*",
                 FakeAnswer::Text(400, R"({"error":"NotEnoughCash"})"));
    upgrade->Btn_UpgradeWagerLimit(false);
    engine.StepSeconds(2.0, 0.1);
    // The popup has a general text; the backend's own reason is not shown to the player.
    EXPECT_EQ(Popup(),
              (Texts{"Oops!", "Your wager limit was not raised. Please try again.", "Ok"}));
    // The price takes the place of "Upgrading..." again and the button can be used, so the player
    // can try once more.
    EXPECT_EQ(TextOf(upgrade->upgradeCostText), "<sprite=0>130");
    EXPECT_EQ(TextOf(upgrade->limitUpgradeAmountText), "1,200/1,500");
    EXPECT_TRUE(upgrade->upgradeWagerLimitButton->interactable());
    EXPECT_EQ(upgrade->loading->loadings, 0);
}

TEST_F(UpgradeScreenTest, TooFewGemsOrCashForTheChosenLevelsSaySoAndSendNothing) {
    // One short of each price for level 13, which is 13 gems or 130 cash.
    Open(12, 129);
    upgrade->Btn_UpgradeWagerLimit(true);
    EXPECT_EQ(Popup(), (Texts{"Oops!", "You do not have enough gems.", "Ok"}));
    upgrade->Btn_UpgradeWagerLimit(false);
    EXPECT_EQ(Popup(), (Texts{"Oops!", "You do not have enough cash.", "Ok"}));
    // Time is stepped before looking, because a buy started by mistake might send its request only
    // once the engine runs.
    engine.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(Buys().empty());
}

TEST_F(UpgradeScreenTest, WithNeitherEnoughTheUpgradeButtonOffersTheShop) {
    Open(12, 129);
    upgrade->Btn_ShowHideUpgradePopup();
    EXPECT_EQ(Popup(), (Texts{"Oooops!",
                              "You do not have enough gems and coins. Do you want to go to shop "
                              "and buy some?",
                              "Yes", "No"}));
    // The offer comes instead of the confirmation, not on top of it.
    EXPECT_FALSE(upgrade->upgradePopupCanvas->activeSelf());
    skyvane::PopupManager::Instance()->popupScreen->Btn_Yes_OnClick();
    engine.StepSeconds(2.0, 0.1);
    EXPECT_EQ(ActiveName(), "ShopScreen");
}

TEST_F(UpgradeScreenTest, WithEnoughOfEitherTheUpgradeButtonTogglesTheConfirmation) {
    // 13 gems cover the gem price exactly and there is no cash at all: being able to pay in one
    // currency is enough.
    Open(13, 0);
    upgrade->Btn_ShowHideUpgradePopup();
    EXPECT_TRUE(upgrade->upgradePopupCanvas->activeSelf());
    EXPECT_FALSE(skyvane::PopupManager::Instance()->IsPopupActive());
    upgrade->Btn_ShowHideUpgradePopup();
    EXPECT_FALSE(upgrade->upgradePopupCanvas->activeSelf());
}

}  // namespace
