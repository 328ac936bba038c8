#pragma once
// One element of the navbar: the current one widens and shows its icon and label, the others
// narrow to their icon's place.
#include "engine/animation/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "screens/navigation/NavbarScreen.h"

namespace skyvane {

class NavbarElement : public engine::Component {
public:
    static constexpr float kActiveWidth = 250.0f;
    static constexpr float kInactiveWidth = 150.0f;

    // Set in the scene.
    NavbarScreen screenName = NavbarScreen::None;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> activeContents;
    engine::Ref<engine::GameObject> inactiveContents;
    float tweenSpeed = 0.2f;

    void SetActive(bool active);

protected:
    void Awake() override;

private:
    void ScaleTo(const engine::Ref<engine::GameObject>& object, float scale);

    engine::Ref<engine::LayoutElement> m_layout;
};

}  // namespace skyvane
