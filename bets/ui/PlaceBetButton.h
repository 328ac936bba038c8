#pragma once
// One bet button of the place-bet screen, with three looks: active, inactive, and not enough
// cash. The screen keeps one per currency and sets them all alike.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace skyvane {

class PlaceBetButton : public engine::Component {
public:
    enum class ButtonState : std::int32_t { Active = 0, Inactive = 1, NotEnoughCash = 2 };

    // Set in the scene: one shown per state.
    engine::Ref<engine::GameObject> buttonActiveContent;
    engine::Ref<engine::GameObject> buttonInactiveContent;
    engine::Ref<engine::GameObject> buttonNotEnoughCashContent;

    // Shows the state; nothing while the button is not in the scene's view.
    void IsActive(ButtonState state);
    // The state last shown, Inactive before any.
    ButtonState State() const { return m_state; }
    engine::Button* button() const { return m_button.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> m_button;
    ButtonState m_state = ButtonState::Inactive;
};

}  // namespace skyvane
