#pragma once
// The quiz overlay: the question, three answer buttons in a random order and a countdown. The
// player answers once; the overlay then shows whether the answer was right (the right answer's
// button lit, a wrong choice marked), the explanation and the cash won, and its claim button
// closes it and re-reads the profile. Without an answer in time it says so and closes itself.
// While it is open the slider screens of the current floor are faded out; closing fades them
// back in and plays the fade-out, whose end removes the overlay (OnDespawn).
//
// An answer that cannot be sent, or that the backend refuses or answers without a verdict, is not
// shown as one: the overlay says so and closes as on a time-out, so the quiz stays available for
// the next offer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engagement/quiz/QuizRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace skyvane {

class QuizOverlayScript : public engine::Component {
public:
    using Despawn = engine::Event<>;

    // How long the time-out and failure texts stay before the overlay closes, in seconds.
    static constexpr double kTimeOutSeconds = 2.0;
    // The verdict's colour for a right answer.
    static constexpr engine::Color kRightAnswerColor{0.5607f, 0.78823f, 0.27451f, 0.0f};

    // Set in the scene.
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> explenationText;
    engine::Ref<engine::Text> claimBtnText;
    engine::Ref<engine::Text> cashWonText;
    engine::Color timerTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Button> answer1Btn;
    engine::Ref<engine::Button> answer2Btn;
    engine::Ref<engine::Button> answer3Btn;
    engine::Ref<engine::Button> claimBtn;
    engine::SpritePtr rightAnswerBtnSprite;
    engine::SpritePtr wrongAnswerBtnSprite;
    engine::SpritePtr neutralAnswerBtnSprite;
    std::int32_t timeSecondsToAnswerQuiz = 20;

    // Raised when the overlay removes itself.
    Despawn OnDespawn;

    void Setup(const QuizzData& data);
    void Btn_Answer_OnClick(std::int32_t answerIndex);
    void QuizzCompleted(const CompleteQuizzResponse* response);
    void CloseQuizz();
    void DespawnQuiz();
    void HideSliderScreens(bool hide);
    void ClearUI();
    void SetLoadingIndicator(bool isActive);

    // The answer buttons in their shuffled places: place i shows answer i.
    const std::array<engine::Ref<engine::Button>, 3>& Buttons() const { return m_buttons; }
    std::int32_t SecondsLeft() const { return m_timer; }
    bool IsOpened() const { return m_isOpened; }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Routine TimerTick();
    // Shows the text, takes the answers away, and closes after kTimeOutSeconds.
    engine::Routine CloseAfter(std::string text);
    void Answer(std::int32_t index);
    void ClaimAndClose(bool answeredRight);
    void SetTimerText(std::string text);

    engine::Ref<engine::Animator> m_anim;
    std::optional<QuizzData> quizzData;
    std::int32_t m_timer = 0;
    engine::DateTime m_quizzOpenedTime;
    engine::RoutineHandle m_timerTickRoutine;
    std::int32_t m_playerAnswerIndex = -1;
    std::array<engine::Ref<engine::Button>, 3> m_buttons;
    bool m_hasAnswered = false;
    bool m_isSetup = false;
    bool m_isOpened = false;
};

}  // namespace skyvane
