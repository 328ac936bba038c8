/*
 * Fills whichever text, picture, bulb and link parts a scene object has from one announcement, and
 * answers its taps. Setup keeps its own copy of the announcement; the picture load and both button
 * handlers work from that copy, so Setup has to run before them. A tap on the row hands the copy
 * to the screen found in Start, which opens the detail view.
 */
#include "engagement/announcements/ui/AnnouncementElement.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/announcements/ui/AnnouncementsScreen.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"

namespace skyvane {

void AnnouncementElement::Start() {
    announcementsScreen = engine::FindObjectOfType<AnnouncementsScreen>();
}

// An id of "42" gives "announcement_42"; without an id the name is the bare prefix.
std::string AnnouncementElement::PictureName(const Announcement& announcement) {
    return "announcement_" + announcement.AnnouncementID().value_or("");
}

void AnnouncementElement::Setup(const Announcement* announcement) {
    if (announcement == nullptr) {
        return;
    }
    // The copy outlives the caller's pointer, which the button handlers need because they run long
    // after Setup has returned.
    m_announcement = *announcement;
    if (titleText) {
        titleText->SetText(announcement->Title().value_or(""));
    }
    if (contentText) {
        std::string content;
        // The pieces are joined with nothing between them. Absent content still sets an empty
        // text, which clears whatever the part showed before.
        if (const auto& pieces = announcement->Content()) {
            for (const std::string& piece : *pieces) {
                content += piece;
            }
        }
        contentText->SetText(std::move(content));
    }
    if (dateText) {
        dateText->SetText(::AuxiliaryMethods::DateNormalizedString(
            ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(
                static_cast<double>(announcement->Timestamp()))));
    }
    // Strictly newer than the stored marker: with a marker of 100, an announcement of 100 counts
    // as seen and one of 101 lights the bulb.
    if (notificationBulb &&
        announcement->Timestamp() > AnnouncementManager::GetLatestSeenAnnoucementTimestamp()) {
        notificationBulb->SetActive(true);
    }
    const auto& links = announcement->LinkList();
    const bool hasLink = links && !links->empty();
    if (openURLButton) {
        openURLButton->SetActive(hasLink);
    }
    // hasLink already rules out an absent or empty list, so front() has an element here.
    if (hasLink && linkButtonText) {
        linkButtonText->SetText(links->front().Text());
    }
    if (const auto& images = announcement->SpriteURLList(); images && !images->empty()) {
        StartRoutine(LoadSpriteFromURL(images->front().SRC()));
    }
}

engine::Routine AnnouncementElement::LoadSpriteFromURL(std::string imageLink) {
    AssetManager* assets = AssetManager::Instance();
    if (assets == nullptr || !m_announcement) {
        co_return;
    }
    // The callback holds its own reference to the image instead of this, and tests it before use,
    // so it does not reach through the element when the download ends.
    engine::Ref<engine::Image> image = announcementImage;
    co_await assets->ReadFromDeviceOrDownloadAndSaveImage(
        std::move(imageLink), std::string(AssetManager::announcementSpritesPath),
        PictureName(*m_announcement), CustomRequest::IMAGE_TYPE::UNDEFINED,
        [image](engine::SpritePtr sprite) {
            if (sprite && image) {
                image->SetSprite(std::move(sprite));
            }
        });
}

void AnnouncementElement::Btn_ClickedThisAnnoucement() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_shopZooomIn();
    }
    if (announcementsScreen && m_announcement) {
        announcementsScreen->ShowAnnoucementWithId(*m_announcement);
    } else {
        engine::Log::Warning("announcementsScreen null!");
    }
}

void AnnouncementElement::Btn_OpenURL() {
    if (!m_announcement) {
        return;
    }
    if (const auto& links = m_announcement->LinkList(); links && !links->empty()) {
        // The engine opens only web, mail and store links; anything else is refused there.
        engine::Application::OpenURL(links->front().Href());
    }
}

}  // namespace skyvane
