#pragma once
// One question of the about page. Its answer is shown by growing the item's preferred height by
// the answer's height; the layout around the item clips what does not fit.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace skyvane {

class AboutItemScript : public engine::Component {
public:
    // The gap between the question and the unfolded answer.
    static constexpr float kAnswerGap = 10.0f;

    // Set in the scene.
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::Button> toggleQuestionBtn;

    void ToggleQuestionVisibility();
    void SetQuestionVisibility(bool isVisible);
    bool IsQuestionVisible() const { return m_isQuestionVisible; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_answerTransform;
    engine::Ref<engine::LayoutElement> m_questionLayout;
    engine::Ref<engine::LayoutElement> m_layoutElement;
    bool m_isQuestionVisible = false;
};

}  // namespace skyvane
