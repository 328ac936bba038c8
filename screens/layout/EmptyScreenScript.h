#pragma once
// The logic of a screen that only shows a background: the picture is fitted to cover the camera
// view when the screen wakes, and entering or leaving it, or the back key, does nothing.
#include <any>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class EmptyScreenScript : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<engine::Image> backgroundImage;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}
    bool IsBackKeyBlocked() const override { return true; }

protected:
    void Awake() override;
};

}  // namespace skyvane
