#include "engagement/quiz/QuizRecords.h"

#include "core/AuxiliaryMethods.h"
#include "core/json/RecordReader.h"
#include "core/localization/LocalizationManager.h"

namespace skyvane {

namespace {

std::string LocalizedQuizText(const std::string& id, const std::string& part) {
    // The quiz texts ship in the string tables under keys built from the id.
    const std::string key = "quiz." + id + "." + part;
    return AuxiliaryMethods::SanitizeEscapedChars(LocalizationManager::GetLocalizedValue(key));
}

// A text of the reply with its escaped quotes unescaped; none for a value that is no text.
struct SanitizedTextKind {
    using Value = std::optional<std::string>;
    Value Read(const nlohmann::json& value) const {
        std::optional<std::string> text = wire::WrittenText.Read(value);
        if (!text) {
            return std::nullopt;
        }
        return AuxiliaryMethods::SanitizeEscapedChars(*text);
    }
};

// An answer of the reply the same way, an entry that is no text reading as the empty text, so
// that the indices keep their place.
struct SanitizedAnswerKind {
    using Value = std::string;
    Value Read(const nlohmann::json& value) const {
        return AuxiliaryMethods::SanitizeEscapedChars(wire::WrittenText.Read(value));
    }
};

}  // namespace

QuizzData::QuizzData(const nlohmann::json& json) {
    using R = QuizzData;
    static const wire::Field<R> kFields[] = {
        {"quizz_id", &R::quizz_id, wire::Required, wire::WrittenText},
        {"question", &R::question, wire::Required, SanitizedTextKind()},
        {"explanation", &R::explanation, wire::Required, SanitizedTextKind()},
        {"correctAnswerIndex", &R::correctAnswerIndex, wire::Required, wire::Int},
        {"answers", &R::answers, wire::Required, wire::Array{SanitizedAnswerKind()}},
    };
    if (!wire::ReadRecord(json, *this, kFields) || !quizz_id) {
        return;
    }
    // The string tables' texts win; the reply's question and explanation stand in for the ones
    // the tables lack.
    std::string localizedQuestion = LocalizedQuizText(*quizz_id, "question");
    if (!localizedQuestion.empty()) {
        question = std::move(localizedQuestion);
    }
    std::string localizedExplanation = LocalizedQuizText(*quizz_id, "explanation");
    if (!localizedExplanation.empty()) {
        explanation = std::move(localizedExplanation);
    }
    answers = std::vector<std::string>{LocalizedQuizText(*quizz_id, "answer.0"),
                                       LocalizedQuizText(*quizz_id, "answer.1"),
                                       LocalizedQuizText(*quizz_id, "answer.2")};
}

NextQuizResponse::NextQuizResponse(const nlohmann::json& json) {
    using R = NextQuizResponse;
    static const wire::Field<R> kFields[] = {
        {"nextQuizzAvailableTimestamp", &R::nextQuizzAvailableTimestamp, wire::Required,
         wire::Double},
        {"quizz", &R::quizz, wire::Required, wire::Nested<QuizzData>},
    };
    wire::ReadRecord(json, *this, kFields);
}

QuizzServer::QuizzServer(const nlohmann::json& json) {
    using R = QuizzServer;
    static const wire::Field<R> kFields[] = {
        {"nextQuizz", &R::nextQuizz, wire::Optional, wire::Nested<NextQuizResponse>},
    };
    wire::ReadRecord(json, *this, kFields);
}

CompleteQuizzResponse::CompleteQuizzResponse(const nlohmann::json& json) {
    const nlohmann::json* response = wire::FieldOf(json, "response");
    if (response == nullptr) {
        return;
    }
    // The four results come together or not at all; the error stands alone.
    using R = CompleteQuizzResponse;
    static const wire::Field<R> kFields[] = {
        {"answeredRight", &R::answeredRight, wire::Required, wire::Bool},
        {"cash", &R::cash, wire::Required, wire::Int},
        {"coins", &R::coins, wire::Required, wire::Int},
        {"nextQuizzAvailableTimestamp", &R::nextQuizzAvailableTimestamp, wire::Required,
         wire::Double},
    };
    hasVerdict = wire::ReadRecord(response, *this, kFields);
    error = wire::ReadField(response, "error", wire::WrittenText);
}

}  // namespace skyvane
