#pragma once
// The terms-of-service toggle of the login screen: the buttons it guards work only with the
// terms accepted.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace skyvane {

class TOSToggle : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> btnToggle;
    engine::Ref<engine::Button> btnLink;
    std::vector<engine::Ref<engine::Button>> btnsToToggle;
    engine::Ref<engine::GameObject> toggleOnGO;
    engine::Ref<engine::GameObject> toggleOffGO;
    bool isTosAccepted = true;

    void UpdateUI();
    void MakeButtonsInteractible();
    void Btn_Toggle_OnClick();

protected:
    void Start() override { UpdateUI(); }
};

}  // namespace skyvane
