#pragma once
// A widget with a timer label that counts down to the next quiz. Once the quiz may be answered
// and the player is on a slider screen, it puts a tappable cloud into the world; tapping the
// cloud opens the quiz overlay. After the overlay is gone the widget rests for
// timeSecondsBetweenQuizzDespawns (counted on unscaled time, only while the widget runs) before
// it offers a cloud again. A next-quiz result without a quiz offers no cloud.
#include <cstdint>

#include "engagement/quiz/QuizRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class QuizCloud;
class QuizOverlayScript;

class NextQuizController : public engine::Component {
public:
    // Set in the scene. A QuizCloud sits on a child of the cloud's root, a QuizOverlayScript on
    // the overlay's root.
    engine::Ref<engine::Text> timerTextField;
    engine::Template quizCloudTemplate;
    engine::Template quizOverlayTemplate;
    std::int32_t timeSecondsBetweenQuizzDespawns = 1800;

    // Set while a cloud or an overlay of this widget exists.
    bool QuizInProgress() const { return m_quizInProgress; }

    void SpawnQuiz(const NextQuizResponse* quiz);
    void HandleQuizCloudTap();
    void HandleQuizOverlayDespawn();
    void HandleQuizCloudDespawn();
    static bool IsScreenSlider(const ScreenController* screen);

    QuizCloud* SpawnedQuizCloud() const { return m_spawnedQuizCloud.Get(); }
    QuizOverlayScript* SpawnedQuizOverlay() const { return m_spawnedQuizOverlay.Get(); }
    float QuizCloudCooldown() const { return m_quizCloudCooldown; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTimerText(std::string text);

    engine::Ref<CameraController> m_cam;
    bool m_quizInProgress = false;
    engine::Ref<QuizCloud> m_spawnedQuizCloud;
    engine::Ref<QuizOverlayScript> m_spawnedQuizOverlay;
    float m_quizCloudCooldown = 0.0f;
    engine::Subscription m_cloudTap;
    engine::Subscription m_cloudDespawn;
    engine::Subscription m_overlayDespawn;
};

}  // namespace skyvane
