// The registration form: the e-mail and password rules, and what a check logs and marks on
// each field's background.
#include "account/ui/RegistrationForm.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {

using engine::LogLevel;
using skyvane::Form;
using skyvane::RegistrationForm;

// The e-mail rule asks for both characters and nothing about their order or what surrounds them,
// so ".@" passes while "a.b" fails for want of an "@". The password pair shows why bytes cannot be
// counted: the accepted one has eighteen, more than the seventeen characters that are refused.
TEST(Form, AnEmailNeedsAnAtAndADotAnywhereAndAPasswordCountsCharacters) {
    EXPECT_TRUE(Form::ValidateEmail(".@"));
    EXPECT_FALSE(Form::ValidateEmail("a.b"));
    // Characters, not bytes: nine Polish letters are eighteen bytes, seventeen are too many.
    EXPECT_TRUE(Form::ValidatePassword("ąęśćżźńłó"));
    EXPECT_FALSE(Form::ValidatePassword("ąęśćżźńłóąęśćżźńł"));
}

// Builds a form with six real input fields. One order holds throughout: name, surname, e-mail, its
// repeat, password, its repeat. Texts are filled in and marks are read back in that order, so the
// third letter of a mark string is the e-mail field.
class RegistrationFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = &engine::GameObject::Create("Registration").AddComponent<RegistrationForm>();
        // Two separate sprites, because a mark is recognised by comparing pointers. With one
        // shared or none set, valid and invalid would look the same.
        form->validBackground = std::make_shared<engine::Sprite>();
        form->invalidBackground = std::make_shared<engine::Sprite>();
        engine::Ref<engine::InputField>* slots[] = {
            &form->nameInputField,     &form->surnameInputField,
            &form->emailInputField,    &form->emailRepeatInputField,
            &form->passwordInputField, &form->passwordRepeatInputField,
        };
        for (std::size_t i = 0; i < fields.size(); ++i) {
            engine::GameObject& object = engine::GameObject::Create("Field " + std::to_string(i));
            // The form shows its verdict on the field's background, which the tests read through
            // image(), so each field's object needs an Image.
            object.AddComponent<engine::Image>();
            fields[i] = &object.AddComponent<engine::InputField>();
            *slots[i] = fields[i];
        }
    }
    void Fill(const std::array<const char*, 6>& texts) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i]->SetText(texts[i]);
        }
    }
    // "v" for each field marked valid, "x" for each marked invalid.
    std::string Marks() const {
        std::string marks;
        for (engine::InputField* field : fields) {
            // A field that has not been marked at all also gives "x", since its sprite is not the
            // valid one.
            marks += field->image()->sprite() == form->validBackground ? "v" : "x";
        }
        return marks;
    }

    engine::Engine engine;
    // These are plain pointers to components of objects created in SetUp; the fixture does not
    // delete them.
    RegistrationForm* form = nullptr;
    std::array<engine::InputField*, 6> fields{};
};

// A value that breaks its own rule marks both the field and its repeat, as "ada-at-sky" gives
// "vvxxvv". A mere difference marks the repeat alone, as "secret13" gives "vvvvvx". Empty fields
// are each logged, and after them one further fault at most: the row with five empty fields adds
// the e-mail fault but not the password's.
TEST_F(RegistrationFormTest, ACheckLogsTheFirstFaultAndMarksEveryField) {
    struct Case {
        std::array<const char*, 6> texts;
        bool valid;
        std::string marks;
        std::vector<std::string> logs;
    };
    const Case cases[] = {
        {{"Ada", "Lind", "ada@sky.pl", "ada@sky.pl", "secret12", "secret12"}, true, "vvvvvv", {}},
        {{"", "Lind", "ada@sky.pl", "ada@sky.pl", "secret12", "secret12"},
         false,
         "xvvvvv",
         {"Error: Name field is empty"}},
        {{"Ada", "", "", "", "", ""},
         false,
         "vxxxxx",
         {"Error: Surname field is empty", "Error: Email field is empty",
          "Error: Email repeat field is empty", "Error: Password field is empty",
          "Error: Password repeat field is empty", "Error: Email address provided is not valid"}},
        {{"Ada", "Lind", "ada-at-sky", "ada-at-sky", "secret12", "secret12"},
         false,
         "vvxxvv",
         {"Error: Email address provided is not valid"}},
        {{"Ada", "Lind", "ada@sky.pl", "ada@sky.it", "secret12", "secret12"},
         false,
         "vvvxvv",
         {"Error: Email addresses provided are not the same"}},
        {{"Ada", "Lind", "ada@sky.pl", "ada@sky.pl", "short", "short"},
         false,
         "vvvvxx",
         {"Error: Password provided is not valid"}},
        {{"Ada", "Lind", "ada@sky.pl", "ada@sky.pl", "secret12", "secret13"},
         false,
         "vvvvvx",
         {"Error: Passwords provided are not the same"}},
    };
    for (const Case& c : cases) {
        Fill(c.texts);
        // A new capture for each case keeps the lines of one check out of the next.
        engine::LogCapture log;
        EXPECT_EQ(form->IsValid(), c.valid) << c.marks;
        EXPECT_EQ(Marks(), c.marks);
        std::vector<std::string> logged;
        for (const engine::LogLine& line : log.Lines()) {
            // The texts begin with "Error:" but are logged as information, so a filter on the
            // error level would not find them.
            EXPECT_EQ(line.level, LogLevel::Info) << line.text;
            logged.push_back(line.text);
        }
        // Whole lists are compared, so the order of the lines matters and an extra line fails as a
        // missing one does.
        EXPECT_EQ(logged, c.logs) << c.marks;
    }
}

TEST_F(RegistrationFormTest, ClearingEmptiesEveryFieldAndMarksItValid) {
    Fill({"Ada", "", "bad", "bad", "x", "y"});
    engine::Log::SetEnabled(false);
    form->CheckFormValidity();
    engine::Log::SetEnabled(true);
    // Clearing proves something only if a field was marked invalid before. Here the surname is
    // empty and "bad" has no "@", so the check leaves several marked.
    ASSERT_NE(Marks(), "vvvvvv");
    form->Clear();
    // Empty fields fail a check, yet after clearing they are marked valid: the form looks
    // untouched and does not greet the player with faults.
    EXPECT_EQ(Marks(), "vvvvvv");
    for (engine::InputField* field : fields) {
        EXPECT_EQ(field->text(), "");
    }
}

}  // namespace
