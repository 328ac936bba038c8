#pragma once
// A menu's cash label with a "$" sign; every change of the balance shakes its icon and sounds.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace skyvane {

class MenuCashController : public engine::Component {
public:
    // Set in the scene; the animator and the sound may be unset.
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::Animator> iconAnimator;
    // The sound plays only while its own object is active and the source enabled.
    engine::Ref<engine::AudioSourceComponent> cashReceivedAudio;

    std::int64_t CashAmount() const { return cash; }
    void SetCashAmount(std::int64_t value);
    void SetCash(std::int64_t amount) { SetCashAmount(amount); }
    // Shows or hides every direct child of the label.
    void SetActive(bool flag);

protected:
    void Start() override;

private:
    std::int64_t cash = 0;
    engine::Subscription m_profileSubscription;
};

}  // namespace skyvane
