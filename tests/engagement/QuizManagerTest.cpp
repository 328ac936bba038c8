// The quiz manager on the manual clock and the scripted transport: when it reads the next quiz,
// what a failure leaves held, and the answer's request and follow-up read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/SideModeFixture.h"
#include "engagement/quiz/QuizManager.h"
#include "engine/log/Log.h"

namespace {

using engine::HttpMethod;
using skyvane::CompleteQuizzResponse;
using skyvane::NextQuizResponse;
using skyvane::QuizManager;

// The id at the end has to match the one passed to neighbours.SignIn, because the read goes to the
// signed-in player's own path. Sent looks requests up by this whole address, while Answer and Fail
// are given the path alone.
const std::string kNext = std::string(side_mode_testing::kBackend) + "/skyvane/quiz/next-quizz/u1";
const char* kQuiz = R"({"nextQuizz":{"nextQuizzAvailableTimestamp":1767269000,"quizz":{
    "quizz_id":"zz","question":"Q","explanation":"E","correctAnswerIndex":2,"answers":["a","b","c"]}}})";

class QuizManagerTest : public side_mode_testing::SideModeTest {};

// The focus change before login finds no player id to ask for, so no request goes out. Login then
// brings the first read without any call from the test.
TEST_F(QuizManagerTest, TheNextQuizIsReadAfterLoginAndOnEveryFocusChange) {
    Answer(HttpMethod::Get, "/skyvane/quiz/next-quizz/u1", kQuiz);
    QuizManager& manager = Make<QuizManager>("QuizManager");
    engine.SendApplicationFocus(false);
    engine.StepSeconds(1);
    EXPECT_TRUE(transport.requests().empty());

    neighbours.SignIn("u1");
    engine.StepSeconds(1);
    ASSERT_EQ(Sent(kNext).size(), 1u);
    ASSERT_NE(manager.NextQuiz(), nullptr);
    EXPECT_EQ(manager.NextQuiz()->nextQuizzAvailableTimestamp, 1767269000);
    EXPECT_EQ(manager.NextQuiz()->quizz->correctAnswerIndex, 2);

    // Losing focus and regaining it each cause a read: one from login plus these two makes three.
    engine.SendApplicationFocus(false);
    engine.SendApplicationFocus(true);
    engine.StepSeconds(1);
    EXPECT_EQ(Sent(kNext).size(), 3u);
}

TEST_F(QuizManagerTest, ANetworkFailureKeepsTheQuizAndAnUnreadableBodyDropsIt) {
    Answer(HttpMethod::Get, "/skyvane/quiz/next-quizz/u1", kQuiz);
    neighbours.SignIn("u1");
    // Here the profile is already held when the manager is made, the reverse of the test above,
    // and the quiz must still be read.
    QuizManager& manager = Make<QuizManager>("QuizManager");
    engine.StepSeconds(1);
    ASSERT_NE(manager.NextQuiz(), nullptr);

    // Subscribing after the first quiz has loaded leaves that load out of the count, so changes
    // measures what the later reads do.
    int changes = 0;
    auto subscription =
        manager.OnNextQuizChange.Subscribe([&changes](const NextQuizResponse*) { ++changes; });
    Fail(HttpMethod::Get, "/skyvane/quiz/next-quizz/u1");
    int calls = 0;
    engine::LogCapture log;
    manager.UpdateNextQuizData([&calls](const NextQuizResponse*) { ++calls; });
    engine.StepSeconds(5);
    // A network failure leaves the caller's callback uncalled; it does not pass null. Code that
    // waits on this callback must not count on it after a failed request.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_NE(manager.NextQuiz(), nullptr);
    EXPECT_TRUE(
        log.HasContaining(engine::LogLevel::Error, "Error while getting next quizz from server: "));

    // The server did answer this time, so the held quiz is replaced by none: the callback gets
    // null and the event fires. The count of 1 also shows that the callback of the failed read did
    // not come late.
    Answer(HttpMethod::Get, "/skyvane/quiz/next-quizz/u1", "{broken");
    manager.UpdateNextQuizData([&calls](const NextQuizResponse* quiz) {
        EXPECT_EQ(quiz, nullptr);
        ++calls;
    });
    engine.StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.NextQuiz(), nullptr);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error,
                                  "Exception while trying to deserialize response: "));
}

TEST_F(QuizManagerTest, AnAnswerIsSentCompactAndFollowedByAFreshRead) {
    Answer(HttpMethod::Get, "/skyvane/quiz/next-quizz/u1", kQuiz);
    Answer(
        HttpMethod::Post, "/skyvane/quiz/complete-quizz",
        R"({"response":{"answeredRight":true,"cash":150,"coins":0,"nextQuizzAvailableTimestamp":1}})");
    neighbours.SignIn("u1");
    QuizManager& manager = Make<QuizManager>("QuizManager");
    engine.StepSeconds(1);
    // The event and the callback write to the same list, so the comparison below checks their
    // order as well as their values: event subscribers hear the verdict first.
    std::vector<std::string> heard;
    auto answers = manager.OnQuizAnswer.Subscribe([&heard](const CompleteQuizzResponse* answer) {
        heard.push_back(answer ? "event " + std::to_string(answer->cash) : "event none");
    });
    engine::LogCapture log;
    manager.AnswerQuiz("q7", 2, [&heard](const CompleteQuizzResponse* answer) {
        heard.push_back(answer && answer->answeredRight ? "right" : "wrong");
    });
    engine.StepSeconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"event 150", "right"}));
    auto sent = Sent(std::string(side_mode_testing::kBackend) + "/skyvane/quiz/complete-quizz");
    ASSERT_EQ(sent.size(), 1u);
    // The request body has no spaces, whereas the log line below holds the same fields indented by
    // four.
    EXPECT_EQ(sent[0].text(), R"({"user_id":"u1","quizz_id":"q7","answerIndex":2})");
    EXPECT_TRUE(sent[0].Header("Idempotency-Key"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "Sending quizz answer request with body: {\n    \"user_id\": \"u1\",\n    "
                        "\"quizz_id\": \"q7\",\n    \"answerIndex\": 2\n}"));
    // One read came from login and one followed the answer.
    EXPECT_EQ(Sent(kNext).size(), 2u);

    // A failed answer still reaches its callback, as null, and is still followed by a fresh read,
    // which brings the total from 2 to 3.
    Fail(HttpMethod::Post, "/skyvane/quiz/complete-quizz");
    manager.AnswerQuiz("q7", 0, [&heard](const CompleteQuizzResponse* answer) {
        heard.push_back(answer ? "answer" : "none");
    });
    engine.StepSeconds(5);
    EXPECT_EQ(heard.back(), "none");
    EXPECT_EQ(Sent(kNext).size(), 3u);
}

// Nobody signs in here. The refusal is still reported to both listeners, event before callback, so
// a waiting caller is not left hanging.
TEST_F(QuizManagerTest, AnAnswerWithoutAPlayerIdIsRefusedWithAWarningAndSendsNothing) {
    QuizManager& manager = Make<QuizManager>("QuizManager");
    std::vector<std::string> heard;
    auto answers = manager.OnQuizAnswer.Subscribe([&heard](const CompleteQuizzResponse* answer) {
        heard.push_back(answer ? "event answer" : "event none");
    });
    engine::LogCapture log;
    manager.AnswerQuiz("q7", 2, [&heard](const CompleteQuizzResponse* answer) {
        heard.push_back(answer ? "answer" : "none");
    });
    engine.StepSeconds(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"event none", "none"}));
    EXPECT_TRUE(transport.requests().empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Cannot answer the quiz without a player id"));
}

TEST_F(QuizManagerTest, WithoutAProfileNothingIsSentAndTheCallerHearsNone) {
    QuizManager& manager = Make<QuizManager>("QuizManager");
    int calls = 0;
    manager.UpdateNextQuizData([&calls](const NextQuizResponse* quiz) {
        EXPECT_EQ(quiz, nullptr);
        ++calls;
    });
    // Checked before the engine steps: without a profile the callback runs inside
    // UpdateNextQuizData itself, so callers must be ready for it to fire before the call returns.
    EXPECT_EQ(calls, 1);
    engine.StepSeconds(1);
    EXPECT_TRUE(transport.requests().empty());
}

}  // namespace
