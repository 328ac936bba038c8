// The place-bet screen as the scene builds it, on the manual clock with the scripted network: the
// slot's choices in the pickers, the odds of every settled combination (and of none other), the
// bet buttons armed only by good odds, the no-item reminder, the extra-slot popup and its
// countdown, and each answer of the place request.
#include "bets/BetScreensFixture.h"

namespace {

using bets_testing::BetScreensTest;
using bets_testing::kBets;
using bets_testing::kNow;
using bets_testing::kOdds;
using bets_testing::Odds;
using bets_testing::SlotCost;
using engine::HttpMethod;
using State = skyvane::PlaceBetButton::ButtonState;

class PlaceBetScreenTest : public BetScreensTest {
protected:
    // The base set-up builds what SignIn works on, so it has to run first.
    void SetUp() override {
        BetScreensTest::SetUp();
        SignIn();
    }
    // Presses the bet button with the gems' flag, going on without an item when reminded.
    void Bet(bool isSoftCurrency = false) {
        // True is the soft currency, which is cash in these tests, and false is gems. The flag
        // shows in the request when an extra slot has a price; otherwise neither currency is named
        // in the URL.
        PlaceBet().Btn_Bet_OnClick(isSoftCurrency);
        if (PlaceBet().noItemPopup->activeSelf()) {
            PlaceBet().Btn_DontAddItem(isSoftCurrency);
        }
        // The half second gives the scripted reply time to arrive, so a test can check the outcome
        // straight after Bet.
        Run(0.5);
    }
    // The order is overcast, lowest and highest temperature, lowest and highest wind speed; the
    // expected vectors below follow it.
    static std::vector<int> Choice(const nlohmann::json& body) {
        return {body["overcast"].get<int>(), body["tempmin"].get<int>(), body["tempmax"].get<int>(),
                body["windspdmin"].get<int>(), body["windspdmax"].get<int>()};
    }
};

TEST_F(PlaceBetScreenTest, TheSlotsChoicesFillThePickersOnTheForecastAndAskForItsOdds) {
    EnterPlaceBet();
    skyvane::PlaceBetScreen& screen = PlaceBet();
    EXPECT_EQ(screen.locationText->text(), "pl, Warsaw");
    EXPECT_EQ(screen.timeLabel->text(), "6h");
    EXPECT_EQ(screen.dateText->text(), "Today 18:00");
    EXPECT_EQ(screen.dateTextGold->text(), "Today 18:00");
    EXPECT_EQ(screen.wagerLimitText->text(), "Limit:<sprite=0>1,000");
    // The temperatures highest first, the wind in pairs without its odd last value.
    std::vector<int> lows;
    for (const auto& element : screen.temperatureParameterScrollView->Elements()) {
        lows.push_back(*element->ValueMin());
    }
    EXPECT_EQ(lows, (std::vector<int>{25, 20, 15, 10}));
    EXPECT_EQ(screen.windParameterScrollView->TotalElements(), 4);
    EXPECT_EQ(screen.overcastParameterScrollView->TotalElements(), 4);

    const std::vector<nlohmann::json> odds = OddsBodies();
    // Three pickers are filled, yet there is one request: filling them doesn't count as settling
    // each one.
    ASSERT_EQ(odds.size(), 1u);
    // Comparing the dumps is stricter than comparing the values, since nlohmann treats 20 and 20.0
    // as equal but writes them differently. The order of the keys doesn't matter, because the
    // library sorts them. The forecast's range ends at 24, one below the start of the next range,
    // and timeends falls at 18:00 UTC, the hour on the date label.
    EXPECT_EQ(odds[0].dump(),
              nlohmann::json::parse(R"({"overcast":1,"tempmin":20,"tempmax":24,"windspdmin":6,)"
                                    R"("windspdmax":11,"timeends":1767290400,"timeslotHours":6,)"
                                    R"("locationID":3,"temperatureUnits":"celsius",)"
                                    R"("windSpeedUnits":"kph"})")
                  .dump());
    EXPECT_EQ(screen.betSlider->oddsText[0]->text(), "x 2.40");
    // The slider starts at a stake of 10, and 10 * 2.40 gives the 24.
    EXPECT_EQ(screen.betSlider->winText[0]->text(), "<sprite=0>24");
    EXPECT_EQ(screen.temperatureOddsText->text(), "1.2");
    EXPECT_EQ(screen.overcastOddsText->text(), "1.5");
    EXPECT_EQ(screen.windSpeedOddsText->text(), "1.1");
    EXPECT_EQ(BetButtonState(), State::Active);
    EXPECT_EQ(screen.btnBetText->text(), "Go!");
}

// The body at index 0 comes from entering the screen. Each later one carries all three choices, so
// a change made in one picker has to be still there when the next one settles.
TEST_F(PlaceBetScreenTest, EverySettledPickerAsksForTheOddsOfWhatThePickersShow) {
    EnterPlaceBet();
    NextElement(*PlaceBet().temperatureParameterScrollView);
    NextElement(*PlaceBet().overcastParameterScrollView);
    NextElement(*PlaceBet().windParameterScrollView);
    const std::vector<nlohmann::json> odds = OddsBodies();
    ASSERT_EQ(odds.size(), 4u);
    EXPECT_EQ(Choice(odds[1]), (std::vector<int>{1, 15, 19, 6, 11}));
    EXPECT_EQ(Choice(odds[2]), (std::vector<int>{2, 15, 19, 6, 11}));
    EXPECT_EQ(Choice(odds[3]), (std::vector<int>{2, 15, 19, 12, 19}));
    EXPECT_EQ(BetButtonState(), State::Active);
}

TEST_F(PlaceBetScreenTest, AChangeWhileTheOddsAreOnTheirWayIsAskedForOnceTheyAreIn) {
    EnterPlaceBet();
    // The two seconds of delay keep the request open while the second picker settles. The script
    // stays in place, so the follow-up request is just as slow.
    Answer(HttpMethod::Post, kOdds, Odds(3.1), 2.0);
    NextElement(*PlaceBet().temperatureParameterScrollView);
    EXPECT_TRUE(PlaceBet().IsUpdatingOdds());
    NextElement(*PlaceBet().windParameterScrollView);
    // The wind's change sends nothing yet: the count holds the request from entering and the one
    // for the temperature.
    EXPECT_EQ(OddsBodies().size(), 2u);
    EXPECT_EQ(BetButtonState(), State::Inactive);
    Run(1.5);
    // The first reply is in: its odds were for a choice no longer shown, so the buttons wait
    // for the change that came meanwhile.
    const std::vector<nlohmann::json> odds = OddsBodies();
    ASSERT_EQ(odds.size(), 3u);
    EXPECT_EQ(Choice(odds[2]), (std::vector<int>{1, 15, 19, 12, 19}));
    EXPECT_EQ(BetButtonState(), State::Inactive);
    // This lets the follow-up reply arrive. Its odds belong to the choice on show, so the buttons
    // may be armed and the bet below carries both changes.
    Run(2.0);
    EXPECT_EQ(BetButtonState(), State::Active);
    Bet();
    ASSERT_EQ(Placed().size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(Placed()[0].text());
    EXPECT_EQ(body["tempmin"], 15);
    EXPECT_EQ(body["windspdmin"], 12);
    EXPECT_FLOAT_EQ(body["odds"].get<float>(), 3.1f);
}

// A reply can fail in two ways, with an error code or with odds of 0, and both must leave the
// screen in the same state. The loop runs the whole scene once for each.
TEST_F(PlaceBetScreenTest,
       OddsWithAnErrorOrOfNothingLeaveTheButtonsInactiveAndAskAgainAtTheNextSettle) {
    for (const std::string& reply : {std::string(R"({"error":"NOODDS"})"), Odds(0.0)}) {
        Answer(HttpMethod::Post, kOdds, reply);
        EnterPlaceBet();
        EXPECT_EQ(BetButtonState(), State::Inactive) << reply;
        EXPECT_EQ(PopupMessage(), "The odds could not be worked out. Move a picker to try again.")
            << reply;
        // Both handlers are called directly, because Bet would skip the second one while the
        // reminder is closed. Neither way may place a bet without good odds.
        PlaceBet().Btn_Bet_OnClick(false);
        PlaceBet().Btn_DontAddItem(false);
        Run(0.5);
        EXPECT_TRUE(Placed().empty()) << reply;

        Answer(HttpMethod::Post, kOdds, Odds(1.9));
        // Requests add up over both rounds of the loop, so the new one is counted from here and
        // not from zero.
        const std::size_t asked = OddsBodies().size();
        NextElement(*PlaceBet().temperatureParameterScrollView);
        EXPECT_EQ(OddsBodies().size(), asked + 1) << reply;
        EXPECT_EQ(BetButtonState(), State::Active) << reply;
        // The message and the screen are cleared away so that the second reply is met on a newly
        // entered screen.
        skyvane::PopupManager::Instance()->HidePopup(true);
        JumpTo("HomeScreen");
    }
}

TEST_F(PlaceBetScreenTest, OddsThatCameBeforeTheSlotPriceStayArmedWhenThePriceComes) {
    // The price comes after 1.5 seconds and the screen is first looked at after one, so the odds
    // arrive before it. SlotCost takes gems first and cash second; two zeros mean that no extra
    // slot has to be paid.
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(0, 0), 1.5);
    EnterPlaceBet(6, 1.0);
    ASSERT_EQ(OddsBodies().size(), 1u);
    ASSERT_EQ(BetButtonState(), State::Active);
    // The price without an extra slot turns the buttons off, and on again for the odds in hand.
    Run(1.0);
    EXPECT_EQ(BetButtonState(), State::Active);
    EXPECT_EQ(PlaceBet().btnBetText->text(), "Go!");
    // Still a single request: the buttons are armed again from the odds already held, without
    // asking for them anew.
    EXPECT_EQ(OddsBodies().size(), 1u);
}

// The smallest stake is 10, so 5 in cash can't cover it. The state has to be NotEnoughCash and not
// Inactive, although good odds are in.
TEST_F(PlaceBetScreenTest, APlayerWithLessThanTheSmallestStakeSeesNotEnoughCash) {
    Hold("player")->Cash = 5;
    EnterPlaceBet();
    EXPECT_EQ(BetButtonState(), State::NotEnoughCash);
}

TEST_F(PlaceBetScreenTest, AWagerLimitWithoutItsCurrentLevelWritesNoLimit) {
    // Details without any level differ from a set limit: the label stays empty, but the slider
    // still needs an upper end, which is 1000 here.
    auto details = std::make_shared<skyvane::WagerLimitDetails>();
    Profiles().CurrentUserProfile()->SetWagerLimit(details);
    EnterPlaceBet();
    EXPECT_EQ(PlaceBet().wagerLimitText->text(), "");
    EXPECT_EQ(PlaceBet().betSlider->slider()->maxValue(), 1000.0f);
}

TEST_F(PlaceBetScreenTest, TheFirstBetWithoutAnItemIsRemindedOnceAndTheReminderMovesByTwoMinutes) {
    EnterPlaceBet();
    // The moment is read before the press because the new one is counted from it. The difference
    // is exactly 120 seconds, so the half second that runs in between doesn't enter into it.
    const engine::DateTime moment = PlaceBet().WaitTimeBeforeShowingNoItemPopup();
    PlaceBet().Btn_Bet_OnClick(false);
    EXPECT_TRUE(PlaceBet().noItemPopup->activeSelf());
    EXPECT_TRUE(Placed().empty());
    // Going on without an item places the bet by itself; the bet button isn't pressed a second
    // time.
    PlaceBet().Btn_DontAddItem(false);
    Run(0.5);
    EXPECT_FALSE(PlaceBet().noItemPopup->activeSelf());
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_EQ((PlaceBet().WaitTimeBeforeShowingNoItemPopup() - moment).TotalSeconds(), 120.0);
}

TEST_F(PlaceBetScreenTest, APlacedBetCarriesTheStakeAndSlidesOn) {
    EnterPlaceBet();
    // Each press adds 10 to the starting stake of 10, so the bet is 30, and at odds of 2.40 it
    // wins 72.
    PlaceBet().betSlider->Btn_PlusOnClick();
    PlaceBet().betSlider->Btn_PlusOnClick();
    Bet();
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].url, kBets + "/bet?convertToKPH=true");
    const nlohmann::json body = nlohmann::json::parse(Placed()[0].text());
    EXPECT_EQ(body["cashonbet"], 30);
    EXPECT_EQ(body["cashonwin"], 72);
    EXPECT_EQ(body["items"], nlohmann::json::array());
    Run(1.0);
    EXPECT_EQ(ActiveName(), "BetCheckScreen");
    // The profile is read again for the new balance.
    EXPECT_FALSE(SentTo(account_testing::kProfileConn + "/profile/player").empty());
}

TEST_F(PlaceBetScreenTest, EachRefusalShowsItsMessageWithItsIconAndReArmsTheButtons) {
    struct Case {
        const char* error;
        const char* message;
        // Chooses the icon: true expects spriteError and false spriteAbout. Two of the codes
        // expect true.
        bool isError;
    };
    // The last row is a code that the screen doesn't know. It has to fall back to the general
    // message and not leave the popup empty or the buttons off.
    const Case cases[] = {
        {"UNKNOWNERROR", "Something went wrong.", false},
        {"INVALIDBETDATA", "Something went wrong.", false},
        {"NOTENOUGHCASH", "You do not have enough cash.", false},
        {"WAGERLIMITTOOLOW", "Raise your wager limit to place this bet.", false},
        {"MAXACTIVEBETS", "You already have as many bets in play as you can.", false},
        {"NOTENOUGHCOINS", "You do not have enough gems.", true},
        {"BANKTRANSACTIONFAILED", "Something went wrong.", true},
        {"NOFREEBETSLOTS", "Something went wrong.", false},
        {"SOMETHINGNEW", "Something went wrong.", false},
    };
    // The screen is entered once for all the cases, so each round relies on the one before having
    // armed the buttons again.
    EnterPlaceBet();
    for (const Case& c : cases) {
        Answer(HttpMethod::Post, kBets + "/bet*",
               std::string(R"({"error":")") + c.error + R"(","errorDescription":"no"})");
        Bet();
        EXPECT_EQ(PopupMessage(), c.message) << c.error;
        skyvane::PopupScreen& popup = *skyvane::PopupManager::Instance()->popupScreen;
        EXPECT_EQ(popup.textTitle->text(), "Oops!") << c.error;
        EXPECT_EQ(popup.smallImage->GetComponent<engine::Image>()->sprite(),
                  c.isError ? popup.spriteError : popup.spriteAbout)
            << c.error;
        EXPECT_EQ(ActiveName(), "PlaceBetScreen") << c.error;
        EXPECT_EQ(BetButtonState(), State::Active) << c.error;
    }
}

TEST_F(PlaceBetScreenTest, AFailedPlacementIsAFailureAndReadsTheActiveBetsAgain) {
    EnterPlaceBet();
    // Active bets were already read before this point, so the extra read is measured against this
    // count.
    const std::size_t reads = SentTo(kBets + "/active-bets-by-user/player").size();
    // A status of 500 is a failed request, unlike the refusals above, which arrive as ordinary
    // replies with an error in the body. This one is tried again and again, and the five seconds
    // below leave room for the waits between tries.
    transport.On(HttpMethod::Post, kBets + "/bet*", engine::FakeAnswer::Text(500, "{}"));
    Bet();
    Run(5.0);
    // Seven tries of one request, all under one idempotency key.
    const std::vector<engine::RecordedRequest> tries = Placed();
    ASSERT_EQ(tries.size(), 7u);
    for (const engine::RecordedRequest& attempt : tries) {
        // The header has to be present before it is compared: two missing headers would be equal
        // as well, and the next check would pass without any key.
        ASSERT_TRUE(attempt.Header("Idempotency-Key").has_value());
        EXPECT_EQ(attempt.Header("Idempotency-Key"), tries[0].Header("Idempotency-Key"));
    }
    EXPECT_EQ(PopupMessage(), "Something went wrong.");
    EXPECT_EQ(SentTo(kBets + "/active-bets-by-user/player").size(), reads + 1);
    EXPECT_EQ(ActiveName(), "PlaceBetScreen");
}

TEST_F(PlaceBetScreenTest, BeyondFiveBetsThePopupCountsToTheBetWhoseEndFreesASlot) {
    // Six bets ending an hour apart from an hour on: the second's end leaves four.
    std::vector<double> ends;
    for (int i = 1; i <= 6; ++i) {
        ends.push_back(Now() + 3600.0 * i);
    }
    Answer(HttpMethod::Get, kBets + "/active-bets-by-user/player*", bets_testing::ActiveBets(ends));
    // The bets are read before the screen is entered, so the count and the end times are known
    // when it opens.
    skyvane::BetsManager::Instance()->GetActiveBets();
    // 20 is the price in gems and 1000 the price in cash. The bet button shows the first and the
    // soft button the second.
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(20, 1000));
    EnterPlaceBet();
    EXPECT_TRUE(PlaceBet().MoreThanFiveBets());
    EXPECT_EQ(PlaceBet().btnBetText->text(), "<sprite=1>20");
    EXPECT_EQ(PlaceBet().btnBetSoftText->text(), "<sprite=0>1,000");
    EXPECT_EQ(PlaceBet().betCounterIndicator->text(), "6 bets in play, 5 of them free");

    // With a price to pay, the first press opens the popup and places nothing.
    Bet();
    EXPECT_TRUE(Placed().empty());
    ASSERT_TRUE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
    Run(1.0);
    EXPECT_EQ(PlaceBet().cashInText->text(),
              "You can place your <color=yellow>stake of </color> <sprite=0>10 and pay for an "
              "extra bet:");
    // Two hours from the bets' reading, less the few seconds since.
    const std::string timer = PlaceBet().slotTimerText->text();
    // Just the hours and minutes are checked, because the seconds depend on how long the steps
    // above took. The end of the first bet would leave five, which is not fewer than five, so the
    // count goes to the second.
    EXPECT_TRUE(timer.starts_with("or wait <color=yellow>01:59:")) << timer;
    EXPECT_TRUE(timer.ends_with(" </color>until fewer than 5 bets are in play.")) << timer;

    // With the popup open the cash button pays the extra slot in cash.
    PlaceBet().Btn_Bet_OnClick(true);
    Run(0.5);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].url,
              kBets + "/bet?convertToKPH=true&useSoftCurrencyToExceedSlotLimit=true");
    EXPECT_FALSE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
}

TEST_F(PlaceBetScreenTest, TheGemButtonPaysTheExtraSlotInGems) {
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(20, 1000));
    EnterPlaceBet();
    // The same call does two things: this press opens the popup, and the one after it, with the
    // popup open, pays the extra slot in gems.
    Bet();
    ASSERT_TRUE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
    Bet();
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].url,
              kBets + "/bet?convertToKPH=true&useHardCurrencyToExceedSlotLimit=true");
}

// One bet in play is enough for the popup here, because the price opens it and not the number of
// bets. The bet ends 3.5 seconds on, so the popup has to be open before then.
TEST_F(PlaceBetScreenTest, ACountdownThatRunsOutClosesThePopupAndTheNextPressPlacesWithoutAFlag) {
    Answer(HttpMethod::Get, kBets + "/active-bets-by-user/player*",
           bets_testing::ActiveBets({Now() + 3.5}));
    skyvane::BetsManager::Instance()->GetActiveBets();
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(20, 1000));
    EnterPlaceBet(6, 0.5);
    Bet();
    ASSERT_TRUE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
    // Together with the half second each for entering and for the first press, this takes the
    // clock past the bet's end.
    Run(3.5);
    EXPECT_FALSE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
    EXPECT_FALSE(PlaceBet().MoreThanFiveBets());
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(0, 0));
    Bet();
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].url, kBets + "/bet?convertToKPH=true");
}

// A gem price of 0 keeps the popup closed, so a single press places the bet. The cash price of 200
// still has to be named in the request through the soft flag.
TEST_F(PlaceBetScreenTest, ThePlacesOfACashOnlyPriceSendTheSoftFlagWithoutAPopup) {
    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(0, 200));
    EnterPlaceBet();
    Bet(true);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].url,
              kBets + "/bet?convertToKPH=true&useSoftCurrencyToExceedSlotLimit=true");
}

TEST_F(PlaceBetScreenTest, RepliesThatComeAfterTheScreenWasLeftChangeNothing) {
    // The reply takes two seconds and the screen is left after half a second, so it arrives while
    // another screen is shown.
    Answer(HttpMethod::Post, kBets + "/v2/weather-parameters*", bets_testing::WeatherChoices(),
           2.0);
    EnterPlaceBet(6, 0.5);
    JumpTo("HomeScreen");
    Run(3.0);
    EXPECT_EQ(PlaceBet().temperatureParameterScrollView->TotalElements(), 0);
    EXPECT_TRUE(OddsBodies().empty());
    // The loading count has to return to 0 although the reply was dropped; otherwise the indicator
    // would still count as busy on the next visit.
    EXPECT_EQ(PlaceBet().loading->loadings, 0);
}

// Coming back from the key screen counts as a new entry: the slot's choices and their odds are
// both fetched a second time, and the buttons are armed by the new odds.
TEST_F(PlaceBetScreenTest, LeavingAndEnteringAgainFetchesTheSlotAgain) {
    EnterPlaceBet();
    PlaceBet().Btn_ChangeKeyCanvasVisibility();
    Run(0.5);
    EXPECT_EQ(ActiveName(), "KeyScreen");
    navigator->GetActiveScreen()->OnBackButton();
    Run(1.0);
    EXPECT_EQ(ActiveName(), "PlaceBetScreen");
    EXPECT_EQ(SentTo(kBets + "/v2/weather-parameters").size(), 2u);
    EXPECT_EQ(OddsBodies().size(), 2u);
    EXPECT_EQ(BetButtonState(), State::Active);
}

}  // namespace
