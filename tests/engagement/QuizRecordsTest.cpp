// The quiz records: texts from the string tables by quiz id, with the reply's as fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engagement/quiz/QuizRecords.h"
#include "support/FixtureTables.h"

namespace {

using nlohmann::json;
using skyvane::CompleteQuizzResponse;
using skyvane::NextQuizResponse;
using skyvane::QuizzData;
using skyvane::QuizzServer;
using Texts = std::vector<std::string>;

// Creates an engine and loads the string tables from the fixtures directory before each test, so a
// quiz can find table texts by its id.
class QuizRecordsTest : public ::testing::Test {
protected:
    // The id is pasted in as raw JSON, so a string id must bring its own quotes ("\"q1\"") while
    // plain null becomes a JSON null. The reply's texts differ from the table texts, which shows
    // where a field came from.
    static QuizzData Quiz(const std::string& id) {
        return QuizzData(json::parse(R"({"quizz_id":)" + id + R"(,
            "question":"Reply \"question\"","explanation":"Reply explanation",
            "correctAnswerIndex":1,"answers":["r0","r1","r2","r3"]})"));
    }

    // Declared before the tables because their constructor takes it by reference, and members are
    // built in declaration order.
    engine::Engine engine;
    test::FixtureTables tables{
        engine, std::filesystem::path(SKYVANE_TESTS_DIR) / "engagement" / "fixtures"};
};

TEST_F(QuizRecordsTest, AQuizKnownToTheTablesTakesEveryTextFromThem) {
    QuizzData quiz = Quiz("\"q1\"");
    EXPECT_EQ(quiz.quizz_id, "q1");
    // The backslash before the apostrophe is dropped.
    EXPECT_EQ(quiz.question, "Which cloud brings 'thunder'?");
    EXPECT_EQ(quiz.explanation, "Cumulonimbus clouds grow tall enough to hold charge.");
    // The tables' three answers replace the reply's four; the two lists are not merged.
    EXPECT_EQ(quiz.answers, (Texts{"Cirrus", "Cumulonimbus", "Stratus"}));
    EXPECT_EQ(quiz.correctAnswerIndex, 1);
}

TEST_F(QuizRecordsTest, AnUnknownIdFallsBackTextByTextAndLeavesThreeEmptyAnswers) {
    QuizzData unknown = Quiz("\"q9\"");
    EXPECT_EQ(unknown.question, "Reply \"question\"");
    EXPECT_EQ(unknown.explanation, "Reply explanation");
    // Answers do not fall back as the question does: with an id but no table texts the result is
    // three empty strings, not r0 to r3.
    EXPECT_EQ(unknown.answers, (Texts{"", "", ""}));

    QuizzData partial = Quiz("\"q2\"");
    // The tables hold an explanation for q2 but no question, so the source is chosen for each text
    // separately.
    EXPECT_EQ(partial.question, "Reply \"question\"");
    EXPECT_EQ(partial.explanation, "From the tables");
}

TEST_F(QuizRecordsTest, AQuizWithoutAnIdTakesEveryTextFromTheReply) {
    QuizzData quiz = Quiz("null");
    EXPECT_FALSE(quiz.quizz_id);
    EXPECT_EQ(quiz.question, "Reply \"question\"");
    // Without an id there is no lookup, and the reply's list keeps its full length of four.
    EXPECT_EQ(quiz.answers, (Texts{"r0", "r1", "r2", "r3"}));
}

TEST_F(QuizRecordsTest, AQuizWithoutAnswersStaysEmptyWhileItsTimestampIsRead) {
    NextQuizResponse next(json::parse(
        R"({"nextQuizzAvailableTimestamp":1700000100.5,"quizz":{"quizz_id":"q1","question":"x","explanation":"y","correctAnswerIndex":2}})"));
    EXPECT_EQ(next.nextQuizzAvailableTimestamp, 1700000100.5);
    ASSERT_TRUE(next.quizz);
    // The missing "answers" key stops the whole quiz from being read: the id q1 and the index 2
    // are in the JSON, yet the id stays unset and the index 0.
    EXPECT_FALSE(next.quizz->quizz_id);
    EXPECT_FALSE(next.quizz->question);
    EXPECT_FALSE(next.quizz->answers);
    EXPECT_EQ(next.quizz->correctAnswerIndex, 0);
}

TEST_F(QuizRecordsTest, AnEmptyNextQuizIsARecordWithNoQuizAndNoTime) {
    QuizzServer reply(json::parse(R"({"nextQuizz":{}})"));
    ASSERT_TRUE(reply.nextQuizz);
    EXPECT_FALSE(reply.nextQuizz->quizz);
    EXPECT_EQ(reply.nextQuizz->nextQuizzAvailableTimestamp, 0);
    // A missing "nextQuizz" key gives no record, whereas the empty object above gives an empty
    // one.
    EXPECT_FALSE(QuizzServer(json::parse(R"({"error":"x"})")).nextQuizz);
}

TEST_F(QuizRecordsTest, TheAnswerReplyIsReadFromItsResponseObject) {
    CompleteQuizzResponse right(json::parse(
        R"({"response":{"answeredRight":true,"cash":150,"coins":1,"nextQuizzAvailableTimestamp":99}})"));
    EXPECT_TRUE(right.answeredRight);
    EXPECT_EQ(right.cash, 150);
    EXPECT_EQ(right.coins, 1);
    EXPECT_FALSE(right.error);
    EXPECT_TRUE(right.hasVerdict);

    CompleteQuizzResponse refused(
        json::parse(R"({"response":{"answeredRight":true,"error":"QuizAlreadyAnswered"}})"));
    // An error outweighs the verdict sent beside it, so answeredRight stays false although the
    // reply says true.
    EXPECT_FALSE(refused.answeredRight);
    EXPECT_EQ(refused.error, "QuizAlreadyAnswered");
    EXPECT_FALSE(refused.hasVerdict);

    // Fields next to "response" rather than inside it are ignored, even the error.
    CompleteQuizzResponse outside(json::parse(R"({"error":"x","answeredRight":true})"));
    EXPECT_FALSE(outside.answeredRight);
    EXPECT_FALSE(outside.error);
    EXPECT_FALSE(outside.hasVerdict);
}

}  // namespace
