#pragma once
// The quiz service: the next quiz of a player and the answer to one. Each request is a routine
// that the quiz manager runs on its own object.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engagement/quiz/QuizRecords.h"
#include "engine/core/Routine.h"

namespace skyvane {

class QuizService {
public:
    using NextQuizCallback = std::function<void(std::optional<NextQuizResponse> nextQuiz)>;
    using AnswerCallback = std::function<void(std::optional<CompleteQuizzResponse> answer)>;

    // GET servicePath + "/next-quizz/" + userid. No call after a network failure; nothing once
    // after an unreadable body; else the reply's "nextQuizz" (absent when it has none).
    static engine::Routine RequestGetNextQuiz(std::string userid, std::string servicePath,
                                              NextQuizCallback cb);
    // POST servicePath + "/complete-quizz" with {"user_id", "quizz_id", "answerIndex"}; nothing
    // after a failure.
    static engine::Routine RequestAnswerQuizz(std::string quizz_id, std::int32_t answerIndex,
                                              std::string userid, std::string servicePath,
                                              AnswerCallback cb);
};

}  // namespace skyvane
