#pragma once
// A registration form of name, surname, e-mail and password, each of the last two asked twice.
// It checks what was entered, logs what is wrong and marks each field by its background. No
// login of the game uses it; it serves the scenes that show one.
#include "account/ui/Form.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/InputField.h"

namespace skyvane {

class RegistrationForm : public Form {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::InputField> surnameInputField;
    engine::Ref<engine::InputField> emailInputField;
    engine::Ref<engine::InputField> emailRepeatInputField;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::InputField> passwordRepeatInputField;
    engine::SpritePtr validBackground;
    engine::SpritePtr invalidBackground;

    // Gives the field's background the valid or the invalid picture.
    void MarkValid(engine::InputField* field, bool flag) const;
    // Empties the six fields and marks each valid.
    void Clear();
    bool IsValid() { return CheckFormValidity(); }
    // Marks every field and logs the first thing that is wrong: true when all six are filled and
    // the e-mail and the password are valid and repeated alike.
    bool CheckFormValidity();
};

}  // namespace skyvane
