#pragma once
// The quiz service's records. A record is built from a parsed JSON value (or from nothing) and
// stays empty when a required key is missing; nothing is logged. The question, explanation and
// answers come from the string tables by quiz id, with the reply's texts as fallback.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

// One quiz; all five keys are required.
struct QuizzData {
    std::optional<std::string> quizz_id;
    std::optional<std::string> question;
    std::optional<std::string> explanation;
    std::int32_t correctAnswerIndex = 0;
    std::optional<std::vector<std::string>> answers;

    QuizzData() = default;
    explicit QuizzData(const nlohmann::json& json);
};

// The next quiz and the moment from which it may be answered; both keys or neither.
struct NextQuizResponse {
    double nextQuizzAvailableTimestamp = 0.0;
    std::optional<QuizzData> quizz;

    NextQuizResponse() = default;
    explicit NextQuizResponse(const nlohmann::json& json);
};

// The whole next-quiz reply.
struct QuizzServer {
    std::optional<NextQuizResponse> nextQuizz;

    QuizzServer() = default;
    explicit QuizzServer(const nlohmann::json& json);
};

// The answer reply, read from the object under "response".
struct CompleteQuizzResponse {
    bool answeredRight = false;
    std::int32_t cash = 0;
    std::int32_t coins = 0;
    double nextQuizzAvailableTimestamp = 0.0;
    std::optional<std::string> error;
    // Whether the reply carried the verdict (its four results): a reply without one, such as
    // an error answer, is no wrong answer.
    bool hasVerdict = false;

    CompleteQuizzResponse() = default;
    explicit CompleteQuizzResponse(const nlohmann::json& json);
};

}  // namespace skyvane
