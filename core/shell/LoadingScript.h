#pragma once
// A busy indicator that several requests of one screen share: each request counts itself in
// before it starts and out when it ends, and the indicator shows while any is counted.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class LoadingScript : public engine::Component {
public:
    // Set in the scene; its bool parameter "isLoading" shows the indicator.
    engine::Ref<engine::Animator> LoadingAnimator;
    std::int32_t loadings = 0;

    void StartLoading();
    // Hides the indicator once the last loading counted in is over; never counts below 0.
    void FinishLoading();
};

}  // namespace skyvane
