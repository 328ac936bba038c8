/*
 * Checks the form in two passes over the same backgrounds. The first marks each field by whether
 * it is filled; the second goes through the rules and can only turn a mark to invalid. It
 * therefore has to come second, or the first would paint over its marks.
 */
#include "account/ui/RegistrationForm.h"

#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

// Accepts null, so unset fields need no check by the callers and a rule can leave its second field
// out.
void RegistrationForm::MarkValid(engine::InputField* field, bool flag) const {
    if (field == nullptr) {
        return;
    }
    if (engine::Image* background = field->image()) {
        background->SetSprite(flag ? validBackground : invalidBackground);
    }
}

void RegistrationForm::Clear() {
    for (engine::InputField* field :
         {nameInputField.Get(), surnameInputField.Get(), emailInputField.Get(),
          emailRepeatInputField.Get(), passwordInputField.Get(), passwordRepeatInputField.Get()}) {
        if (field != nullptr) {
            field->SetText("");
        }
        // Valid here means only unmarked: the emptied form would still fail the check.
        MarkValid(field, true);
    }
}

bool RegistrationForm::CheckFormValidity() {
    const struct {
        engine::InputField* field;
        const char* emptyLog;
    } fields[] = {
        {nameInputField.Get(), "Error: Name field is empty"},
        {surnameInputField.Get(), "Error: Surname field is empty"},
        {emailInputField.Get(), "Error: Email field is empty"},
        {emailRepeatInputField.Get(), "Error: Email repeat field is empty"},
        {passwordInputField.Get(), "Error: Password field is empty"},
        {passwordRepeatInputField.Get(), "Error: Password repeat field is empty"},
    };
    // The loop does not stop at an empty field, so each one is logged and marked.
    bool allFilled = true;
    for (const auto& [field, emptyLog] : fields) {
        const bool filled = field != nullptr && !field->text().empty();
        if (!filled) {
            Log::Info(emptyLog);
            allFilled = false;
        }
        MarkValid(field, filled);
    }
    // An unset field reads as empty text, and so fails like one left blank.
    auto text = [](const engine::Ref<engine::InputField>& field) {
        return field ? field->text() : std::string();
    };
    const std::string email = text(emailInputField);
    const std::string password = text(passwordInputField);
    // In this order; the first that fails is logged, marks its fields and decides.
    const struct {
        bool holds;
        const char* failure;
        engine::InputField* marked;
        engine::InputField* alsoMarked;
    } rules[] = {
        {ValidateEmail(email), "Error: Email address provided is not valid", emailInputField.Get(),
         emailRepeatInputField.Get()},
        {email == text(emailRepeatInputField), "Error: Email addresses provided are not the same",
         emailRepeatInputField.Get(), nullptr},
        {ValidatePassword(password), "Error: Password provided is not valid",
         passwordInputField.Get(), passwordRepeatInputField.Get()},
        {password == text(passwordRepeatInputField), "Error: Passwords provided are not the same",
         passwordRepeatInputField.Get(), nullptr},
    };
    for (const auto& rule : rules) {
        if (!rule.holds) {
            Log::Info(rule.failure);
            MarkValid(rule.marked, false);
            MarkValid(rule.alsoMarked, false);
            return false;
        }
    }
    // Once all rules hold, only an empty name or surname can make this false, as an empty e-mail
    // or password has already failed a rule.
    return allFilled;
}

}  // namespace skyvane
