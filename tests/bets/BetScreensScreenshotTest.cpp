// The screens of placing a bet drawn as the player sees them, in each of the game's languages:
// the time slots, the place-bet screen before and after the pickers move, the open item deck,
// the extra-slot popup and a refused bet. The pictures go to the build folder for a look.
#include <fstream>
#include <optional>
#include <string>

#include "bets/BetScreensFixture.h"
#include "bets/ui/PlaceBetTimeSlotElement.h"
#include "core/assets/AssetManager.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "support/Pictures.h"
#include "support/TestOutput.h"

namespace {

using bets_testing::BetScreensTest;
using bets_testing::kBets;
using bets_testing::kNow;
using bets_testing::SlotCost;
using engine::HttpMethod;

class BetScreensScreenshotTest : public BetScreensTest,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BetScreensTest::SetUp();
        store.SetString("game-language", GetParam());
        store.SetInt("settings_temperature_units", 1);
        store.SetInt("settings_windspeed_units", 3);
        auto build = populate;
        populate = [build] {
            engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
            build();
        };
        nlohmann::json slots = nlohmann::json::array();
        for (int hours : {1, 2, 3, 4, 5, 6, 8, 12, 24}) {
            slots.push_back({{"timestamp", kNow + hours * 3600.0}, {"timeslotHours", hours}});
        }
        Answer(HttpMethod::Get, kBets + "/bet-time-slots", nlohmann::json{{"slots", slots}}.dump());
        // A limit with a level above it, so that the banner and the limit line show their texts.
        Answer(HttpMethod::Get, account_testing::kWagerConn + "/upgrade-level/*",
               R"({"wagerUpgrade":{"current":{"level":1,"maxWager":1000,"tier":1,)"
               R"("maxWagerCelebrity":100},"next":{"level":2,"maxWager":2500,)"
               R"("upgradeCost":300,"upgradeCostPremium":5,"playerLevelRequired":1,"tier":1}}})");
        SignIn();
        engine.clock().Manual()->SetUtcNowUnixSeconds(kNow);
    }
    std::string Language() const {
        return std::string(GetParam()).empty() ? "english" : GetParam();
    }
    // The frame after a second's settling, written as bets-<name>-<language>.png.
    engine::Texture Shoot(const std::string& name) {
        engine.StepSeconds(1.0, 0.05);
        std::optional<engine::Texture> picture = engine::RenderOffscreen();
        EXPECT_TRUE(picture.has_value());
        if (!picture) {
            return engine::Texture(1, 1);
        }
        auto png = engine::ImageCodec::EncodePng(*picture);
        std::ofstream(testing_support::TestOutputPath("bets-" + name + "-" + Language() + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        return *picture;
    }
    static bool IsYellow(engine::Color32 pixel) {
        return pixel.r > 0xE0 && pixel.g > 0xB0 && pixel.b < 0x40;
    }
};

TEST_P(BetScreensScreenshotTest, EveryStepOfPlacingABetIsDrawn) {
    navigator->SlideToScreen(screens.timeSlots->GetComponent<skyvane::ScreenController>(),
                             std::any(), 0.0f, false);
    const engine::Texture slots = Shoot("time-slots");
    EXPECT_EQ(screens.timeSlots->SpawnedTimeslots().size(), 9u);
    // The first slot's white tile at the top left of the grid.
    const engine::Color32 tile = testing_support::At(slots, 300.0f, 1350.0f);
    EXPECT_EQ(tile.r, 0xFF);
    EXPECT_EQ(tile.g, 0xFF);

    engine::GameObject::Find("Btn_Click 2")
        ->GetComponent<skyvane::PlaceBetTimeSlotElement>()
        ->Btn_Click();
    const engine::Texture before = Shoot("place-bet");
    // The yellow rings of the pickers' middle line and the yellow bet button.
    EXPECT_TRUE(IsYellow(testing_support::At(before, 540.0f - 150.0f + 4.0f, 960.0f + 250.0f)));
    EXPECT_TRUE(IsYellow(testing_support::At(before, 130.0f + 540.0f + 220.0f, 960.0f - 640.0f)));

    NextElement(*PlaceBet().temperatureParameterScrollView);
    NextElement(*PlaceBet().overcastParameterScrollView);
    Flick(*PlaceBet().windParameterScrollView, -110.0f);
    PlaceBet().betSlider->Btn_PlusOnClick();
    PlaceBet().betSlider->Btn_PlusOnClick();
    Shoot("place-bet-moved");
    EXPECT_EQ(PlaceBet().betSlider->wagerValue, 30);

    PlaceBet().Btn_ShowItems_OnClick();
    const engine::Texture deck = Shoot("item-deck");
    // The deck dims the screen: the bet button under it is no longer bright yellow.
    EXPECT_FALSE(IsYellow(testing_support::At(deck, 130.0f + 540.0f + 220.0f, 960.0f - 640.0f)));
    screens.deck->Btn_SelectUnselect();
    Shoot("item-chosen");

    Answer(HttpMethod::Post, kBets + "/bet*",
           R"({"error":"NOTENOUGHCASH","errorDescription":"no"})");
    PlaceBet().Btn_Bet_OnClick(false);
    Shoot("refused");
    skyvane::PopupManager::Instance()->HidePopup(true);

    Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(20, 1000));
    std::vector<double> ends;
    for (int i = 1; i <= 6; ++i) {
        ends.push_back(Now() + 3000.0 * i);
    }
    Answer(HttpMethod::Get, kBets + "/active-bets-by-user/player*", bets_testing::ActiveBets(ends));
    skyvane::BetsManager::Instance()->GetActiveBets();
    JumpTo("HomeScreen");
    navigator->SlideToScreen(PlaceBetController(),
                             skyvane::PlaceBetAdditionalData(kNow + 7200.0, 2, 0), 0.0f, false);
    engine.StepSeconds(1.0, 0.05);
    PlaceBet().Btn_Bet_OnClick(false);
    if (PlaceBet().noItemPopup->activeSelf()) {
        Shoot("no-item");
        PlaceBet().Btn_DontAddItem(false);
    }
    Shoot("extra-slot");
    EXPECT_TRUE(PlaceBet().SlotLimitPopupCanvas->activeSelf());
    EXPECT_FALSE(PlaceBet().slotTimerText->text().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, BetScreensScreenshotTest,
                         ::testing::Values("", "polish", "italian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).empty() ? std::string("english")
                                                                    : std::string(info.param);
                         });

}  // namespace
