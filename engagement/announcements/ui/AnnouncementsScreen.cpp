/*
 * Builds the rows of the announcements list, switches between list and detail view, and moves the
 * stored seen marker. Entering the screen rebuilds the rows from the screen's own copy of the
 * manager's list; a tapped row comes back through ShowAnnoucementWithId, and HideAnnouncement
 * returns to the list. The marker is written on closing a detail view and on leaving, both times
 * only with a larger timestamp, so this code does not move it back.
 */
#include "engagement/announcements/ui/AnnouncementsScreen.h"

#include <utility>

#include "core/audio/AudioController.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/announcements/ui/AnnouncementElement.h"
#include "engine/core/Engine.h"

namespace skyvane {

namespace {

// A view that is not set, or that carries no animator, is passed over.
void SetFlag(const engine::Ref<engine::GameObject>& view, const char* flag, bool value) {
    if (!view) {
        return;
    }
    if (auto* animator = view->GetComponent<engine::Animator>()) {
        animator->SetBool(flag, value);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Fills the view's element, when it carries one.
void ShowIn(const engine::Ref<engine::GameObject>& view, const Announcement& announcement) {
    if (view) {
        if (auto* element = view->GetComponent<AnnouncementElement>()) {
            element->Setup(&announcement);
        }
    }
}

}  // namespace

void AnnouncementsScreen::Start() {
    SubscribeIndicators();
    if (AnnouncementManager* manager = AnnouncementManager::Instance()) {
        // The manager may have no list yet; the copy then stays absent and RefreshAnnouncementsUI
        // looks again.
        if (const std::vector<Announcement>* current = manager->CurrentAnnouncements()) {
            m_listOfAnnouncement = *current;
        }
    }
}

void AnnouncementsScreen::OnEnter() {
    m_isActiveScreen = true;
    m_sheepHeadTaps = 0;
    if (announcementsScroll) {
        announcementsScroll->StopMovement();
    }
    RefreshAnnouncementsUI();
    LightIndicators();
}

void AnnouncementsScreen::OnExit() {
    // Stands before the active test, so routines are stopped even when the screen is put away
    // without having been entered.
    StopAllRoutines();
    if (!m_isActiveScreen) {
        return;
    }
    m_isActiveScreen = false;
    AnnouncementManager* manager = AnnouncementManager::Instance();
    const std::vector<Announcement>* current =
        manager != nullptr ? manager->CurrentAnnouncements() : nullptr;
    // The list is newest first, so the front timestamp covers all rows: with a marker of 100 and a
    // front of 130, the marker becomes 130 and the whole list counts as seen.
    if (current != nullptr && !current->empty() &&
        current->front().Timestamp() > AnnouncementManager::GetLatestSeenAnnoucementTimestamp()) {
        AnnouncementManager::SetLatestSeenAnnoucementTimestamp(current->front().Timestamp());
        SetShown(announcementsNotificationsIndicator, false);
    }
}

void AnnouncementsScreen::RefreshAnnouncementsUI() {
    if (announcementImage && defaultAnnouncementSprite) {
        announcementImage->SetSprite(defaultAnnouncementSprite);
    }
    AnnouncementManager* manager = AnnouncementManager::Instance();
    // The indicator is only put out here; lighting it is left to other code.
    if (manager == nullptr || !manager->IsNewAnnouncementAvailable()) {
        SetShown(announcementsNotificationsIndicator, false);
    }
    if (!m_listOfAnnouncement && manager != nullptr && manager->CurrentAnnouncements() != nullptr) {
        m_listOfAnnouncement = *manager->CurrentAnnouncements();
    }
    if (!m_listOfAnnouncement || !parentWithAnnoucements) {
        return;
    }
    // The old rows go first, since otherwise each refresh would add another full set.
    for (const auto& row : parentWithAnnoucements->children()) {
        engine::Destroy(row.get());
    }
    for (const Announcement& announcement : *m_listOfAnnouncement) {
        auto* element = engine::Instantiate<AnnouncementElement>(
            announcementTemplate, parentWithAnnoucements.Get(), engine::WorldPosition::Reset);
        if (element != nullptr) {
            element->Setup(&announcement);
        }
    }
}

void AnnouncementsScreen::ShowAnnoucementWithId(const Announcement& announcement) {
    // The argument may live inside a row that a later refresh destroys, so a copy is kept;
    // HideAnnouncement needs its timestamp.
    m_showingannouncement = announcement;
    SetFlag(announcementsListView, "hide", true);
    SetFlag(announcementDetailView, "show", true);
    SetShown(announcementDetailTitle, true);
    ShowIn(announcementDetailView, announcement);
    ShowIn(announcementDetailTitle, announcement);
}

void AnnouncementsScreen::HideAnnouncement() {
    // The marker is one time for the whole list. Closing an announcement of 120 with a marker of
    // 100 sets it to 120, and an unopened one of 110 then counts as seen too.
    if (m_showingannouncement && m_showingannouncement->Timestamp() >
                                     AnnouncementManager::GetLatestSeenAnnoucementTimestamp()) {
        AnnouncementManager::SetLatestSeenAnnoucementTimestamp(m_showingannouncement->Timestamp());
    }
    SetFlag(announcementsListView, "hide", false);
    SetFlag(announcementDetailView, "show", false);
    SetShown(announcementDetailTitle, false);
    // Comes after the marker is written, because each rebuilt row compares itself with the marker
    // in its Setup.
    RefreshAnnouncementsUI();
}

void AnnouncementsScreen::Btn_TapSheepHead() {
    if (!sheepHeadAnimator || !sheepHeadAnimator->GetBool("IsSleeping")) {
        return;
    }
    // With a limit of five, the first four taps return here with counts 1 to 4; the fifth fails
    // the test and wakes the sheep.
    if (++m_sheepHeadTaps < m_tapsToWakeSheepUp) {
        return;
    }
    m_sheepHeadTaps = 0;
    sheepHeadAnimator->SetTrigger(wakeUpTrigger);
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_sheep();
    }
}

}  // namespace skyvane
