// The result screens drawn as the player sees them, in each of the game's languages: the bet
// check screen with its rows, the claim screen's weather view before and after a fix, its reward
// view and the result card. The pictures go to the build folder for a look.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/UserInventoryDataObject.h"
#include "core/assets/AssetManager.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "results/ResultScreensFixture.h"
#include "support/TestOutput.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using namespace results_testing;

// Runs one walk through the screens per language. The parameter is the stored language value,
// where the empty string stands for the English run.
class ResultScreensScreenshotTest : public ResultScreensTest,
                                    public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The base SetUp must come first, as it prepares the store and the scene builder. The
        // scene is only built when the test wakes it, so the preferences and the extra manager set
        // below are still in time.
        ResultScreensTest::SetUp();
        store.SetString("game-language", GetParam());
        store.SetInt("settings_temperature_units", 1);
        more = [] {
            engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
        };
    }
    std::string Language() const {
        return std::string(GetParam()).empty() ? "english" : GetParam();
    }
    // Writes results-<picture>-<language>.png; the screen covers a good part of the sky.
    void Shoot(const std::string& picture) {
        engine.StepSeconds(1.0);
        std::optional<engine::Texture> shot = engine::RenderOffscreen();
        ASSERT_TRUE(shot.has_value());
        auto png = engine::ImageCodec::EncodePng(*shot);
        // The picture is written before the colour check, so it is there to look at even when that
        // check fails.
        std::ofstream(
            testing_support::TestOutputPath("results-" + picture + "-" + Language() + ".png"),
            std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        int drawn = 0;
        int samples = 0;
        // Samples a grid of 24 rows by 13 columns, 312 points. A point counts as drawn when any
        // channel differs from the sky colour 4867C3.
        for (int y = 40; y < 1920; y += 80) {
            for (int x = 40; x < 1080; x += 80) {
                const std::uint8_t* pixel = shot->PixelAt(x, y);
                drawn += pixel[0] != 0x48 || pixel[1] != 0x67 || pixel[2] != 0xC3 ? 1 : 0;
                ++samples;
            }
        }
        // More than a fifth of the points must be covered: with 312 samples, at least 63.
        EXPECT_GT(drawn * 5, samples) << picture;
    }
    // Invokes the button's handler directly, so this does not test whether a pointer could reach
    // it. A failed ASSERT here leaves only this helper, and the test carries on with its next
    // step.
    void Press(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(4);
    }
};

TEST_P(ResultScreensScreenshotTest, TheResultScreensAreDrawnOverTheSky) {
    json bet = ActiveBet("b1", kNow + 5400.5);
    json second = ActiveBet("b2", kNow + 30 * 3600 + 0.5);
    second["overcast"] = 3;
    second["cashonwin"] = 98765;
    // These answers replace the empty ones from SetUp and must be in place before WakeSignedIn,
    // when the managers make their first reads.
    AnswerBets({bet, second});
    json head = Resolved("n1");
    head["bet_cash_won"] = 0;
    AnswerList(ListOf({head}));
    // The notification refers to bet "b1", so its details are answered too, with an end 900
    // seconds ago that matches the notification's resolution time.
    Answer(kBets + "/bet/b1", ActiveBet("b1", kNow - 900).dump());
    json fixed = head;
    // The temperature was already hit, so clearing the wind's two mistakes and the sky's one takes
    // the total from 3 to 0, and the bet now wins.
    fixed["mistakesWindspeed"] = 0;
    fixed["mistakesOvercast"] = 0;
    fixed["totalMistakes"] = 0;
    fixed["bet_cash_won"] = 1234;
    transport.On(HttpMethod::Post, kNotifications + "/notification/n1/recalculate-with-items",
                 FakeAnswer::Text(200, json{{"notification", fixed}, {"costPremium", 15}}.dump()));
    // The claim is left without an answer, so the result card is drawn while that request is still
    // open.
    transport.On(HttpMethod::Get, kNotifications + "/claim-notification/n1", FakeAnswer::Silence());
    WakeSignedIn();

    EnterBetCheck();
    Settle();
    Shoot("bet-check");

    // The first row's details, its lifebelt offer, and the bet once the lifebelt is on it.
    Answer(kBets + "/bet/b1/weather-prediction",
           json{{"prediction",
                 {{"temperature", 22},
                  {"windspeed", 30},
                  {"overcast", 2},
                  {"timestamp", static_cast<long long>(kNow + 5400)}}}}
               .dump());
    json withLifebelt = bet;
    withLifebelt["items"] = json::array({"item_lifebelt"});
    transport.On(HttpMethod::Post, kBets + "/bet/b1/add-item",
                 FakeAnswer::Text(200, json{{"bet", withLifebelt}}.dump()));
    // One lifebelt is put into the inventory before the details open, so that the offer is drawn
    // for a player who owns the item.
    auto inventory = std::make_shared<skyvane::UserInventoryDataObject>();
    inventory->Items.push_back({"item_lifebelt", 1});
    Profiles().SetCurrentUserInventory(inventory);
    Press("Btn_GoToBetDetails");
    engine.StepSeconds(1.0);
    ASSERT_EQ(ActiveName(), "BetDetailsScreen");
    Shoot("details");
    Press("Btn_showBetItem");
    Shoot("details-offer");
    Press("Btn_select");
    Shoot("details-lifebelt");

    navigator->TeleportToScreen(Screen("ClaimBetScreen"));
    engine.StepFrames(6);
    ASSERT_EQ(ActiveName(), "ClaimBetScreen");
    Shoot("claim-weather");
    // Button 1 and button 2 are each pressed once for the "claim-fixed" picture and once more
    // before the reward view is opened.
    Press("Btn_SimulateMistakesFix 1");
    Press("Btn_SimulateMistakesFix 2");
    Shoot("claim-fixed");
    Press("Btn_SimulateMistakesFix 1");
    Press("Btn_SimulateMistakesFix 2");
    Press("Btn_ShowRewardScreen");
    Shoot("claim-reward");
    Press("Btn_ClaimClick");
    Shoot("claim-card");
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultScreensScreenshotTest,
                         ::testing::Values("", "polish", "italian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest does not accept an empty test name, so the empty
                             // parameter is named "english", as in Language().
                             return std::string(info.param).empty() ? std::string("english")
                                                                    : std::string(info.param);
                         });

}  // namespace
