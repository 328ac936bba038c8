#pragma once
// The player's balances on top of the game's screens: cash and gems, re-shown on every profile
// change. Changes after the first shown value animate and sound; the counters hide on the
// screens where they would be in the way, as each screen says of itself (settings, about,
// rating, key legend, daily bonus, celebrity claim).
#include <cstdint>
#include <limits>

#include "account/UserProfileDataObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace skyvane {

class CameraController;

class CashController : public engine::Component {
public:
    enum class CashControllerState { Active = 0, Inactive = 1 };

    // Set in the scene; the gem text may be unset.
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::Text> textFieldGems;

    void SetCash(std::int64_t amount);
    void SetGems(std::int64_t amount);
    void HandleUserProfileChange(const UserProfilePtr& userProfile);

    std::int64_t CashAmount() const { return cash; }
    std::int64_t CoinsAmount() const { return coins; }
    CashControllerState cashControllerState() const { return inactiveScreenState; }
    // Shows the counters exactly when Active.
    void SetCashControllerState(CashControllerState state);
    static CashControllerState GetCashControllerStateForCurrentScreen(CameraController* cam);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetCashAmount(std::int64_t value);
    void SetCoinsAmount(std::int64_t value);
    void FireTrigger(const char* trigger);
    void ShowCanvasGroup();

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<CameraController> m_cam;
    bool isFirstUpdate = true;
    bool isFirstUpdateGem = true;
    std::int64_t cash = std::numeric_limits<std::int64_t>::min();
    std::int64_t coins = std::numeric_limits<std::int64_t>::min();
    CashControllerState inactiveScreenState = CashControllerState::Active;
    bool firstCashAmountUpdate = true;
    bool firstCoinsAmountUpdate = true;
    engine::Subscription m_screenChangeSubscription;
    engine::Subscription m_profileSubscription;
};

}  // namespace skyvane
