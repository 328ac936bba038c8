/*
 * Update eases the scale each frame and relies on Start having found the transform and stored the
 * squared span that decides when to turn.
 */
#include "screens/widgets/UIScaleAnimation.h"

#include "engine/math/Mathf.h"

namespace skyvane {

void UIScaleAnimation::Start() {
    trans = engine::FindRectTransform(gameObject());
    distanceBetweenMinAndMaxScale = (scaleMax - scaleMin).sqrMagnitude();
}

void UIScaleAnimation::Update() {
    if (!trans) {
        return;
    }
    engine::Vector3 target = expanding ? scaleMax : scaleMin;
    engine::Vector3 scale = engine::Vector3::SmoothDamp(trans->localScale(), target, currSpeed,
                                                        animationTime, engine::Mathf::Infinity);
    trans->SetLocalScale(scale);
    // Both sides are squared lengths: 0.8 to 1.2 on three axes gives 0.48, so it turns below
    // 0.048.
    if ((scale - target).sqrMagnitude() < distanceBetweenMinAndMaxScale / 10.0f) {
        expanding = !expanding;
    }
}

}  // namespace skyvane
