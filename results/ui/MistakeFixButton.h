#pragma once
// The fix offered for a missed parameter on the claim screen, and the scene's marker of a
// parameter's mistakes. A fix button shows its offer with a label, or, once chosen, the cancel
// picture without one.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class MistakeFixButton : public engine::Component {
public:
    enum class FixButtonState { FixButtonNormal = 0, FixButtonCancel = 1 };

    // Set in the scene.
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> buttonTextObject;
    engine::SpritePtr normalButtonSprite;
    engine::SpritePtr cancelButtonSprite;
    // The image of buttonObject, taken when the button starts.
    engine::Ref<engine::Image> buttonImage;

    // Nothing before the button has started and taken its image.
    void SetButtonState(FixButtonState state);
    void SetActive(bool active);

protected:
    void Start() override;
};

class WeatherParameterMistake : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> correctGO;
    engine::Ref<engine::GameObject> incorrectGO;
    engine::Ref<engine::Text> mistakesNumberText;
    std::int32_t MistakesValue = 0;

    bool HasMistakes() const { return MistakesValue != 0; }
    void Setup(std::int32_t mistakesValue);
};

}  // namespace skyvane
