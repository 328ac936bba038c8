#pragma once
// The claim screen: the player's resolved bets one at a time, from a copy of the notifications
// cache, always the head of that queue. The weather view sets the observed weather against the
// bet, parameter by parameter, with the odds and, for each parameter, a hit mark or a fix for
// gems; the reward view shows the stars, the reward picture, the payout and the claim button.
// After each claim the profile is read again and the next head shows, or the screen goes home.
//
// Fixes: choosing fixes previews the result with them at a price in gems. A fix is bought and
// claimed only at a price the screen showed for exactly the fixes chosen: while a preview is on
// its way the screen takes no input, and a preview that does not come undoes the choice that
// asked for it. The next button checks the player's gems first.
//
// Sections of the source: entering and the queue, showing a notification, filling the views,
// the odds, the views and the claim, fixes, the item effect, the back key and the key legend.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "core/shell/LoadingScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/INotification.h"
#include "results/NotificationsServerResponse.h"
#include "results/ResolvedBetNotification.h"
#include "results/ui/MistakeFixButton.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

struct BetServerElement;

class ClaimBetScreen : public ScreenScriptBase {
public:
    using ElementRef = engine::Ref<WeatherParameterScrollElement>;
    using OvercastElementRef = engine::Ref<OvercastParameterScrollElement>;

    // The parameters by the fix buttons' types.
    static constexpr int kTemperature = 0;
    static constexpr int kOvercast = 1;
    static constexpr int kWind = 2;
    // How much an animation plays faster when the player taps through the reveal.
    static constexpr float kSkipAnimationSpeed = 100.0f;
    // When the item's effect on the win shows after the card shows.
    static constexpr double kItemEffectDelay = 0.8;

    // Set in the scene.
    engine::Ref<engine::GameObject> weatherScreen;
    engine::Ref<engine::GameObject> rewardScreen;
    engine::Template keyCanvasTemplate;
    engine::Color failureColor;
    engine::Color mainColor;
    engine::Ref<ScreenController> homeScreen;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<LoadingScript> loadingScript;
    engine::SpritePtr cloudImage;
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> dateText;
    ElementRef temperatureParameter;
    OvercastElementRef overcastParameter;
    ElementRef windParameter;
    ElementRef temperatureYourBetParameter;
    OvercastElementRef overcastYourBetParameter;
    ElementRef windYourBetParameter;
    engine::Ref<engine::Text> oddsTemperature;
    engine::Ref<engine::Text> oddsOvercast;
    engine::Ref<engine::Text> oddsWindSpeed;
    engine::Ref<engine::Text> oddsTotal;
    engine::Ref<engine::Image> oddsTemperatureImage;
    engine::Ref<engine::Image> oddsOvercastImage;
    engine::Ref<engine::Image> oddsWindspeedImage;
    engine::SpritePtr spriteOddsRight;
    engine::SpritePtr spriteOddsWrong;
    engine::SpritePtr spriteOddsGold;
    engine::Ref<engine::Text> wagerAmountText;
    engine::Ref<engine::Text> winAmountText;
    engine::Ref<engine::Text> winAmountTextGold;
    // Each may be unset.
    engine::Ref<engine::GameObject> jackpotString;
    engine::Ref<engine::GameObject> jackpotParticles;
    engine::Ref<engine::GameObject> winFailureArea;
    engine::Ref<engine::GameObject> temperatureWinIndicator;
    engine::Ref<engine::GameObject> overcastWinIndicator;
    engine::Ref<engine::GameObject> windWinIndicator;
    engine::Ref<MistakeFixButton> temperatureFixButton;
    engine::Ref<MistakeFixButton> overcastFixButton;
    engine::Ref<MistakeFixButton> windFixButton;
    engine::Ref<engine::GameObject> normalNextButton;
    engine::Ref<engine::GameObject> premiumNextButton;
    engine::Ref<engine::Text> premiumCostText;
    engine::Ref<engine::Image> rewardImage;
    // The reward pictures from three hits down to none.
    std::vector<engine::SpritePtr> rewardImagesToSet;
    std::vector<engine::Ref<engine::GameObject>> stars;
    // An object with an image: the item played on the bet.
    engine::Ref<engine::GameObject> activeItemImage;
    double timeToWaitBeforeShowingItemEffect = 4.7;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    // --- Controls ------------------------------------------------------------------------------
    void Btn_ShowRewardScreen();
    void Btn_ClaimClick();
    void Btn_ChangeKeyCanvasVisibility();
    void Btn_FinishAnimationImmediately();
    // 0 temperature, 1 sky condition, 2 wind; any other type chooses nothing.
    void Btn_SimulateMistakesFix(int type);

    // --- Steps of the reveal animation ---------------------------------------------------------
    void ShowCardUI();
    engine::Routine FillDataWithAfterItem();

    // --- What the screen shows, for the scene and tests ----------------------------------------
    const std::optional<ResolvedBetNotification>& ActualBetNotification() const {
        return actualBetNotification;
    }
    // What the views show: the head as it came, or the preview of the fixes chosen.
    const std::optional<ResolvedBetNotification>& ShownBetNotification() const {
        return shownBetNotification;
    }
    std::size_t QueueLength() const { return m_notifications.size(); }
    bool IsBetWon() const { return isBetWon; }
    bool IsFixChosen(int type) const;
    bool AnyFixChosen() const;
    std::int32_t CostPremium() const { return costPremium; }
    // The number of mistakes each chosen fix would fix, by parameter type.
    std::array<std::int32_t, 3> FixCounts() const;

    // The cash text of an amount: "<sprite=0>" and its digits grouped by threes with ",".
    static std::string CashText(std::int64_t amount);

protected:
    void Awake() override;
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    using NotificationList = std::vector<std::shared_ptr<INotification>>;
    // Whether each parameter was hit, by the fix buttons' types.
    using Hits = std::array<bool, 3>;

    // Fetches the lists and takes the bet notifications as the queue.
    void FetchQueue();
    void TakeQueue(const std::optional<NotificationList>& notifications);
    void ShowNotifications();
    void ClearUI();
    engine::Routine CreateNotificationUI(std::shared_ptr<INotification> n);
    void ShowStation(std::int32_t locationID);
    void FillViewWithData(const ResolvedBetNotification& betNotification, bool isFake);
    void ShowOdds(const std::optional<BetServerElement>& details, const Hits& hits,
                  int oddsMultiplier);
    engine::Routine SetWinAmount(double delay, std::int64_t win);
    bool ItemChangesTheWin() const;
    void SwitchViews();
    void ClaimHead();
    void OnClaimed(ClaimNotificationServerResponse::ErrorCode error);
    void ShowOops(const std::string& message);
    void SetInteractable(bool interactable);
    void StartLoading();
    void FinishLoading();
    // Fixes.
    void ShowFixChoices();
    // Asks the price of the fixes now chosen; the flipped type is the choice that asked.
    void PreviewChosenFixes(int flipped);
    void OnPreview(int request, int flipped,
                   const std::optional<SimulatedBetNotification>& preview);
    // Turns the fix of the type on or off, as its button shows.
    void FlipFix(int type);
    void ShowResultWithoutFixes();
    void ShowFixOops(const std::string& message);
    void CheckGemsThenSwitchViews();
    void BuyFixesThenClaim();
    // Whether a reply still belongs to the head it was asked for.
    bool IsStillShown(const std::optional<std::string>& notificationID) const;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> anim;
    NotificationList m_notifications;
    std::optional<ResolvedBetNotification> actualBetNotification;
    std::optional<ResolvedBetNotification> shownBetNotification;
    bool isBetWon = false;
    std::optional<std::string> itemName;
    double actualTimeToWaitBeforeShowingItemEffect = 4.7;
    engine::Ref<engine::GameObject> keyCanvas;
    bool fixSimulationTemp = false;
    bool fixSimulationOvercast = false;
    bool fixSimulationWind = false;
    std::int32_t costPremium = 0;
    // Counts the previews asked for, so that only the answer to the last one is used.
    int m_previewRequest = 0;
};

}  // namespace skyvane
