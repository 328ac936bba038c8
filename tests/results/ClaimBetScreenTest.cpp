// The claim screen as the game scene builds it, with the real managers on the manual clock and
// the scripted network: the queue from the cache, the views of a resolved bet with its hits,
// stars, reward picture, odds and the lucky star, the claims with their popups and the profile
// re-read, and the fixes with their previews, prices, gem check and purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/popup/PopupManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "results/ResultScreensFixture.h"
#include "results/ui/BetClaimCardScenario.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/ClaimBetScreen.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using namespace results_testing;
using skyvane::ClaimBetScreen;

// SetUp scripts a good answer for this address, and the test of missing details later puts a
// failure over the same path.
const std::string kBetB1 = kBets + "/bet/b1";

std::string ClaimUrl(const std::string& id) {
    return kNotifications + "/claim-notification/" + id;
}
// The last part of the path picks the step: "recalculate-with-items" asks for a preview with its
// price, "apply-items" buys the fixes. AnswerFix scripts both as POST requests.
std::string FixUrl(const std::string& id, const char* what) {
    return kNotifications + "/notification/" + id + "/" + what;
}
// Gems travel in the profile property called "coins", so that is the value the gem check compares
// with a price. The cash stays at 5000 whatever the argument.
std::string ProfileWithGems(long long gems) {
    return R"({"properties":[{"name":"cash","type":"long","value":5000},)"
           R"({"name":"coins","type":"long","value":)" +
           std::to_string(gems) + R"(}],"inventory":{"items":[]}})";
}
// The head with the mistakes of each parameter and the items.
json WithMistakes(json notification, int temperature, int overcast, int wind) {
    // The notification comes in by value, so the caller's json keeps its own counts. The total has
    // to agree with the three parts: 2, 0 and 3 give 5.
    notification["mistakesTemperature"] = temperature;
    notification["mistakesOvercast"] = overcast;
    notification["mistakesWindspeed"] = wind;
    notification["totalMistakes"] = temperature + overcast + wind;
    return notification;
}

class ClaimBetScreenTest : public ResultScreensTest {
protected:
    // Derived fixtures call this first and then add their own answers. The 50 gems cover a price
    // of 10 or 15, so a test that is not about the gem check gets past it without touching the
    // profile.
    void SetUp() override {
        ResultScreensTest::SetUp();
        Answer(kBetB1, ActiveBet("b1", kNow - 900).dump());
        AnswerProfile("player", ProfileWithGems(50));
    }
    // A refused claim needs both an error body and a status such as 400; the default of 200 suits
    // a granted one. It has to be scripted before the claim button is pressed.
    void AnswerClaim(const std::string& id, const std::string& body, long status = 200) {
        transport.On(HttpMethod::Get, ClaimUrl(id), FakeAnswer::Text(status, body));
    }
    // Tests call this again for the same address to change what the next request gets, for example
    // a price of 10 for the first choice and 15 once a second one is added.
    void AnswerFix(const std::string& id, const char* what, FakeAnswer answer) {
        transport.On(HttpMethod::Post, FixUrl(id, what), std::move(answer));
    }
    // Both keys belong to a usable reply. The screen takes a reply that lacks the notification as
    // no price at all, even when it carries a cost.
    static FakeAnswer Priced(int cost, const json& notification) {
        return FakeAnswer::Text(200,
                                json{{"notification", notification}, {"costPremium", cost}}.dump());
    }
    // Opens the screen and lets the station and the bet's details arrive.
    void EnterClaim() {
        // Call this after WakeSignedIn, with the list already scripted, so that the cache holds
        // the queue when the screen opens. Too few frames here would leave the odds blank and the
        // loading count above zero.
        navigator->TeleportToScreen(Screen("ClaimBetScreen"));
        engine.StepFrames(6);
    }
    // A failed ASSERT leaves this helper before the null object is used, but the calling test
    // carries on. The click runs the button's handlers directly, and the four frames after it give
    // the scripted answers time to arrive.
    void Press(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(4);
    }
    static std::string Text(const engine::Ref<skyvane::WeatherParameterScrollElement>& element) {
        return element->m_textFieldValue->text();
    }
    // Asks whether the object can really be seen: a missing reference counts as hidden, and so
    // does an object whose parent view is switched off. Where a test wants an object's own switch
    // inside a closed view, it reads activeSelf instead.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Counts each star's own switch, so the number holds even while the view around the stars is
    // closed.
    int StarsShown() const {
        int count = 0;
        for (const auto& star : claim->stars) {
            count += star->activeSelf() ? 1 : 0;
        }
        return count;
    }
    // Gives "none" when there is no manager, no active popup or no popup screen, so a comparison
    // with an expected message fails with readable text and does not crash.
    std::string Popup() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        return popups != nullptr && popups->IsPopupActive() && popups->popupScreen
                   ? popups->popupScreen->textMessage->text()
                   : "none";
    }
    // Needs a popup on screen, because nothing here is checked for null. The tests compare Popup()
    // with its message first.
    engine::SpritePtr PopupIcon() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        auto* image = popups->popupScreen->smallImage->GetComponent<engine::Image>();
        return image->sprite();
    }
    // The loading script keeps a count, not a flag, so each pending request holds its own share. 0
    // means that whatever started has also ended, on the failure paths too.
    int Busy() const { return claim->loadingScript->loadings; }
    // Keeps the order in which the requests were recorded, which lets a test take back() as the
    // latest one.
    std::vector<std::string> Bodies(const std::string& url) const {
        std::vector<std::string> bodies;
        for (const engine::RecordedRequest& sent : SentTo(url)) {
            bodies.push_back(sent.text());
        }
        return bodies;
    }
    // The border is the image on the element's parent, not on the element. It takes mainColor for
    // a hit and failureColor for a miss.
    engine::Color BorderOf(const engine::Ref<skyvane::WeatherParameterScrollElement>& element) {
        return element->gameObject().parent()->GetComponent<engine::Image>()->color();
    }
};

TEST_F(ClaimBetScreenTest, OpeningWithAnEmptyCacheFetchesTheListAndAnEmptyOneLeadsHome) {
    WakeSignedIn();
    // Counted after waking, so that a fetch made while signing in is not taken for the screen's
    // own.
    const std::size_t fetches = ListFetches();
    engine::LogCapture log;
    EnterClaim();
    engine.StepFrames(4);
    EXPECT_EQ(ListFetches(), fetches + 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "There are 0 notifications to claim"));
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

// The numbers to check against: 20° lies within the bet's 18 to 22 and is a hit, a wind of 18 lies
// above 5 to 15 and is a miss, and sky 2 against sky 1 is a miss. That makes one hit of three.
TEST_F(ClaimBetScreenTest, TheWeatherViewSetsTheObservedWeatherAgainstTheBet) {
    AnswerList(ListOf({Resolved("n1")}));
    WakeSignedIn();
    const std::size_t fetches = ListFetches();
    engine::LogCapture log;
    EnterClaim();
    ASSERT_EQ(ActiveName(), "ClaimBetScreen");
    // The cached list is taken as it is, without a fetch of its own.
    EXPECT_EQ(ListFetches(), fetches);
    // The count is logged when the screen fetches the list itself, as in the empty-cache test, so
    // its absence confirms that the cache was used.
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "There are 1 notifications to claim"));
    EXPECT_TRUE(Shown(claim->weatherScreen));
    EXPECT_FALSE(Shown(claim->rewardScreen));
    EXPECT_EQ(claim->locationText->text(), "PL, Warsaw");
    EXPECT_EQ(claim->dateText->text(), "Today 11:45");
    EXPECT_EQ(Text(claim->temperatureParameter), "20°");
    EXPECT_EQ(Text(claim->windParameter), "18 <size=10>km/h</size>");
    EXPECT_EQ(claim->overcastParameter->Value(), 2);
    // A range is written with its upper bound first, one bound to a line.
    EXPECT_EQ(Text(claim->temperatureYourBetParameter), "22°\n18°");
    EXPECT_EQ(Text(claim->windYourBetParameter), "15 <size=10>km/h</size>\n5 <size=10>km/h</size>");
    EXPECT_EQ(claim->overcastYourBetParameter->Value(), 1);
    EXPECT_EQ(BorderOf(claim->temperatureYourBetParameter), claim->mainColor);
    EXPECT_EQ(BorderOf(claim->windYourBetParameter), claim->failureColor);

    // The hit shows its mark, each miss its fix.
    EXPECT_TRUE(Shown(claim->temperatureWinIndicator));
    EXPECT_FALSE(Shown(claim->overcastWinIndicator));
    EXPECT_FALSE(Shown(claim->temperatureFixButton->buttonObject));
    EXPECT_TRUE(Shown(claim->overcastFixButton->buttonObject));
    EXPECT_TRUE(Shown(claim->windFixButton->buttonObject));

    // The odds of the bet's details: the hit's modifier, 0 for each miss.
    EXPECT_EQ(claim->oddsTemperature->text(), "1.5");
    EXPECT_EQ(claim->oddsOvercast->text(), "0");
    EXPECT_EQ(claim->oddsWindSpeed->text(), "0");
    // The total is the sum of the three odds, 1.5 + 0 + 0. A product would be 0 as soon as one
    // parameter missed.
    EXPECT_EQ(claim->oddsTotal->text(), "1.5");
    EXPECT_EQ(claim->oddsTemperatureImage->sprite(), claim->spriteOddsRight);
    EXPECT_EQ(claim->oddsWindspeedImage->sprite(), claim->spriteOddsWrong);
    EXPECT_EQ(Busy(), 0) << "the details answered";

    EXPECT_EQ(claim->wagerAmountText->text(), "<sprite=0>500");
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>0");
    EXPECT_EQ(StarsShown(), 1);
    // The picture's index is the number of missed parameters, here two, while the stars count the
    // hits.
    EXPECT_EQ(claim->rewardImage->sprite(), claim->rewardImagesToSet[2]);
}

// One row of the table. Despite the struct's name, the first three numbers are mistakes, and 0
// means a hit. The size of a mistake does not matter for the rest: {2, 0, 3} has two missed
// parameters, which gives 3 - 2 = 1 star, picture 2 and two fix buttons.
struct Hits {
    int temperature, overcast, wind;
    int stars;
    std::size_t picture;
    bool jackpot;
    const char* plainWin;  // nullptr: the gold text shows the win instead
    int fixes;
};

class ClaimBetScreenHitsTest : public ClaimBetScreenTest,
                               public ::testing::WithParamInterface<Hits> {};

TEST_P(ClaimBetScreenHitsTest, TheHitsGiveTheStarsThePictureAndTheWinText) {
    const Hits& hits = GetParam();
    json head = WithMistakes(Resolved("n1"), hits.temperature, hits.overcast, hits.wind);
    // The same win in each row, so that a different text can come from the mistakes alone. With
    // three misses the screen says "You lost" although the record carries 1,234. The amount also
    // has four digits to show the thousands separator.
    head["bet_cash_won"] = 1234;
    AnswerList(ListOf({head}));
    WakeSignedIn();
    EnterClaim();
    EXPECT_EQ(StarsShown(), hits.stars);
    EXPECT_EQ(claim->rewardImage->sprite(), claim->rewardImagesToSet[hits.picture]);
    // The reward view is not shown yet: its objects are switched on or off in it.
    EXPECT_EQ(claim->jackpotString->activeSelf(), hits.jackpot);
    EXPECT_EQ(claim->jackpotParticles->activeSelf(), hits.jackpot);
    // The failure area is the jackpot's exact opposite. It is on with one or two hits as well,
    // even though a win is shown then.
    EXPECT_EQ(claim->winFailureArea->activeSelf(), !hits.jackpot);
    if (hits.plainWin != nullptr) {
        EXPECT_TRUE(claim->winAmountText->gameObject().activeSelf());
        EXPECT_FALSE(claim->winAmountTextGold->gameObject().activeSelf());
        EXPECT_EQ(claim->winAmountText->text(), hits.plainWin);
    } else {
        EXPECT_FALSE(claim->winAmountText->gameObject().activeSelf());
        EXPECT_TRUE(claim->winAmountTextGold->gameObject().activeSelf());
        EXPECT_EQ(claim->winAmountTextGold->text(), "<sprite=0>1,234");
    }
    // The fix buttons belong to the weather view, which is open at this point, so real visibility
    // can be asked for here, unlike for the reward objects above.
    int fixes = 0;
    for (const auto* button :
         {&claim->temperatureFixButton, &claim->overcastFixButton, &claim->windFixButton}) {
        fixes += Shown((*button)->buttonObject) ? 1 : 0;
    }
    EXPECT_EQ(fixes, hits.fixes);
}

// The rows step through zero, one, two and three missed parameters, so each star count from 3 down
// to 0 and each of the four pictures is reached once.
INSTANTIATE_TEST_SUITE_P(Table, ClaimBetScreenHitsTest,
                         ::testing::Values(Hits{0, 0, 0, 3, 0, true, nullptr, 0},
                                           Hits{0, 1, 0, 2, 1, false, "<sprite=0>1,234", 1},
                                           Hits{2, 0, 3, 1, 2, false, "<sprite=0>1,234", 2},
                                           Hits{1, 1, 1, 0, 3, false, "You lost", 3}));

TEST_F(ClaimBetScreenTest, TheLuckyStarDoublesEveryOddsAndGildsTheirPlates) {
    json head = WithMistakes(Resolved("n1"), 0, 0, 0);
    // The lucky star stands second, so the screen has to search the list and not just look at its
    // first item.
    head["items"] = json::array({"item_lifebelt", "item_lucky_star"});
    AnswerList(ListOf({head}));
    WakeSignedIn();
    EnterClaim();
    EXPECT_EQ(claim->oddsTemperature->text(), "3.0");
    EXPECT_EQ(claim->oddsOvercast->text(), "2.4");
    EXPECT_EQ(claim->oddsWindSpeed->text(), "2.7");
    // Again a sum, of the doubled values: 3.0 + 2.4 + 2.7 = 8.1. Doubling the total once more
    // would give 16.2.
    EXPECT_EQ(claim->oddsTotal->text(), "8.1");
    for (const auto* image :
         {&claim->oddsTemperatureImage, &claim->oddsOvercastImage, &claim->oddsWindspeedImage}) {
        EXPECT_EQ((*image)->sprite(), claim->spriteOddsGold);
    }
}

TEST_F(ClaimBetScreenTest, AThunderstormShowsAsRainWhileTheCacheKeepsIt) {
    json head = Resolved("n1");
    // Overcast 5 is the thunderstorm, which the view shows with value 3. The replacement must be
    // made on the screen's own copy: written into the cached record, it would change the data for
    // whoever reads the cache next.
    head["actual_overcast"] = 5;
    head["user_overcast"] = 5;
    AnswerList(ListOf({head}));
    WakeSignedIn();
    EnterClaim();
    EXPECT_EQ(claim->overcastParameter->Value(), 3);
    EXPECT_EQ(claim->overcastYourBetParameter->Value(), 3);
    const auto& cached = *skyvane::NotificationsManager::Instance()->CurrentNotifications();
    // The cache holds its entries by their base type, so the cast is needed to reach the weather
    // fields, and the null check guards the reads below.
    auto* held = dynamic_cast<skyvane::ResolvedBetNotification*>(cached.front().get());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Actual_Overcast, skyvane::WeatherOvercast::Thunderstorm);
    EXPECT_EQ(held->User_Overcast, skyvane::WeatherOvercast::Thunderstorm);
}

TEST_F(ClaimBetScreenTest, DetailsThatNeverComeEndTheBusyStateAndLeaveTheOddsEmpty) {
    // Scripted after SetUp, this failure has to take the place of the good answer given there. The
    // star at the end lets it match the address with anything appended.
    transport.On(HttpMethod::Get, kBetB1 + "*",
                 FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    AnswerList(ListOf({Resolved("n1")}));
    WakeSignedIn();
    EnterClaim();
    // The one loading still open is the request for the bet's details. The weather view is already
    // up, since it does not wait for the odds.
    EXPECT_EQ(Busy(), 1);
    // Seven tries half a second apart, then the answer of none.
    engine.StepSeconds(4.0, 0.1);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(claim->oddsTemperature->text(), "");
    EXPECT_EQ(claim->oddsTotal->text(), "");
}

TEST_F(ClaimBetScreenTest, AFailedClaimShowsItsErrorAndTheNextHeadFollowsTheProfileReRead) {
    AnswerList(ListOf({Resolved("n1"), Resolved("n2")}));
    // An error name the game does not know is reported as UnknownError, as the popup text below
    // shows.
    AnswerClaim("n1", R"({"error":"SOMETHING"})", 400);
    AnswerClaim("n2", R"({"claimedNotification":{"leaderboardScore":5,"bet_cash_won":0}})");
    WakeSignedIn();
    EnterClaim();
    EXPECT_EQ(claim->QueueLength(), 2u);
    const std::size_t profileReads = SentTo(account_testing::kProfileConn).size();
    // The claim button sits in the reward view, so each claim takes two presses: one to open that
    // view and one to claim.
    Press("Btn_ShowRewardScreen");
    EXPECT_TRUE(Shown(claim->rewardScreen));
    Press("Btn_ClaimClick");
    EXPECT_EQ(Popup(), "The clouds got in the way. (UnknownError)");
    EXPECT_EQ(PopupIcon(), skyvane::PopupManager::Instance()->popupScreen->spriteAbout);
    EXPECT_EQ(SentTo(account_testing::kProfileConn).size(), profileReads + 1);
    // A refused claim still takes its head off the queue: two entries become one and n2 moves up.
    // Keeping n1 would leave the player stuck on a bet that cannot be claimed.
    EXPECT_EQ(claim->QueueLength(), 1u);
    EXPECT_EQ(claim->ActualBetNotification()->NotificationID(), "n2");
    engine.StepFrames(4);
    EXPECT_EQ(Busy(), 0);
    EXPECT_TRUE(Shown(claim->weatherScreen));

    Press("Btn_ShowRewardScreen");
    Press("Btn_ClaimClick");
    engine.StepFrames(4);
    // The second claim empties the queue, and with nothing left to show the screen goes home.
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(ClaimBetScreenTest, ABankFailureIsShownAsAnError) {
    AnswerList(ListOf({Resolved("n1")}));
    AnswerClaim("n1", R"({"error":"BANKTRANSACTIONFAILED"})", 400);
    WakeSignedIn();
    EnterClaim();
    Press("Btn_ShowRewardScreen");
    claim->Btn_ClaimClick();
    engine.StepFrames(4);
    EXPECT_EQ(Popup(), "The clouds got in the way. (BankTransactionFailed)");
    // The icon depends on the kind of error: a failed bank transaction gets the error sprite, an
    // unknown error the about sprite.
    EXPECT_EQ(PopupIcon(), skyvane::PopupManager::Instance()->popupScreen->spriteError);
}

TEST_F(ClaimBetScreenTest, TheBackKeyLeavesTheRewardViewForTheWeatherViewAndThenGoesHome) {
    AnswerList(ListOf({Resolved("n1")}));
    WakeSignedIn();
    EnterClaim();
    Press("Btn_ShowRewardScreen");
    claim->HandleBackKey();
    engine.StepFrames(2);
    EXPECT_TRUE(Shown(claim->weatherScreen));
    EXPECT_FALSE(Shown(claim->rewardScreen));
    claim->HandleBackKey();
    engine.StepFrames(3);
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(ClaimBetScreenTest, TooFewRewardPicturesWarnAndLeaveStarsAndPictureAlone) {
    AnswerList(ListOf({Resolved("n1")}));
    // The hook has to be set before WakeSignedIn so that the table is already short when the
    // screen opens. Three pictures leave indices 0 to 2, and this result would need index 2, which
    // still exists. The screen nevertheless wants the full table of four before it touches stars
    // or picture.
    more = [this] { claim->rewardImagesToSet.resize(3); };
    engine::LogCapture log;
    WakeSignedIn();
    EnterClaim();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Rewards images table not filled!"));
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_EQ(claim->rewardImage->sprite(), nullptr);
}

TEST_F(ClaimBetScreenTest, TheKeyLegendOpensOverTheScreenAndItsBackKeyLeadsBack) {
    AnswerList(ListOf({Resolved("n1")}));
    WakeSignedIn();
    EnterClaim();
    claim->Btn_ChangeKeyCanvasVisibility();
    engine.StepSeconds(0.5);
    EXPECT_EQ(ActiveName(), "KeyScreen");
    navigator->GetActiveScreen()->OnBackButton();
    engine.StepSeconds(1.0);
    EXPECT_EQ(ActiveName(), "ClaimBetScreen");
    // The visit to the legend must not move the queue on or reload it: the same head is still
    // there afterwards.
    EXPECT_EQ(claim->ActualBetNotification()->NotificationID(), "n1");
}

// A head that the lifebelt turned from 100 into the stake back: not won, so its effect is told.
json SavedByTheLifebelt() {
    json head = Resolved("n1");
    head["items"] = json::array({"item_lifebelt"});
    head["bet_cash_won"] = 500;
    // The order matters. The copy is taken before the head receives "dataBeforeApplyingItems", so
    // it does not contain itself, and it loses the items because it describes the bet without
    // them.
    json before = head;
    before.erase("items");
    // The record of the state before the items requires this key. Without it the parser would
    // leave its defaults, and the 100 would be lost.
    before["bet_timeslotHours"] = 3;
    before["bet_cash_won"] = 100;
    head["dataBeforeApplyingItems"] = before;
    return head;
}

TEST_F(ClaimBetScreenTest, TheLifebeltsEffectShowsTheWinBeforeItThenTheWinWithIt) {
    AnswerList(ListOf({SavedByTheLifebelt()}));
    WakeSignedIn();
    EnterClaim();
    // The payout of 500 only equals the stake of 500, and a bet counts as won when it pays more
    // than it cost.
    EXPECT_FALSE(claim->IsBetWon());
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>500");
    // The reveal waits 4.7 s before the effect, and tells the win with the item 0.8 s after the
    // card has shown, at 4.9 s.
    engine.StepSeconds(5.2, 0.05);
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>100");
    // The win with the item is due at about 4.9 + 0.8 = 5.7 s. Looking at 5.2 s and at 6.2 s
    // leaves roughly half a second on either side, so the few frames spent entering do not matter.
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>500");
}

TEST_F(ClaimBetScreenTest, AFixChosenBeforeTheItemsEffectKeepsItsPreviewOnTheViewsAndTheCard) {
    AnswerList(ListOf({SavedByTheLifebelt()}));
    json fixed = WithMistakes(SavedByTheLifebelt(), 0, 1, 0);
    fixed["bet_cash_won"] = 900;
    AnswerFix("n1", "recalculate-with-items", Priced(10, fixed));
    WakeSignedIn();
    EnterClaim();
    engine.StepSeconds(1.0, 0.05);
    // The number in a fix button's name is the parameter: 1 is the sky and 2 the wind. The press
    // comes at about 1 s, well before the effect is due at 4.7 s.
    Press("Btn_SimulateMistakesFix 2");
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>900");
    // Long enough to pass the moment of the effect. If the effect still ran, it would write 100
    // and then 500 over the previewed 900.
    engine.StepSeconds(6.0, 0.05);
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>900");
    EXPECT_EQ(
        claim->windYourBetParameter->gameObject().parent()->GetComponent<engine::Image>()->color(),
        claim->mainColor);
    ASSERT_TRUE(claim->ShownBetNotification());
    EXPECT_EQ(claim->ShownBetNotification()->Win, 900);

    // The card the claim shows is the fixed result's.
    AnswerFix("n1", "apply-items", FakeAnswer::Silence());
    Press("Btn_ShowRewardScreen");
    Press("Btn_ClaimClick");
    auto* card = engine::GameObject::Find("ClaimBetCard")
                     ->GetComponent<skyvane::BetClaimCardScenario>()
                     ->SpawnedCard();
    ASSERT_NE(card, nullptr);
    // Chosen from the fixed result: 900 is more than the stake of 500, whereas the unfixed 500
    // would not count as a win.
    EXPECT_EQ(card->name, "WinCard");
    EXPECT_EQ(card->GetComponentInChildren<skyvane::BetNotificationElement>()->winText->text(),
              "REWARD\n$900");
}

// --- Fixes -----------------------------------------------------------------------------------

class MistakeFixTest : public ClaimBetScreenTest {
protected:
    void SetUp() override {
        ClaimBetScreenTest::SetUp();
        AnswerList(ListOf({Resolved("n1")}));
    }
    // The arguments are the mistakes left after a fix, not the ones removed. Fixed(1, 0) is the
    // wind put right, Fixed(0, 2) the sky put right, and Fixed(0, 0) both, which is the one case
    // with a win of 1234.
    json Fixed(int overcast, int wind) const {
        json fixed = WithMistakes(Resolved("n1"), 0, overcast, wind);
        fixed["bet_cash_won"] = overcast + wind == 0 ? 1234 : 0;
        return fixed;
    }
    std::vector<std::string> Previews() const {
        return Bodies(FixUrl("n1", "recalculate-with-items"));
    }
};

TEST_F(MistakeFixTest, EachChoiceIsPricedForExactlyItsMistakesAndCancellingTheLastAsksNothing) {
    AnswerFix("n1", "recalculate-with-items", Priced(10, Fixed(1, 0)));
    WakeSignedIn();
    EnterClaim();
    Press("Btn_SimulateMistakesFix 2");
    // A chosen parameter is sent with its full count of mistakes, here 2 for the wind, and a
    // parameter not chosen with 0. The missed sky therefore stays at 0 until its own button is
    // pressed.
    EXPECT_EQ(Previews(),
              std::vector<std::string>{R"({"temperature":0,"overcast":0,"windSpeed":2})"});
    EXPECT_TRUE(Shown(claim->premiumNextButton));
    EXPECT_FALSE(Shown(claim->normalNextButton));
    EXPECT_EQ(claim->premiumCostText->text(), "<sprite=1> 10");
    EXPECT_EQ(claim->CostPremium(), 10);
    EXPECT_EQ(BorderOf(claim->windYourBetParameter), claim->mainColor) << "the preview shows";
    EXPECT_EQ(claim->windFixButton->buttonImage->sprite(),
              claim->windFixButton->cancelButtonSprite);
    EXPECT_FALSE(claim->windFixButton->buttonTextObject->activeSelf());

    // The new price has to be scripted before the press, because the press itself sends the
    // request.
    AnswerFix("n1", "recalculate-with-items", Priced(15, Fixed(0, 0)));
    Press("Btn_SimulateMistakesFix 1");
    EXPECT_EQ(Previews().back(), R"({"temperature":0,"overcast":1,"windSpeed":2})");
    EXPECT_EQ(claim->premiumCostText->text(), "<sprite=1> 15");
    EXPECT_TRUE(claim->winAmountTextGold->gameObject().activeSelf())
        << "all three hit in the preview";
    EXPECT_EQ(StarsShown(), 1) << "a preview leaves the stars of the result";
    EXPECT_FALSE(Shown(claim->jackpotString));

    // Cancelling one of two asks again for the other.
    AnswerFix("n1", "recalculate-with-items", Priced(5, Fixed(0, 2)));
    Press("Btn_SimulateMistakesFix 2");
    EXPECT_EQ(Previews().back(), R"({"temperature":0,"overcast":1,"windSpeed":0})");
    EXPECT_EQ(claim->premiumCostText->text(), "<sprite=1> 5");

    // Cancelling the last one restores the result without a request.
    Press("Btn_SimulateMistakesFix 1");
    // Three requests for four presses: wind, then both, then the sky alone. The last press leaves
    // nothing to price.
    EXPECT_EQ(Previews().size(), 3u);
    EXPECT_FALSE(claim->AnyFixChosen());
    EXPECT_TRUE(Shown(claim->normalNextButton));
    EXPECT_FALSE(Shown(claim->premiumNextButton));
    EXPECT_EQ(BorderOf(claim->windYourBetParameter), claim->failureColor);
    EXPECT_EQ(claim->winAmountText->text(), "<sprite=0>0");
}

TEST_F(MistakeFixTest, ThePriceIsCheckedAgainstTheGemsWithOneFreshProfileRead) {
    AnswerFix("n1", "recalculate-with-items", Priced(30, Fixed(1, 0)));
    WakeSignedIn();
    // Set by hand after signing in, because the profile from SetUp holds 50 gems. With 30 against
    // a price of 30, the held profile is enough and nothing is read again.
    skyvane::UserProfileManager::Instance()->CurrentUserProfile()->Coins = 30;
    EnterClaim();
    Press("Btn_SimulateMistakesFix 2");
    const std::size_t profileReads = SentTo(account_testing::kProfileConn).size();
    Press("Btn_ShowRewardScreen");
    EXPECT_TRUE(Shown(claim->rewardScreen)) << "exactly enough gems";
    EXPECT_EQ(SentTo(account_testing::kProfileConn).size(), profileReads);

    // Going back keeps the chosen fix and its price of 30, so the next press is checked against
    // the same cost.
    claim->HandleBackKey();
    engine.StepFrames(2);
    ASSERT_TRUE(Shown(claim->weatherScreen));
    skyvane::UserProfileManager::Instance()->CurrentUserProfile()->Coins = 29;
    // The server has to say 29 as well. The check reads the profile once more before it refuses,
    // and a larger answer would let the player through.
    AnswerProfile("player", ProfileWithGems(29));
    Press("Btn_ShowRewardScreen");
    EXPECT_EQ(SentTo(account_testing::kProfileConn).size(), profileReads + 1);
    EXPECT_EQ(Popup(), "You do not have enough gems.");
    EXPECT_EQ(PopupIcon(), claim->cloudImage);
    EXPECT_TRUE(Shown(claim->weatherScreen));
    EXPECT_FALSE(Shown(claim->rewardScreen));
    EXPECT_EQ(Busy(), 0);

    // The held profile still says 29 here, so this press passes only if it waits for the fresh
    // read and compares 31 with the price.
    AnswerProfile("player", ProfileWithGems(31));
    Press("Btn_ShowRewardScreen");
    EXPECT_TRUE(Shown(claim->rewardScreen)) << "the fresh profile has enough";
}

TEST_F(MistakeFixTest, APreviewErrorFetchesTheListAgainAndShowsTheHeadWithoutFixes) {
    // The reply is a 200 with a full notification, so it is the error key alone that makes it a
    // failure.
    AnswerFix("n1", "recalculate-with-items",
              FakeAnswer::Text(200, json{{"notification", Fixed(1, 0)}, {"error", "NOPE"}}.dump()));
    WakeSignedIn();
    EnterClaim();
    const std::size_t fetches = ListFetches();
    Press("Btn_SimulateMistakesFix 2");
    EXPECT_EQ(Popup(), "The clouds got in the way. (NOPE)");
    EXPECT_EQ(PopupIcon(), claim->cloudImage);
    engine.StepFrames(4);
    EXPECT_EQ(ListFetches(), fetches + 1);
    EXPECT_FALSE(claim->AnyFixChosen());
    EXPECT_TRUE(Shown(claim->normalNextButton));
    EXPECT_EQ(claim->windFixButton->buttonImage->sprite(),
              claim->windFixButton->normalButtonSprite);
}

TEST_F(MistakeFixTest, APreviewThatNeverComesUndoesItsChoiceSoNoUnshownPriceCanBePaid) {
    AnswerFix("n1", "recalculate-with-items", Priced(10, Fixed(1, 0)));
    WakeSignedIn();
    EnterClaim();
    Press("Btn_SimulateMistakesFix 2");
    ASSERT_EQ(claim->premiumCostText->text(), "<sprite=1> 10");

    // The sky's preview fails: the wind stays chosen at the price shown for it alone.
    AnswerFix("n1", "recalculate-with-items",
              FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    Press("Btn_SimulateMistakesFix 1");
    EXPECT_TRUE(claim->IsFixChosen(ClaimBetScreen::kOvercast)) << "while its price is asked";
    // Lets the retries of the failed request run out. Until then the sky counts as chosen, and its
    // price is unknown.
    engine.StepSeconds(5.0, 0.1);
    EXPECT_FALSE(claim->IsFixChosen(ClaimBetScreen::kOvercast));
    EXPECT_TRUE(claim->IsFixChosen(ClaimBetScreen::kWind));
    EXPECT_EQ(claim->CostPremium(), 10);
    EXPECT_EQ(claim->premiumCostText->text(), "<sprite=1> 10");
    EXPECT_EQ(claim->overcastFixButton->buttonImage->sprite(),
              claim->overcastFixButton->normalButtonSprite);
    EXPECT_EQ(Busy(), 0);

    // A reply without the bet counts as no price either.
    AnswerFix("n1", "recalculate-with-items", FakeAnswer::Text(200, R"({"costPremium":1})"));
    // The first press cancels the wind, the last choice left, and sends nothing. The second
    // chooses it again and gets the reply without a notification, which undoes the choice.
    Press("Btn_SimulateMistakesFix 2");
    Press("Btn_SimulateMistakesFix 2");
    EXPECT_FALSE(claim->AnyFixChosen());
    EXPECT_EQ(claim->CostPremium(), 10) << "unused without a choice";
    EXPECT_TRUE(Shown(claim->normalNextButton));

    // Leaving clears the price with the rest.
    AnswerFix("n1", "recalculate-with-items", Priced(10, Fixed(1, 0)));
    Press("Btn_SimulateMistakesFix 2");
    ASSERT_EQ(claim->premiumCostText->text(), "<sprite=1> 10");
    JumpTo("HomeScreen");
    EXPECT_EQ(claim->premiumCostText->text(), "");
    EXPECT_EQ(claim->CostPremium(), 0);
}

TEST_F(MistakeFixTest, AnApplyErrorKeepsTheChoicesAndClaimsNothing) {
    AnswerFix("n1", "recalculate-with-items", Priced(10, Fixed(1, 0)));
    AnswerFix("n1", "apply-items",
              FakeAnswer::Text(
                  400, json{{"notification", Fixed(1, 0)}, {"error", "NOTENOUGHCOINS"}}.dump()));
    engine::LogCapture log;
    WakeSignedIn();
    EnterClaim();
    Press("Btn_SimulateMistakesFix 2");
    Press("Btn_ShowRewardScreen");
    Press("Btn_ClaimClick");
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "ApplyItemsToNotification error NOTENOUGHCOINS"));
    EXPECT_EQ(Popup(), "The clouds got in the way. (NOTENOUGHCOINS)");
    // The purchase comes first and the claim is sent once it has succeeded. After a refusal the
    // bet stays unclaimed, and the player can try again with the same fix.
    EXPECT_TRUE(SentTo(ClaimUrl("n1")).empty());
    EXPECT_TRUE(claim->IsFixChosen(ClaimBetScreen::kWind));
    // Reads the button's own switch, because the reward view was opened before the claim and may
    // cover the weather view.
    EXPECT_TRUE(claim->premiumNextButton->activeSelf());
    EXPECT_EQ(Busy(), 0);
}

TEST_F(MistakeFixTest, TheFixesAreBoughtThenTheBetIsClaimedAndTheProfileReadAgain) {
    AnswerFix("n1", "recalculate-with-items", Priced(10, Fixed(1, 0)));
    AnswerFix("n1", "apply-items", Priced(10, Fixed(1, 0)));
    AnswerClaim("n1", R"({"claimedNotification":{"leaderboardScore":5,"bet_cash_won":0}})");
    WakeSignedIn();
    EnterClaim();
    Press("Btn_SimulateMistakesFix 2");
    Press("Btn_ShowRewardScreen");
    // Taken after the reward view has opened, so that the one read expected below belongs to the
    // claim and not to the gem check.
    const std::size_t profileReads = SentTo(account_testing::kProfileConn).size();
    Press("Btn_ClaimClick");
    engine.StepFrames(4);
    EXPECT_EQ(Bodies(FixUrl("n1", "apply-items")),
              std::vector<std::string>{R"({"temperature":0,"overcast":0,"windSpeed":2})"});
    ASSERT_EQ(SentTo(ClaimUrl("n1")).size(), 1u);
    // The purchase must go out before the claim, or the bet would be settled with its mistakes
    // still in it. The ASSERT above guards the index into the claim requests.
    EXPECT_GT(SentTo(ClaimUrl("n1"))[0].sentAt, SentTo(FixUrl("n1", "apply-items"))[0].sentAt);
    EXPECT_EQ(SentTo(account_testing::kProfileConn).size(), profileReads + 1);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(Busy(), 0);
}

}  // namespace
