#pragma once
// The announcements screen, a slider screen: the announcements of the manager as rows, newest
// first, each with its title, text, date, a dot while it is unseen, its first link and its
// first picture; a tapped row opens in the detail view. Closing a detail view and leaving the
// screen move the stored seen marker forward, so the new-announcement indicators go out once
// the newest has been seen. Like the other side screens it lights the result indicators and
// jumps to the daily bonus. A sheep sleeps on the screen and wakes after five taps.
//
// The screen keeps the first list it finds: the manager stores one per run.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engagement/announcements/Announcement.h"
#include "engagement/ui/IndicatorScreen.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace skyvane {

class AnnouncementsScreen : public IndicatorScreen {
public:
    static constexpr std::int32_t kTapsToWakeSheepUp = 5;

    // Set in the scene. The list view and the detail view each carry an animator with the flags
    // "hide" and "show"; the row template, the detail view and the detail title each carry an
    // AnnouncementElement.
    engine::Ref<engine::Animator> sheepHeadAnimator;
    std::string wakeUpTrigger;
    engine::Ref<engine::ScrollRect> announcementsScroll;
    engine::Template announcementTemplate;
    engine::Ref<engine::GameObject> parentWithAnnoucements;
    engine::Ref<engine::GameObject> announcementsListView;
    engine::Ref<engine::GameObject> announcementDetailView;
    engine::Ref<engine::GameObject> announcementDetailTitle;
    engine::Ref<engine::Image> announcementImage;
    engine::SpritePtr defaultAnnouncementSprite;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;
    NavbarScreen NavbarSlot() const override { return NavbarScreen::Announcements; }

    void RefreshAnnouncementsUI();
    void ShowAnnoucementWithId(const Announcement& announcement);
    void HideAnnouncement();
    void Btn_TapSheepHead();

    const std::optional<Announcement>& ShowingAnnouncement() const { return m_showingannouncement; }
    std::int32_t SheepHeadTaps() const { return m_sheepHeadTaps; }

protected:
    void Start() override;

private:
    std::optional<std::vector<Announcement>> m_listOfAnnouncement;
    std::int32_t m_sheepHeadTaps = 0;
    std::int32_t m_tapsToWakeSheepUp = kTapsToWakeSheepUp;
    std::optional<Announcement> m_showingannouncement;
    // Between OnEnter and OnExit. The navigator also puts every screen away when it starts:
    // that is no visit, and marks nothing as seen.
    bool m_isActiveScreen = false;
};

}  // namespace skyvane
