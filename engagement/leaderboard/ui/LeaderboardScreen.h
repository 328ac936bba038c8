#pragma once
// The leaderboard screen, a slider screen: one of the four boards of the manager at a time,
// chosen by tabs (main, celebrity, accuracy, stars), with the player's own entry in a fixed row
// and up to kMaxRows top entries in a scrolling list of reused rows, filled one row a frame.
// The accuracy board opens once the player has requiredClaimedBetsToUnlockAccuracyLeaderboard
// resolved bets; until then the player's row says how many are still needed. Like the other
// side screens it lights the result indicators and jumps to the daily bonus.
//
// The rows are made as a board first needs them and reused for every board; rows beyond the
// board shown are hidden. A board is drawn once its top list and the player's own entries have
// come; an own entry the backend left out leaves the player's row empty. Choosing a tab stops
// the drawing of the one before.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engagement/leaderboard/LeaderboardRecords.h"
#include "engagement/leaderboard/ui/LeaderboardElement.h"
#include "engagement/ui/IndicatorScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/TabsController.h"

namespace skyvane {

class LeaderboardScreen : public IndicatorScreen {
public:
    enum class LeaderboardTab {
        TabNone = 0,
        TabLeaderboardGlobal = 1,
        TabLeaderboardCelebrity = 2,
        TabLeaderboardAccuracy = 3,
        TabLeaderboardStars = 4
    };
    static constexpr int kTabCount = 5;
    static constexpr std::int32_t kMaxRows = 50;
    static constexpr std::int32_t requiredClaimedBetsToUnlockAccuracyLeaderboard = 10;

    // Set in the scene.
    engine::Template leaderboardElementTemplate;
    engine::Ref<engine::ScrollRect> leaderboardScrollRect;
    engine::Ref<engine::RectTransform> leaderboardsScrollContents;
    engine::Ref<LeaderboardElement> playerLeaderboardElement;
    engine::Ref<TabsController> tabsController;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::GameObject> textLockedAccuracy;
    engine::Ref<engine::GameObject> resultsScrollView;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;
    NavbarScreen NavbarSlot() const override { return NavbarScreen::Leaderboards; }

    // Bound to the tab buttons: draws that board.
    void ShowTab(std::int32_t tabNumber);
    engine::Routine RefreshLeaderboardUIWithThisData(
        std::optional<LeaderboardsPlayerData> PlayerLeaderboardsData,
        std::optional<LeaderboardList> PlayersLeaderboardsData);

    LeaderboardTab SelectedTab() const { return selectedTab; }
    const std::vector<engine::Ref<LeaderboardElement>>& Rows() const {
        return m_leaderboardElements;
    }

protected:
    void Start() override;

private:
    engine::Routine TabRoutine(std::int32_t tabNumber);
    // The rows up to count, made as they are first needed.
    LeaderboardElement* Row(std::size_t index);
    void ShowOwnEntry(const std::optional<LeaderboardsPlayerData>& own, bool percent,
                      std::int32_t sprite);

    std::vector<engine::Ref<LeaderboardElement>> m_leaderboardElements;
    LeaderboardTab selectedTab = LeaderboardTab::TabNone;
    engine::RoutineHandle m_tabRoutine;
    engine::RoutineHandle m_refresh;
};

}  // namespace skyvane
