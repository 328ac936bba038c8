#pragma once
// The marker of a picker's predicted area: each time it shows it drops in after a short delay
// (the trigger "DropIn"), each time it hides it is reset (the trigger "Reset"), and its picker
// fades it out once it is filled (the flag "FadeOutReady").
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace skyvane {

class RollerPredictedAreaScript : public engine::Component {
public:
    // Set in the scene.
    float dropInStartDelaySeconds = 0.0f;

    void Reset();
    void FadeOut();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DropInAfterDelay();

    engine::Ref<engine::Animator> m_anim;
};

}  // namespace skyvane
