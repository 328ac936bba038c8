#pragma once
// The terms-of-service toggle of the login screen: the buttons it guards work only with the
// terms accepted.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace skyvane {

class TOSToggle : public engine::Component {
public:
    // The product's web site, whose "/terms.html" is the terms page; a setting.
    static std::string websiteHost;

    // Set in the scene.
    engine::Ref<engine::Button> btnToggle;
    engine::Ref<engine::Button> btnLink;
    std::vector<engine::Ref<engine::Button>> btnsToToggle;
    engine::Ref<engine::GameObject> toggleOnGO;
    engine::Ref<engine::GameObject> toggleOffGO;
    bool isTosAccepted = true;
    // Whether a guarded button may be used at all, the terms aside; none lets every one. The
    // login screen withholds the providers the backend has not offered, so that accepting the
    // terms never enables them.
    std::function<bool(const engine::Button&)> isButtonAvailable;

    void UpdateUI();
    void MakeButtonsInteractible();
    void Btn_Toggle_OnClick();
    // Opens the terms page in the system browser.
    void Btn_Link_OnClick();

protected:
    void Start() override { UpdateUI(); }
};

}  // namespace skyvane
