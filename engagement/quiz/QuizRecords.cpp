#include "engagement/quiz/QuizRecords.h"

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/JsonRecord.h"

namespace skyvane {

namespace {

std::string LocalizedQuizText(const std::string& id, const std::string& part) {
    // The quiz texts ship in the string tables under keys built from the id.
    const std::string key = "quiz." + id + "." + part;
    return AuxiliaryMethods::SanitizeEscapedChars(LocalizationManager::GetLocalizedValue(key));
}

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

std::optional<std::string> SanitizedField(const nlohmann::json& json, std::string_view key) {
    std::optional<std::string> text;
    AuxiliaryMethods::JSONObjectGetField(json, key, text);
    if (!text) {
        return std::nullopt;
    }
    return AuxiliaryMethods::SanitizeEscapedChars(*text);
}

}  // namespace

QuizzData::QuizzData(const nlohmann::json& json) {
    if (!HasKeys(json, {"quizz_id", "question", "explanation", "correctAnswerIndex", "answers"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "quizz_id", quizz_id);
    if (quizz_id) {
        question = LocalizedQuizText(*quizz_id, "question");
        explanation = LocalizedQuizText(*quizz_id, "explanation");
        answers = std::vector<std::string>{LocalizedQuizText(*quizz_id, "answer.0"),
                                           LocalizedQuizText(*quizz_id, "answer.1"),
                                           LocalizedQuizText(*quizz_id, "answer.2")};
    }
    if (IsEmpty(question)) {
        question = SanitizedField(json, "question");
    }
    if (IsEmpty(explanation)) {
        explanation = SanitizedField(json, "explanation");
    }
    AuxiliaryMethods::JSONObjectGetField(json, "correctAnswerIndex", correctAnswerIndex);
    if (!answers || answers->empty()) {
        answers.emplace();
        const nlohmann::json* list = FieldOf(json, "answers");
        if (list->is_array()) {
            for (const nlohmann::json& entry : *list) {
                // An entry that is no text reads as the empty text, so indices keep their place.
                std::optional<std::string> text;
                AuxiliaryMethods::JSONObjectGetField(nlohmann::json{{"a", entry}}, "a", text);
                answers->push_back(AuxiliaryMethods::SanitizeEscapedChars(text));
            }
        }
    }
}

NextQuizResponse::NextQuizResponse(const nlohmann::json& json) {
    if (!HasKeys(json, {"nextQuizzAvailableTimestamp", "quizz"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "nextQuizzAvailableTimestamp",
                                         nextQuizzAvailableTimestamp);
    quizz = QuizzData(*FieldOf(json, "quizz"));
}

QuizzServer::QuizzServer(const nlohmann::json& json) {
    if (const nlohmann::json* next = FieldOf(json, "nextQuizz")) {
        nextQuizz = NextQuizResponse(*next);
    }
}

CompleteQuizzResponse::CompleteQuizzResponse(const nlohmann::json& json) {
    const nlohmann::json* response = FieldOf(json, "response");
    if (response == nullptr) {
        return;
    }
    if (HasKeys(*response, {"answeredRight", "cash", "coins", "nextQuizzAvailableTimestamp"})) {
        AuxiliaryMethods::JSONObjectGetField(*response, "answeredRight", answeredRight);
        AuxiliaryMethods::JSONObjectGetField(*response, "cash", cash);
        AuxiliaryMethods::JSONObjectGetField(*response, "coins", coins);
        AuxiliaryMethods::JSONObjectGetField(*response, "nextQuizzAvailableTimestamp",
                                             nextQuizzAvailableTimestamp);
    }
    AuxiliaryMethods::JSONObjectGetField(*response, "error", error);
}

}  // namespace skyvane
