#pragma once
// The engagement features of the game scene "Main": the leaderboard and announcements screens,
// and on the home screen the countdowns to the next quiz and the next daily bonus, with the
// quiz's cloud and overlay.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class AnnouncementsScreen;
class IndicatorScreen;
class LeaderboardScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// The slider screen "LeaderboardScreen".
skyvane::LeaderboardScreen& BuildLeaderboardScreen(engine::Vector3 position);
// The slider screen "AnnouncementsScreen".
skyvane::AnnouncementsScreen& BuildAnnouncementsScreen(engine::Vector3 position);

// The indicators a side screen lights (shared with the navbar's badges) and its daily bonus.
struct SideScreenIndicators {
    skyvane::ScreenController* dailyBonusScreen = nullptr;
    engine::GameObject* notifications = nullptr;
    engine::GameObject* celebrityNotifications = nullptr;
    engine::GameObject* announcements = nullptr;
    engine::GameObject* quickModeNotifications = nullptr;
};
void ConnectIndicators(skyvane::IndicatorScreen& screen, const SideScreenIndicators& indicators);

// The two countdown pills on the home screen's content; the daily bonus's leads to its screen.
void BuildEngagementWidgets(engine::GameObject& homeContent,
                            skyvane::ScreenController& dailyBonusScreen);

// The quiz's cloud, placed over the middle of the camera's view, and its overlay, in front of
// the camera.
engine::Template QuizCloudTemplate();
engine::Template QuizOverlayTemplate();

}  // namespace scenes::game
