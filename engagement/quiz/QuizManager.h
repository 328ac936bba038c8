#pragma once
// The timed quizzes of the "Managers" scene: keeps the latest next-quiz reply, reads it once a
// profile exists, again on every change of application focus and after every answer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engagement/quiz/QuizRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace skyvane {

class QuizManager : public engine::Component {
public:
    using NextQuizChange = engine::Event<const NextQuizResponse*>;
    using QuizAnswered = engine::Event<const CompleteQuizzResponse*>;
    using NextQuizCallback = std::function<void(const NextQuizResponse* quizData)>;
    using AnswerCallback = std::function<void(const CompleteQuizzResponse* answer)>;

    // The backend host followed by "/skyvane/quiz", set when a manager wakes.
    static std::string QuizConn;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static QuizManager* Instance();

    // The latest next-quiz result; null before the first, after an unreadable body and after
    // a reply without "nextQuizz".
    const NextQuizResponse* NextQuiz() const;
    // Stores the result and raises OnNextQuizChange with it.
    void SetNextQuiz(std::optional<NextQuizResponse> quiz);

    // Reads the next quiz; without a profile cb gets null at once and nothing is sent. After a
    // network failure nothing is stored and cb is never called.
    void UpdateNextQuizData(NextQuizCallback cb);
    // Sends the answer; every reply (null after a failure) raises OnQuizAnswer, starts a fresh
    // next-quiz read, then reaches cb.
    void AnswerQuiz(std::string quizID, std::int32_t userAnswerIndex, AnswerCallback cb);

    engine::DateTime LastNextQuizCheck;

    // No screen listens to them.
    NextQuizChange OnNextQuizChange;
    QuizAnswered OnQuizAnswer;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Routine WaitForProfile();

    static engine::Ref<QuizManager> m_instance;
    std::optional<NextQuizResponse> m_nextQuiz;
};

}  // namespace skyvane
