/*
 * Decides each frame which of four states holds: resting, fetching, counting down or available.
 * Update tests them in that order and returns at the first that fits; the last may spawn a cloud,
 * whose tap opens an overlay, whose despawn starts the rest that Update then counts down.
 * m_quizInProgress bars a second cloud from the spawn until the overlay despawns or a tap finds no
 * quiz to show.
 */
#include "engagement/quiz/ui/NextQuizController.h"

#include <cmath>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "engagement/quiz/QuizManager.h"
#include "engagement/quiz/ui/QuizCloud.h"
#include "engagement/quiz/ui/QuizOverlayScript.h"
#include "engagement/ui/CountdownText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace skyvane {

namespace {

// A quiz that can be shown and answered: the record holds one with its id.
bool HasQuiz(const NextQuizResponse& next) {
    // The id is tested too, because a QuizzData built from an incomplete record stays empty.
    return next.quizz.has_value() && next.quizz->quizz_id.has_value();
}

}  // namespace

void NextQuizController::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void NextQuizController::OnDestroy() {
    // An overlay that is open stays: it removes itself.
    if (m_spawnedQuizCloud) {
        m_spawnedQuizCloud->DestroyCloud();
    }
}

void NextQuizController::Update() {
    QuizManager* manager = QuizManager::Instance();
    // Without a manager or a camera the label keeps its last text and the rest stands still.
    if (manager == nullptr || !m_cam) {
        return;
    }
    if (m_quizCloudCooldown > 0.0f) {
        // Whole seconds, ties to even: 1799.5 shows 00:30:00.
        const double seconds = std::nearbyint(static_cast<double>(m_quizCloudCooldown));
        SetTimerText(CountdownText(engine::TimeSpan::FromSeconds(seconds)));
        // The last step may pass zero: 0.25 less a frame of 0.5 leaves -0.25, and the next frame
        // goes on to the quiz tests.
        m_quizCloudCooldown -= static_cast<float>(engine::Time::unscaledDeltaTime());
        return;
    }
    const NextQuizResponse* next = manager->NextQuiz();
    if (next == nullptr || !HasQuiz(*next)) {
        SetTimerText("Fetching...");
        return;
    }
    const double available = next->nextQuizzAvailableTimestamp;
    // One reading of the clock serves the test and the difference, so no time can pass between
    // them and turn the countdown negative.
    const engine::DateTime now = engine::DateTime::Now();
    if (available > ::AuxiliaryMethods::DateTimeToUnixTimestamp(now)) {
        SetTimerText(
            CountdownText(::AuxiliaryMethods::UnixTimeStampToLocalDateTime(available) - now));
        return;
    }
    SetTimerText("Available!");
    // On any other screen the label already says the quiz is available, but the cloud waits for a
    // slider screen.
    if (!m_quizInProgress && IsScreenSlider(m_cam->GetActiveScreen())) {
        SpawnQuiz(next);
    }
}

void NextQuizController::SpawnQuiz(const NextQuizResponse* /*quiz*/) {
    m_quizInProgress = true;
    engine::GameObject* cloudRoot = engine::Instantiate(quizCloudTemplate);
    QuizCloud* cloud =
        cloudRoot != nullptr ? cloudRoot->GetComponentInChildren<QuizCloud>() : nullptr;
    m_spawnedQuizCloud = cloud;
    if (cloud == nullptr) {
        return;
    }
    m_cloudTap = cloud->OnTap.Subscribe([this] { HandleQuizCloudTap(); });
    m_cloudDespawn = cloud->OnDespawn.Subscribe([this] { HandleQuizCloudDespawn(); });
}

// Runs inside the cloud's OnTap, before the cloud removes itself. The quiz is read anew, since the
// manager's result may have been replaced after the cloud appeared.
void NextQuizController::HandleQuizCloudTap() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_windowSlideSides();
    }
    QuizManager* manager = QuizManager::Instance();
    const NextQuizResponse* next = manager != nullptr ? manager->NextQuiz() : nullptr;
    engine::GameObject* overlayRoot =
        next != nullptr && HasQuiz(*next) ? engine::Instantiate(quizOverlayTemplate) : nullptr;
    QuizOverlayScript* overlay =
        overlayRoot != nullptr ? overlayRoot->GetComponent<QuizOverlayScript>() : nullptr;
    if (overlay == nullptr) {
        // The quiz went away while its cloud stood: nothing to show, and no pause for it.
        if (overlayRoot != nullptr) {
            engine::Destroy(overlayRoot);
        }
        m_quizInProgress = false;
        return;
    }
    m_spawnedQuizOverlay = overlay;
    m_overlayDespawn = overlay->OnDespawn.Subscribe([this] { HandleQuizOverlayDespawn(); });
    // Setup copies the record, so a later next-quiz result does not change an open overlay.
    overlay->Setup(*next->quizz);
}

void NextQuizController::HandleQuizOverlayDespawn() {
    engine::Log::Warning("Quiz overlay despawn sets quiz in progress to false");
    m_quizCloudCooldown = static_cast<float>(timeSecondsBetweenQuizzDespawns);
    m_quizInProgress = false;
}

void NextQuizController::HandleQuizCloudDespawn() {
    m_quizCloudCooldown = static_cast<float>(timeSecondsBetweenQuizzDespawns);
    m_quizInProgress = false;
}

// A slider screen is known by a component on its object; having no active screen counts as not
// being on one.
bool NextQuizController::IsScreenSlider(const ScreenController* screen) {
    return screen != nullptr && screen->GetComponent<VerticalSliderScreenController>() != nullptr;
}

void NextQuizController::SetTimerText(std::string text) {
    if (timerTextField) {
        timerTextField->SetText(std::move(text));
    }
}

}  // namespace skyvane
