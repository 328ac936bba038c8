#pragma once
// The translatable components placed beside the labels of the scenes. Each fills its label from
// stringKey when it is enabled, in the letter case its options ask for; the first option that is
// set wins. An empty look-up leaves the text the label was authored with.
//   TranslatableText        a plain label
//   TranslatableRichText    a rich-text label placed in the world; keeps its authored text while
//                           the language it was made for is the chosen one
//   TranslatableRichTextUI  a rich-text label of the interface; also takes the language's font
#include "core/localization/TextTranslatable.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace skyvane {

// The label beside a translatable component, looked up on first use.
class TranslatableLabel : public TextTranslatable {
protected:
    engine::Text* Label();
    // Puts the text into the label unless it is empty.
    void ShowText(const std::string& text);
    // The label takes the chosen language's font (none before the first load).
    void ApplyLanguageFont();

    // The letter-case options of a component; the first that is set wins.
    struct LetterCaseOptions {
        bool upper = false;
        bool lower = false;
        bool firstUpper = false;      // the first letter upper-cased, the rest kept
        bool onlyFirstUpper = false;  // the first letter upper-cased, the rest lower-cased
    };
    static std::string Cased(const std::string& text, LetterCaseOptions options);

private:
    engine::Ref<engine::Text> m_label;
};

class TranslatableText : public TranslatableLabel {
public:
    bool setUppercase = false;
    bool setLowercase = false;
    bool firstLetterUppercase = false;

    void UpdateText() override;

protected:
    void OnEnable() override;
};

class TranslatableRichText : public TranslatableLabel {
public:
    bool setUppercase = false;
    bool setLowercase = false;

    void UpdateText() override;

protected:
    void OnEnable() override;
};

class TranslatableRichTextUI : public TranslatableLabel {
public:
    bool setUppercase = false;
    bool setLowercase = false;
    bool firstLetterUppercase = false;
    bool onlyFirstLetterUppercase = false;

    void UpdateText() override;

protected:
    void OnEnable() override;
};

}  // namespace skyvane
