/*
 * Folds and unfolds one question by setting the preferred height of the item itself; the answer
 * object is never switched off. Awake looks up the layout pieces the height is computed from, so a
 * toggle has no visible effect before it has run.
 */
#include "screens/ui/general/AboutItemScript.h"

#include <string>

#include "core/AuxiliaryMethods.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

std::string Number(float value) {
    // The log shows the height as the game's numbers read: a whole value without decimals.
    std::string text = std::to_string(value);
    // Six decimals come in, so 110 arrives as "110.000000", is cut to "110." here and loses the
    // point below. The point stops the search, which keeps the zeros of the whole part.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void AboutItemScript::Awake() {
    m_layoutElement = GetComponent<engine::LayoutElement>();
    if (questionText) {
        m_questionLayout = questionText->gameObject().GetComponent<engine::LayoutElement>();
    }
    if (answerText) {
        m_answerTransform = &engine::GetRectTransform(answerText->gameObject());
    }
}

void AboutItemScript::ToggleQuestionVisibility() {
    m_isQuestionVisible = !m_isQuestionVisible;
    SetQuestionVisibility(m_isQuestionVisible);
}

void AboutItemScript::SetQuestionVisibility(bool isVisible) {
    float height = m_questionLayout ? m_questionLayout->preferredHeight() : 0.0f;
    if (isVisible && m_answerTransform) {
        height += m_answerTransform->rect().height + kAnswerGap;
    }
    engine::Log::Info(
        "Setting question visibility to: " + std::string(isVisible ? "True" : "False") +
        ", new preferred height: " + Number(height));
    if (m_layoutElement) {
        m_layoutElement->SetPreferredHeight(height);
    }
}

}  // namespace skyvane
