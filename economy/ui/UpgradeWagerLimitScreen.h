#pragma once
// Where the player buys wager-limit levels of the current tier, in cash or in gems: the tier,
// the current and the next highest stake, and a slider over the tier's levels. The player picks
// the level to reach, the screen sums the prices of every level up to it, and one request buys
// them all. Every entry fetches the details of the held profile's level and its tier anew; the
// tier reaches the screen through the profile's OnWagerLimitChange.
//
// The screen assumes the tier list holds its levels in ascending order without gaps, so that
// level L stands at position L - minTierLevel; a level outside the list adds no price. The count
// of levels to buy and the prices are worked out again at every population, so the count sent
// is always the one whose price shows. A buy that leaves the level where it was says so.
#include <any>
#include <cstdint>
#include <memory>

#include "account/UserProfileDataObject.h"
#include "core/shell/LoadingScript.h"
#include "economy/WagerLimitService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class UpgradeWagerLimitScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<engine::Text> upgradeLevelText;
    engine::Ref<engine::Text> limitUpgradeAmountText;
    engine::Ref<engine::Text> textIncreaseTo;
    engine::Ref<engine::Text> textIncreaseMessage;
    // Pays in cash; the premium one in gems.
    engine::Ref<engine::Button> upgradeWagerLimitButton;
    engine::Ref<engine::Button> upgradeWagerLimitButtonPremium;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Text> upgradeCostPremiumText;
    // The confirmation panel with the two buy buttons, and the button that opens it, which
    // hides with them when there is nothing to buy.
    engine::Ref<engine::GameObject> upgradePopupCanvas;
    engine::Ref<engine::Button> upgradePopupButton;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::Slider> sliderUpgradeWager;
    engine::Ref<ScreenController> screenShop;

    // The cash and the gem price of the chosen levels.
    std::int64_t upgradeCost = 0;
    std::int64_t upgradeCostPremium = 0;
    std::int64_t currentUpgradeLevel = 0;
    // The lowest and highest level of the tier list (1 and 2 for an empty list).
    std::int64_t minTierLevel = 0;
    std::int64_t maxTierLevel = 0;
    // What the buy asks for.
    int levelsToAdd = 0;
    int userChosenLevelToUpgrade = 0;
    WagerUpgradesPtr thisWagerUpgrades;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    // The slider's handler: the chosen level kept from the level after the current one to the
    // tier's last, with its summed prices.
    void SliderValueChange(float x);
    void Btn_UpgradeWagerLimit(bool isPremium);
    // The confirmation panel, or the offer of the shop when neither gems nor cash suffice.
    void Btn_ShowHideUpgradePopup();
    void Btn_SliderPlusOnClick();
    void Btn_SliderMinusOnClick();

    void PopulateUI(const std::shared_ptr<const WagerLimitDetails>& wagerLimit,
                    const WagerUpgradesPtr& upgradesInTier);
    void PopulateUI(const WagerLimitUpgradeTransactionResponsePtr& wagerUpgradeResponse,
                    const WagerUpgradesPtr& upgradesInTier);
    void OpenShop();
    void ResetUI();
    void UpdateUI();

protected:
    void Awake() override;
    // The back key slides to slideToThisScreenOnBack.
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    engine::Routine SubscribeOnceProfileExists();
    engine::Routine SlideToShop();
    // Shows or hides the two buy buttons and the confirmation's opener together.
    void ShowBuyButtons(bool shown);
    // The display of a profile whose level details could not be had.
    void ShowNoData();
    // Works out the chosen level, its level count and prices, without the display.
    void Recalculate(float x);
    // After a buy: the shown levels from the answer, or the refusal and the entry's fetch again.
    void ShowBuyResult(const WagerLimitUpgradeTransactionResponsePtr& answer,
                       std::int64_t levelBefore);
    // The entry's fetch: the held profile's details, then its tier.
    void FetchLevels();

    engine::Subscription m_wagerLimitSubscription;
    // The tier is bought out: no level count, no price, no next stake.
    bool m_maxedOut = false;
    // The slider's limits are being set: its changes wait for the population's own count.
    bool m_populating = false;
};

}  // namespace skyvane
