#pragma once
// The popup's own component: the texts, buttons, pictures and wait indicators of one popup, and
// the handlers its buttons are bound to. Every popup is a fresh copy of the popup template, so a
// popup starts as the template has it: the OK button shown, Yes and No hidden, and the spinner,
// progress bar, percentage label, glows and celebrity picture hidden.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class PopupScreen : public engine::Component {
public:
    using Action = std::function<void()>;

    // Set in the template.
    engine::Ref<engine::Text> textMessage;  // rich text: colour, size and sprite tags
    engine::Ref<engine::Text> textTitle;
    // The buttons' labels are the texts of their first children.
    engine::Ref<engine::GameObject> buttonOk;
    engine::Ref<engine::GameObject> buttonNo;
    engine::Ref<engine::GameObject> buttonYes;
    engine::Ref<engine::Image> backgroundImg;
    engine::Ref<engine::GameObject> mainImage;  // optional
    engine::Ref<engine::GameObject> smallImage;
    engine::Ref<engine::GameObject> celebrityImage;
    engine::Ref<engine::GameObject> glows;
    engine::Ref<engine::Image> glow1Img;
    engine::Ref<engine::Image> glow2Img;
    engine::Ref<engine::GameObject> loadingIndicator;  // the spinner
    // The progress bar, scaled along x from 0 to 1.
    engine::Ref<engine::GameObject> loadingIndicatorVertical;
    engine::Ref<engine::Text> textPercentage;
    engine::SpritePtr spriteAbout;
    engine::SpritePtr spriteQuestion;
    engine::SpritePtr spriteError;

    // Run by the buttons; a loading popup has none.
    Action actionOk;
    Action actionYes;
    Action actionNo;

    // Shows the celebrity picture, with the current celebrity's splash picture when there is one.
    void ShowCelebrityImage();

    // Each plays its click sound, runs its callback and then destroys this popup, so a callback
    // that opens the next popup leaves that one up.
    void Btn_Ok_OnClick();
    void Btn_Yes_OnClick();
    void Btn_No_OnClick();

private:
    void Press(const Action& action);
};

// The label of a popup button: the text of its first child, or null.
engine::Text* PopupButtonLabel(const engine::GameObject& button);

}  // namespace skyvane
