/*
 * Holds the one shared next-quiz result and carries both quiz requests to the service. Awake
 * builds the service address and starts a routine that makes the first read; focus changes and
 * answers lead back to the same read. Replies come back in callbacks of routines run on this
 * component, and a next-quiz result is stored and announced before the caller's own callback sees
 * it.
 */
#include "engagement/quiz/QuizManager.h"

#include <utility>

#include "core/Neighbours.h"
#include "engagement/quiz/QuizService.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

std::string QuizManager::QuizConn;
engine::Ref<QuizManager> QuizManager::m_instance;

namespace {

std::optional<Neighbours::Profile> Profile() {
    return Neighbours::Current().CurrentUserProfile();
}

}  // namespace

QuizManager* QuizManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<QuizManager>();
    }
    return m_instance.Get();
}

const NextQuizResponse* QuizManager::NextQuiz() const {
    // The pointer leads into m_nextQuiz, so it holds only until the next SetNextQuiz and must not
    // be kept across reads.
    return m_nextQuiz ? &*m_nextQuiz : nullptr;
}

void QuizManager::SetNextQuiz(std::optional<NextQuizResponse> quiz) {
    m_nextQuiz = std::move(quiz);
    OnNextQuizChange.Raise(NextQuiz());
}

void QuizManager::Awake() {
    QuizConn = engine::AppConfig::Current().backendUrl + "/skyvane/quiz";
    StartRoutine(WaitForProfile());
}

engine::Routine QuizManager::WaitForProfile() {
    engine::WaitUntil profile{[] { return Profile().has_value(); }};
    // UpdateNextQuizData sends nothing without a profile, so a first read made before this wait
    // ends would be lost.
    co_await std::move(profile);
    UpdateNextQuizData(nullptr);
}

void QuizManager::OnApplicationFocus(bool /*hasFocus*/) {
    UpdateNextQuizData(nullptr);
}

void QuizManager::UpdateNextQuizData(NextQuizCallback cb) {
    auto profile = Profile();
    if (!profile) {
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(QuizService::RequestGetNextQuiz(
        profile->KnownUserID().value_or(std::string()), QuizConn,
        [this, cb = std::move(cb)](std::optional<NextQuizResponse> next) {
            SetNextQuiz(std::move(next));
            if (cb) {
                cb(NextQuiz());
            }
        }));
}

void QuizManager::AnswerQuiz(std::string quizID, std::int32_t userAnswerIndex, AnswerCallback cb) {
    auto profile = Profile();
    std::string userID = profile ? profile->KnownUserID().value_or(std::string()) : std::string();
    // A missing profile and a profile without a known id both end as the empty text, so one test
    // covers them.
    if (userID.empty()) {
        engine::Log::Warning("Cannot answer the quiz without a player id");
        OnQuizAnswer.Raise(nullptr);
        if (cb) {
            cb(nullptr);
        }
        return;
    }
    StartRoutine(QuizService::RequestAnswerQuizz(
        std::move(quizID), userAnswerIndex, std::move(userID), QuizConn,
        [this, cb = std::move(cb)](std::optional<CompleteQuizzResponse> answer) {
            // Listeners and cb get a pointer to this callback's own parameter, so they must copy
            // what they want to keep.
            const CompleteQuizzResponse* reply = answer ? &*answer : nullptr;
            OnQuizAnswer.Raise(reply);
            UpdateNextQuizData(nullptr);
            if (cb) {
                cb(reply);
            }
        }));
}

}  // namespace skyvane
