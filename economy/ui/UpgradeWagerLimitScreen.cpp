/*
 * Lets the player buy several wager-limit levels in one request. OnEnter blanks the display and
 * fetches the level details and then the tier; the data comes back through the profile's change
 * event into PopulateUI, while the fetch callbacks only end the loading display or report that
 * there is no data. PopulateUI stores the tier list and its bounds, Recalculate turns a slider
 * position into a level count and two prices, and UpdateUI puts these on the widgets. A buy sends
 * that count, re-reads the profile and populates from the answer, or repeats the entry's fetch
 * when the level stayed the same.
 */
#include "economy/ui/UpgradeWagerLimitScreen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

std::string Text(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

// Null both when there is no manager and when no profile is held yet. Coins and Cash then read 0,
// so a price above zero counts as out of reach.
UserProfilePtr HeldProfile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile() : nullptr;
}

// Coins is the balance set against the premium price, the one the messages call gems; Cash is set
// against the plain price.
std::int64_t Coins() {
    UserProfilePtr profile = HeldProfile();
    return profile != nullptr ? profile->Coins : 0;
}

std::int64_t Cash() {
    UserProfilePtr profile = HeldProfile();
    return profile != nullptr ? profile->Cash : 0;
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

std::string Money(std::int64_t amount) {
    return AuxiliaryMethods::CashFormat(amount);
}

// The tier whose levels to list: the next level's, or the current one's at the top, where the
// next level names none.
std::int64_t TierToShow(const WagerLimitCurrentLevel& current,
                        const std::optional<WagerLimitNextLevel>& next) {
    // With the current level in tier 2 and the next in tier 3 this gives 3; when the next level is
    // missing or flagged as the maximum it gives 2.
    return next && !next->IsMaxLevel ? next->Tier : current.Tier;
}

void ShowOk(const std::string& message) {
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupOk(Text("title.oops"), message, Text("ok"), nullptr);
    }
}

}  // namespace

void UpgradeWagerLimitScreen::Awake() {
    if (limitUpgradeAmountText) {
        limitUpgradeAmountText->SetRichText(true);
    }
    // The plus and minus buttons only move the slider and leave the counting and the display to
    // this listener.
    if (sliderUpgradeWager) {
        sliderUpgradeWager->onValueChanged.AddListener(*this,
                                                       [this](float x) { SliderValueChange(x); });
    }
}

void UpgradeWagerLimitScreen::GoBack(CameraController& cam, ScreenController& target) {
    cam.SlideToScreen(&target);
}

// --- Entry and exit ------------------------------------------------------------------------------

void UpgradeWagerLimitScreen::OnEnter() {
    ResetUI();
    if (loading) {
        loading->StartLoading();
    }
    FetchLevels();
}

void UpgradeWagerLimitScreen::OnExit() {
    // The next entry subscribes afresh to whichever profile is held then.
    m_wagerLimitSubscription = {};
    if (loading) {
        loading->FinishLoading();
    }
    // Also ends a wait for the profile that is still running, which would otherwise subscribe
    // after the screen was left.
    StopAllRoutines();
}

// The subscription belongs to the profile object held when the wait ends, and assigning it
// replaces the one from an earlier fetch.
engine::Routine UpgradeWagerLimitScreen::SubscribeOnceProfileExists() {
    co_await engine::WaitUntil{[] { return HeldProfile() != nullptr; }};
    // Only known details populate the screen: a profile just re-read has none yet.
    m_wagerLimitSubscription = HeldProfile()->OnWagerLimitChange.Subscribe(
        [this](const std::shared_ptr<const WagerLimitDetails>& wagerLimit,
               const WagerUpgradesPtr& upgradesInTier) {
            if (wagerLimit != nullptr) {
                PopulateUI(wagerLimit, upgradesInTier);
            }
        });
}

void UpgradeWagerLimitScreen::FetchLevels() {
    // The tier reaches the screen through the event of the profile held now.
    StartRoutine(SubscribeOnceProfileExists());
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    // The answers may come after the screen is gone, so the callbacks hold a Ref and test it
    // before each use.
    engine::Ref<UpgradeWagerLimitScreen> self(this);
    profiles->UpdateWagerLimit([self](WagerLimitDetailsPtr details) {
        UserProfileManager* profiles = UserProfileManager::Instance();
        if (!self || details == nullptr || profiles == nullptr) {
            return;
        }
        // Without a current level there is no tier to ask for, so the chain stops here and has to
        // end the loading display itself.
        if (!details->CurrentLevel) {
            self->ShowNoData();
            if (self->loading) {
                self->loading->FinishLoading();
            }
            return;
        }
        const std::int64_t tier = TierToShow(*details->CurrentLevel, details->NextLevel);
        // The list passed to this callback is ignored on purpose: the tier is shown through
        // OnWagerLimitChange, and only the loading display is left to end.
        profiles->GetUpgradeInTierDetails(static_cast<int>(tier), [self](WagerUpgradesPtr) {
            if (self && self->loading) {
                self->loading->FinishLoading();
            }
        });
    });
}

// --- The display -----------------------------------------------------------------------------

void UpgradeWagerLimitScreen::ShowBuyButtons(bool shown) {
    SetShown(upgradeWagerLimitButton, shown);
    SetShown(upgradeWagerLimitButtonPremium, shown);
    SetShown(upgradePopupButton, shown);
}

void UpgradeWagerLimitScreen::ResetUI() {
    // An earlier maxed-out or no-data display may have hidden the buttons. They come back
    // disabled, and UpdateUI enables them once the prices are known.
    ShowBuyButtons(true);
    SetInteractable(upgradeWagerLimitButton, false);
    SetInteractable(upgradeWagerLimitButtonPremium, false);
    Write(upgradeLevelText, "");
    Write(limitUpgradeAmountText, Text("loading"));
    Write(upgradeCostText, "");
}

void UpgradeWagerLimitScreen::ShowNoData() {
    // With this flag set, a later slider move makes Recalculate yield zero levels and zero prices
    // instead of summing the list of an earlier population.
    m_maxedOut = true;
    levelsToAdd = 0;
    upgradeCost = 0;
    upgradeCostPremium = 0;
    Write(upgradeLevelText, "");
    Write(textIncreaseTo, "");
    Write(limitUpgradeAmountText, Text("upgrade.no.data"));
    ShowBuyButtons(false);
}

void UpgradeWagerLimitScreen::PopulateUI(
    const WagerLimitUpgradeTransactionResponsePtr& wagerUpgradeResponse,
    const WagerUpgradesPtr& upgradesInTier) {
    // Packs the answer to a buy into a details record so that both sources share one display path.
    // A null answer leaves the record without a current level, which the other overload shows as
    // no data.
    auto details = std::make_shared<WagerLimitDetails>();
    if (wagerUpgradeResponse != nullptr) {
        details->CurrentLevel = wagerUpgradeResponse->Current;
        details->NextLevel = wagerUpgradeResponse->Next;
    }
    PopulateUI(details, upgradesInTier);
}

void UpgradeWagerLimitScreen::PopulateUI(const std::shared_ptr<const WagerLimitDetails>& wagerLimit,
                                         const WagerUpgradesPtr& upgradesInTier) {
    // A missing list changes nothing on the screen. An empty list is a different case: it passes
    // this check and is shown as maxed out.
    if (upgradesInTier == nullptr || !upgradesInTier->wagerUpgrades) {
        return;
    }
    if (wagerLimit == nullptr || !wagerLimit->CurrentLevel) {
        ShowNoData();
        return;
    }
    const std::vector<WagerUpgrade>& list = *upgradesInTier->wagerUpgrades;
    const WagerLimitCurrentLevel& current = *wagerLimit->CurrentLevel;
    // A details record without a next level has none to buy.
    const WagerLimitNextLevel next = wagerLimit->NextLevel.value_or(WagerLimitNextLevel());

    // The start values give way to the first real entry. Levels 11 to 15 with limits rising to
    // 5000 give a smallest level of 11, a largest of 15 and a largest limit of 5000.
    std::int64_t largestLimit = 0;
    std::int64_t smallestLevel = 9999999;
    std::int64_t largestLevel = 0;
    for (const WagerUpgrade& upgrade : list) {
        largestLimit = std::max<std::int64_t>(largestLimit, upgrade.limit);
        smallestLevel = std::min<std::int64_t>(smallestLevel, upgrade.level);
        largestLevel = std::max<std::int64_t>(largestLevel, upgrade.level);
    }
    // An empty list would leave the smallest level at 9999999 and the largest at 0, which is no
    // range for a slider.
    if (list.empty()) {
        smallestLevel = 1;
        largestLevel = 2;
    }
    thisWagerUpgrades = upgradesInTier;
    currentUpgradeLevel = current.Level;
    // Every population starts from the cheapest step: at level 12 the choice is 13, whatever the
    // slider stood at before.
    userChosenLevelToUpgrade = static_cast<int>(current.Level + 1);
    maxTierLevel = largestLevel;
    minTierLevel = smallestLevel;
    m_maxedOut = next.IsMaxLevel || list.empty();
    if (sliderUpgradeWager) {
        // Changing the limits can shift the slider's value and fire its change event while the new
        // state is only half in place, so SliderValueChange ignores events until both limits are
        // set.
        m_populating = true;
        sliderUpgradeWager->SetMaxValue(static_cast<float>(maxTierLevel));
        sliderUpgradeWager->SetMinValue(static_cast<float>(std::min(minTierLevel, maxTierLevel)));
        m_populating = false;
    }
    const std::int64_t tier = wagerLimit->NextLevel ? next.Tier : current.Tier;
    Write(upgradeLevelText, Text("upgrade.tier") + " " + std::to_string(tier));
    Write(textIncreaseTo, Text("upgrade.increase.to") + " " + Money(next.MaxWager));
    Write(textIncreaseMessage, Text("upgrade.increase.to.long") + " " + Money(next.MaxWager));
    // Overrides the tier and next-stake texts written just above. Recalculate returns early for a
    // maxed-out tier, so the emptied text stays empty.
    if (m_maxedOut) {
        Write(upgradeLevelText, Text("upgrade.tier.maxed.out"));
        ShowBuyButtons(false);
        Write(textIncreaseTo, "");
        Write(limitUpgradeAmountText, Money(current.MaxWager));
    } else {
        // A screen that showed no data before shows its buy buttons again.
        ShowBuyButtons(true);
        Write(limitUpgradeAmountText, Money(current.MaxWager) + "/" + Money(largestLimit));
    }
    // The count and the prices follow the chosen level at every population, so that the buy
    // asks for the levels whose price shows.
    Recalculate(static_cast<float>(userChosenLevelToUpgrade));
    // Comes after the recalculation because it reads the chosen level, the prices and the balances
    // to set the slider, the labels and the buttons.
    UpdateUI();
}

void UpgradeWagerLimitScreen::SliderValueChange(float x) {
    if (m_populating) {
        return;
    }
    Recalculate(x);
    UpdateUI();
}

void UpgradeWagerLimitScreen::Recalculate(float x) {
    // Raised to the level after the current one first, then lowered to the tier's last.
    double chosen = x;
    // At level 12 in a tier ending at 15, a position of 10 becomes 13 and one of 17 becomes 15.
    // The cast below drops fractions, so 14.6 becomes 14.
    if (chosen < static_cast<double>(currentUpgradeLevel + 1)) {
        chosen = static_cast<double>(currentUpgradeLevel + 1);
    } else if (chosen > static_cast<double>(maxTierLevel)) {
        chosen = static_cast<double>(maxTierLevel);
    }
    userChosenLevelToUpgrade = static_cast<int>(chosen);
    if (m_maxedOut) {
        levelsToAdd = 0;
        upgradeCost = 0;
        upgradeCostPremium = 0;
        return;
    }
    if (thisWagerUpgrades == nullptr || !thisWagerUpgrades->wagerUpgrades) {
        return;
    }
    const std::vector<WagerUpgrade>& list = *thisWagerUpgrades->wagerUpgrades;
    const auto size = static_cast<std::int64_t>(list.size());
    // Turns a level into its place in the list: level 13 in a tier starting at 11 is at position
    // 2. The text then shows the stake of the chosen level rather than that of the next one.
    const std::int64_t position = userChosenLevelToUpgrade - minTierLevel;
    if (position >= 0 && position < size) {
        Write(textIncreaseTo, Text("upgrade.increase.to") + " " +
                                  Money(static_cast<std::int64_t>(list[position].limit)));
    }
    upgradeCost = 0;
    upgradeCostPremium = 0;
    // Only one of the two branches above runs, so the choice can end above the tier: at level 15
    // of 15, a position of 14 is raised to 16. This bound brings it back to 15, and the count
    // becomes 0.
    const std::int64_t last = std::min<std::int64_t>(userChosenLevelToUpgrade, maxTierLevel);
    levelsToAdd = static_cast<int>(last - currentUpgradeLevel);
    if (size < last - minTierLevel + 1) {
        return;
    }
    // Starts after the level already owned. At level 11 with 13 chosen, a tier starting at 11 and
    // costs of 100, 200 and 300, positions 1 and 2 add up to 500 for a count of 2.
    for (std::int64_t level = currentUpgradeLevel + 1; level <= last; ++level) {
        const std::int64_t at = level - minTierLevel;
        if (at >= 0 && at < size) {
            upgradeCost += list[at].cost;
            upgradeCostPremium += list[at].costPremium;
        }
    }
}

void UpgradeWagerLimitScreen::UpdateUI() {
    if (sliderUpgradeWager) {
        // Snaps the slider to the whole level that was worked out. SetValue may raise the change
        // event and lead back here, but for a level within the slider's range the values then
        // match and nothing more is set.
        if (sliderUpgradeWager->value() != static_cast<float>(userChosenLevelToUpgrade)) {
            sliderUpgradeWager->SetValue(static_cast<float>(userChosenLevelToUpgrade));
        }
        if (engine::RectTransform* handle = sliderUpgradeWager->handleRect()) {
            handle->gameObject().SetActive(sliderUpgradeWager->value() !=
                                           sliderUpgradeWager->maxValue());
        }
    }
    // Each button follows its own balance, so one can be enabled while the other is not. For a
    // maxed-out tier the prices are 0 and the buttons may be enabled, but ShowBuyButtons has
    // hidden them.
    SetInteractable(upgradeWagerLimitButtonPremium, Coins() >= upgradeCostPremium);
    SetInteractable(upgradeWagerLimitButton, Cash() >= upgradeCost);
    Write(upgradeCostText, "<sprite=0>" + Money(upgradeCost));
    Write(upgradeCostPremiumText, "<sprite=1>" + Money(upgradeCostPremium));
}

// --- Controls --------------------------------------------------------------------------------

void UpgradeWagerLimitScreen::Btn_SliderPlusOnClick() {
    if (sliderUpgradeWager && sliderUpgradeWager->value() <= sliderUpgradeWager->maxValue()) {
        // May ask for a value past the tier's last level; Recalculate holds the choice within
        // bounds.
        sliderUpgradeWager->SetValue(sliderUpgradeWager->value() + 1.0f);
    }
}

void UpgradeWagerLimitScreen::Btn_SliderMinusOnClick() {
    if (sliderUpgradeWager &&
        sliderUpgradeWager->value() >= static_cast<float>(currentUpgradeLevel)) {
        // A step below the first level that can be bought is undone by the listener: at level 12
        // with the slider on 13, the move to 12 is raised to 13 again and UpdateUI puts the slider
        // back.
        sliderUpgradeWager->SetValue(sliderUpgradeWager->value() - 1.0f);
    }
}

void UpgradeWagerLimitScreen::Btn_UpgradeWagerLimit(bool isPremium) {
    // The balances are read again at the click, as they may have changed since UpdateUI last set
    // the buttons.
    if (isPremium && Coins() < upgradeCostPremium) {
        ShowOk(Text("not.enough.gems"));
        return;
    }
    if (!isPremium && Cash() < upgradeCost) {
        ShowOk(Text("not.enough.coins"));
        return;
    }
    // Keeps a second click from sending another request while this one is under way; the next
    // UpdateUI decides again from the balances.
    SetInteractable(upgradeWagerLimitButton, false);
    SetInteractable(upgradeWagerLimitButtonPremium, false);
    Write(upgradeCostText, "Upgrading...");
    Write(upgradeCostPremiumText, "Upgrading...");
    if (loading) {
        loading->StartLoading();
    }
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    engine::Ref<UpgradeWagerLimitScreen> self(this);
    // Copied now because a change event during the request can repopulate the screen and move
    // currentUpgradeLevel, which would spoil the comparison in ShowBuyResult.
    const std::int64_t levelBefore = currentUpgradeLevel;
    profiles->UpgradeWagerLimit(
        isPremium, levelsToAdd,
        [self, levelBefore](WagerLimitUpgradeTransactionResponsePtr answer) {
            UserProfileManager* profiles = UserProfileManager::Instance();
            if (!self || profiles == nullptr) {
                return;
            }
            // The profile is read again before the result is shown, so that the buttons are judged
            // by the balances left after the buy.
            profiles->UpdateUserProfile(
                [self, answer, levelBefore](UserProfilePtr, UserInventoryPtr) {
                    if (self) {
                        self->ShowBuyResult(answer, levelBefore);
                    }
                });
        });
}

void UpgradeWagerLimitScreen::ShowBuyResult(const WagerLimitUpgradeTransactionResponsePtr& answer,
                                            std::int64_t levelBefore) {
    UserProfileManager* profiles = UserProfileManager::Instance();
    // Starting from level 12, an answer at level 14 counts as raised. An answer still at 12, a
    // null one, or one lacking its current or next level takes the refusal path.
    const bool raised = answer != nullptr && answer->Current && answer->Next &&
                        answer->Current->Level != levelBefore;
    if (!raised || profiles == nullptr) {
        // The backend kept the level: say so, and show the levels as they now stand.
        if (loading) {
            loading->FinishLoading();
        }
        ShowOk(Text("upgrade.refused"));
        ResetUI();
        if (loading) {
            loading->StartLoading();
        }
        FetchLevels();
        return;
    }
    engine::Ref<UpgradeWagerLimitScreen> self(this);
    // The tier is chosen from the answer, since a buy that reaches the end of one tier has its
    // next level in another and needs that tier's list.
    profiles->GetUpgradeInTierDetails(static_cast<int>(TierToShow(*answer->Current, answer->Next)),
                                      [self, answer](WagerUpgradesPtr upgradesInTier) {
                                          if (!self) {
                                              return;
                                          }
                                          if (self->loading) {
                                              self->loading->FinishLoading();
                                          }
                                          self->PopulateUI(answer, upgradesInTier);
                                      });
}

void UpgradeWagerLimitScreen::Btn_ShowHideUpgradePopup() {
    // The shop is offered only when both balances fall short. If either one suffices the panel
    // opens, and UpdateUI has already disabled the button that cannot be paid.
    if (Coins() < upgradeCostPremium && Cash() < upgradeCost) {
        PopupManager* popup = PopupManager::Instance();
        if (popup == nullptr) {
            return;
        }
        engine::Ref<UpgradeWagerLimitScreen> self(this);
        popup->ShowPopupYesNo(
            "Oooops!",
            "You do not have enough gems and coins. Do you want to go to shop and buy some?", "Yes",
            "No",
            [self] {
                if (self) {
                    self->OpenShop();
                }
            },
            nullptr);
        popup->isQuestion();
        return;
    }
    if (!upgradePopupCanvas) {
        engine::Log::Warning("upgradePopupCanvas is not added to script!");
        return;
    }
    // The same button closes the panel again when it is open.
    upgradePopupCanvas->SetActive(!upgradePopupCanvas->activeSelf());
}

void UpgradeWagerLimitScreen::OpenShop() {
    // Runs as a routine of this screen, so leaving the screen ends the wait and no late slide to
    // the shop follows.
    StartRoutine(SlideToShop());
}

engine::Routine UpgradeWagerLimitScreen::SlideToShop() {
    // The navigator slides nowhere while a popup is up, and the popup whose Yes asked for the
    // shop is only gone at the end of the frame.
    PopupManager* popup = PopupManager::Instance();
    if (popup != nullptr && popup->IsPopupActive()) {
        // The manager is looked up at each check instead of being kept across frames, and the wait
        // also ends if it no longer exists.
        co_await engine::WaitWhile{[] {
            PopupManager* shown = PopupManager::Instance();
            return shown != nullptr && shown->IsPopupActive();
        }};
    }
    CameraController* cam = Navigator();
    if (cam != nullptr && screenShop) {
        cam->SlideToScreen(screenShop.Get());
    }
}

}  // namespace skyvane
