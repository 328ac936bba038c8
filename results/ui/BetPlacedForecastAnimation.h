#pragma once
// The forecast label that plays once a bet was placed: after an optional delay its text shows and
// the animation's "Play" runs. Each time the object is switched off the label goes back to where
// it started, hidden.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetPlacedForecastAnimation : public engine::Component {
public:
    void Play(float delay);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine PlayAfter(float delay);

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::RectTransform> m_transform;
    engine::Vector3 m_initialPos;
};

}  // namespace skyvane
