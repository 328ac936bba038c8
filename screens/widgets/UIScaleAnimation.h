#pragma once
// Makes a widget breathe: its scale is smoothed towards scaleMax, then back towards scaleMin,
// turning once it is within a tenth of the squared distance between the two.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

class UIScaleAnimation : public engine::Component {
public:
    // Set in the scene.
    engine::Vector3 scaleMin{0.8f, 0.8f, 0.8f};
    engine::Vector3 scaleMax{1.2f, 1.2f, 1.2f};
    // Smoothing time in seconds.
    float animationTime = 1.0f;
    engine::Vector3 currSpeed;
    bool expanding = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> trans;
    float distanceBetweenMinAndMaxScale = 0.0f;
};

}  // namespace skyvane
