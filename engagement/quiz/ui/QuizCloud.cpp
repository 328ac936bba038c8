/*
 * Raises the tap before destroying the root, so listeners run while the cloud still exists.
 */
#include "engagement/quiz/ui/QuizCloud.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void QuizCloud::CloudClick() {
    OnTap.Raise();
    DestroyCloud();
}

void QuizCloud::DestroyCloud() {
    if (engine::GameObject* root = gameObject().parent()) {
        engine::Destroy(root);
    }
}

}  // namespace skyvane
