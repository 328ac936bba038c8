/*
 * Draws one of four leaderboards at a time. Choosing a tab starts a routine that waits for the
 * manager's data, copies the player's entry and the top list, and fills a reusable pool of rows,
 * one per frame. Stopping the earlier routine first keeps two boards from filling the shared rows
 * at once. The accuracy board stays locked until wins and losses together reach a required count.
 * Entering the screen hands over to the daily bonus screen when a bonus can be claimed.
 */
#include "engagement/leaderboard/ui/LeaderboardScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/UserProfileManager.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/leaderboard/LeaderboardManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "screens/navigation/CameraController.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

namespace {

using Tab = LeaderboardScreen::LeaderboardTab;
using NameKind = LeaderboardElement::NameKind;

// Contains markup, so it has to be passed as GameText; as a player name its tags would be escaped
// and shown.
constexpr const char* kDeletedName = "<color=yellow>DELETED</color>";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Null without a profile manager or a held profile, so callers check the result.
const UserProfileDataObject* Profile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile().get() : nullptr;
}

// What a row shows for an entry whose name has not come.
std::string NoName() {
    return LocalizationManager::GetLocalizedValue("leaderboard.no.name");
}

// The own entry and the top list of a board, as the manager holds them now.
std::pair<const LeaderboardsPlayerData*, const LeaderboardList*> Board(
    const LeaderboardManager& manager, Tab tab) {
    switch (tab) {
        case Tab::TabLeaderboardCelebrity:
            return {manager.CurrentPlayerLeaderboardsDataCelebrityMode(),
                    manager.GlobalLeaderboardsPlayerDataCelebrityMode()};
        case Tab::TabLeaderboardAccuracy:
            return {manager.CurrentPlayerLeaderboardAccuracy(),
                    manager.GlobalLeaderboardsAccuracy()};
        case Tab::TabLeaderboardStars:
            return {manager.CurrentPlayerLeaderboardStarsCount(),
                    manager.GlobalLeaderboardsStarsCount()};
        // Covers the global board and TabNone.
        default:
            return {manager.CurrentPlayerLeaderboardsData(),
                    manager.GlobalLeaderboardsPlayerData()};
    }
}

// -1 makes the row show its points without a sprite. Accuracy falls under the default, but its
// percentage text does not use the number.
std::int32_t SpriteOf(Tab tab) {
    switch (tab) {
        case Tab::TabLeaderboardStars:
            return 2;
        case Tab::TabLeaderboardCelebrity:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

void LeaderboardScreen::Start() {
    SubscribeIndicators();
    if (tabsController) {
        tabsController->showTab(0);
    }
    // Called directly, so the first board is drawn even when no tabs controller is set.
    ShowTab(0);
}

void LeaderboardScreen::OnEnter() {
    // A board chosen earlier is kept when the player comes back.
    if (selectedTab == Tab::TabNone) {
        ShowTab(0);
    }
    DailyBonusManager* bonus = DailyBonusManager::Instance();
    const DailyBonusServer* dailyBonus = bonus != nullptr ? bonus->DailyBonus() : nullptr;
    if (dailyBonus != nullptr && dailyBonus->IsBonusAvailable()) {
        const std::string& name = *dailyBonus->bonus->name;
        engine::Log::Warning("There is daily bonus " + name +
                             " to claim, going to daily bonus screen, bonus is: " + name);
        CameraController* cam = Navigator();
        if (cam != nullptr && dailyBonusScreen) {
            cam->TeleportToScreen(dailyBonusScreen.Get());
        }
        // The indicators are not lit on this path.
        return;
    }
    LightIndicators();
}

void LeaderboardScreen::OnExit() {
    if (loading) {
        loading->FinishLoading();
    }
}

void LeaderboardScreen::ShowTab(std::int32_t tabNumber) {
    // Only the board chosen last is drawn.
    StopRoutine(m_tabRoutine);
    // The handle is kept so that the next choice can stop this routine, whether it is still
    // waiting for data or halfway through the rows.
    m_tabRoutine = StartRoutine(TabRoutine(tabNumber));
}

engine::Routine LeaderboardScreen::TabRoutine(std::int32_t tabNumber) {
    // A number outside 0 to kTabCount - 1, such as -1, falls back to the global board.
    selectedTab = tabNumber >= 0 && tabNumber < kTabCount ? static_cast<Tab>(tabNumber)
                                                          : Tab::TabLeaderboardGlobal;
    const Tab tab = selectedTab;
    // The manager is looked up on each check because it may not exist yet. Both a stored player
    // update and this board's list are required; the own entry itself may still be null. There is
    // no time limit, so the rows on screen stay as they are until the list arrives.
    co_await engine::WaitUntil{[tab] {
        LeaderboardManager* manager = LeaderboardManager::Instance();
        return manager != nullptr &&
               manager->LastCurrentPlayerLeaderboardUpdate != engine::DateTime::MinValue() &&
               Board(*manager, tab).second != nullptr;
    }};
    // These pointers lead into the manager's own storage. The values are copied before the refresh
    // because that runs over many frames, during which a new reply may replace the lists.
    const auto [own, list] = Board(*LeaderboardManager::Instance(), tab);
    co_await RefreshLeaderboardUIWithThisData(
        own != nullptr ? std::optional(*own) : std::nullopt,
        list != nullptr ? std::optional(*list) : std::nullopt);
}

engine::Routine LeaderboardScreen::RefreshLeaderboardUIWithThisData(
    std::optional<LeaderboardsPlayerData> PlayerLeaderboardsData,
    std::optional<LeaderboardList> PlayersLeaderboardsData) {
    const UserProfileDataObject* profile = Profile();
    // The lock applies only when a profile is held; without one the accuracy board is drawn like
    // the others.
    if (selectedTab == Tab::TabLeaderboardAccuracy && profile != nullptr &&
        profile->Wins + profile->Losses < requiredClaimedBetsToUnlockAccuracyLeaderboard) {
        SetShown(textLockedAccuracy, true);
        SetShown(resultsScrollView, false);
        if (PlayerLeaderboardsData && playerLeaderboardElement) {
            // With 20 required, 5 wins and 3 losses leave 12.
            const std::int32_t needed =
                requiredClaimedBetsToUnlockAccuracyLeaderboard - profile->Wins - profile->Losses;
            // Place and points of -1 hide both labels, leaving the hint alone in the name's place.
            playerLeaderboardElement->Setup(
                FormatWithArgument(LocalizationManager::GetLocalizedValue("accuracy.claim.bets"),
                                   std::to_string(needed)),
                -1, -1, true, false, -1, NameKind::GameText);
        }
        co_return;
    }
    // Undoes what a locked accuracy board may have left behind.
    SetShown(textLockedAccuracy, false);
    SetShown(resultsScrollView, true);
    const bool percent = selectedTab == Tab::TabLeaderboardAccuracy;
    const std::int32_t sprite = SpriteOf(selectedTab);
    // Comes before the list check, so the player's row is updated even when there is no top list.
    ShowOwnEntry(PlayerLeaderboardsData, percent, sprite);
    if (!PlayersLeaderboardsData) {
        co_return;
    }

    LeaderboardList entries = std::move(*PlayersLeaderboardsData);
    // The cut comes before the sort and relies on LeaderboardService having delivered the list
    // ordered by place, so that the entries dropped are the lowest ranked.
    if (entries.size() > static_cast<std::size_t>(kMaxRows)) {
        entries.resize(static_cast<std::size_t>(kMaxRows));
    }
    // Stable, so players who share a place keep the order they arrived in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardsPlayerData& a, const LeaderboardsPlayerData& b) {
                         return a.place < b.place;
                     });
    // Rows a longer board left behind would show its entries under this one.
    for (std::size_t i = entries.size(); i < m_leaderboardElements.size(); ++i) {
        // With 50 rows in the pool and 30 entries, rows 30 to 49 are hidden. They are kept for the
        // next longer board.
        if (m_leaderboardElements[i]) {
            m_leaderboardElements[i]->gameObject().SetActive(false);
        }
    }
    // Copied before the loop first suspends, so the profile pointer is not used after a frame has
    // passed.
    const std::optional<std::string> userID =
        profile != nullptr && profile->HasUserID() ? profile->UserID : std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardsPlayerData& entry = entries[i];
        if (LeaderboardElement* row = Row(i)) {
            row->gameObject().SetActive(true);
            // An absent name has not come yet, while an empty one marks a deleted player; each
            // gets its own text, and neither row is highlighted.
            if (!entry.displayName) {
                row->Setup(NoName(), entry.place, entry.points, false, percent, sprite,
                           NameKind::GameText);
            } else if (entry.displayName->empty()) {
                row->Setup(kDeletedName, entry.place, entry.points, false, percent, sprite,
                           NameKind::GameText);
            } else {
                // The check of userID matters: two absent optionals compare equal, so without it
                // an entry lacking an id would be highlighted for a player who has none.
                const bool current = userID && entry.user_id == userID;
                row->Setup(*entry.displayName, entry.place, entry.points, current, percent, sprite);
            }
        }
        // Spreads the work over frames, one row each. A newly chosen tab can stop the routine
        // here, leaving the later rows for the new routine to fill or hide.
        co_await engine::NextFrame{};
    }
    if (leaderboardScrollRect) {
        // Any scrolling still under way is stopped first, or it would carry the list away from the
        // position set below.
        leaderboardScrollRect->StopMovement();
    }
    if (leaderboardsScrollContents) {
        engine::Vector3 position = leaderboardsScrollContents->localPosition();
        position.y = 0.0f;
        leaderboardsScrollContents->SetLocalPosition(position);
    }
}

// Unlike in the top list, an empty name here counts as missing and not as deleted. With no entry
// at all the row is cleared, so the previous board's numbers do not stay.
void LeaderboardScreen::ShowOwnEntry(const std::optional<LeaderboardsPlayerData>& own, bool percent,
                                     std::int32_t sprite) {
    if (!playerLeaderboardElement) {
        return;
    }
    if (!own) {
        playerLeaderboardElement->Clear();
    } else if (!own->displayName || own->displayName->empty()) {
        playerLeaderboardElement->Setup(NoName(), own->place, own->points, true, percent, sprite,
                                        NameKind::GameText);
    } else {
        playerLeaderboardElement->Setup(*own->displayName, own->place, own->points, true, percent,
                                        sprite);
    }
}

// Creates rows on demand up to the index: with one row in the pool, index 3 adds rows 1, 2 and 3.
// Later boards reuse them.
LeaderboardElement* LeaderboardScreen::Row(std::size_t index) {
    while (m_leaderboardElements.size() <= index && leaderboardsScrollContents) {
        auto* row = engine::Instantiate<LeaderboardElement>(
            leaderboardElementTemplate, &leaderboardsScrollContents->gameObject(),
            engine::WorldPosition::Reset);
        // Without this break the pool would not grow and the loop would not end.
        if (row == nullptr) {
            break;
        }
        m_leaderboardElements.emplace_back(row);
    }
    // Null when the row could not be made; the caller then skips that entry.
    return index < m_leaderboardElements.size() ? m_leaderboardElements[index].Get() : nullptr;
}

}  // namespace skyvane
