/*
 * Calls must come in pairs: the shared count, not the latest call, decides when the animator's
 * flag drops back to false.
 */
#include "core/shell/LoadingScript.h"

namespace skyvane {

namespace {
constexpr const char* kIsLoading = "isLoading";
}

void LoadingScript::StartLoading() {
    ++loadings;
    if (LoadingAnimator) {
        LoadingAnimator->SetBool(kIsLoading, true);
    }
}

void LoadingScript::FinishLoading() {
    if (loadings >= 1) {
        --loadings;
    }
    if (loadings <= 0 && LoadingAnimator) {
        LoadingAnimator->SetBool(kIsLoading, false);
    }
}

}  // namespace skyvane
