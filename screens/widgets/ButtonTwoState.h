#pragma once
// A toggle button that swaps its picture: each click flips it between pressed and not pressed.
// The not-pressed picture is whatever the image shows at the first frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"

namespace skyvane {

class ButtonTwoState : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> imageTarget;
    engine::SpritePtr pressedSprite;
    engine::SpritePtr notPressedSprite;

    bool IsPressed() const { return isPressed; }
    // Bound to the button.
    void OnClick();

protected:
    void Start() override;

private:
    bool isPressed = false;
};

}  // namespace skyvane
