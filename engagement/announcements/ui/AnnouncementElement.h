#pragma once
// One announcement as a row of the list, and also as the detail view and its title: each part
// the scene sets is filled. The link button opens the first link; the picture is the first
// image, read from the picture cache or downloaded into it.
#include <optional>
#include <string>

#include "engagement/announcements/Announcement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class AnnouncementsScreen;

class AnnouncementElement : public engine::Component {
public:
    // Set in the scene; each optional.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> linkButtonText;
    engine::Ref<engine::GameObject> notificationBulb;
    engine::Ref<engine::GameObject> openURLButton;
    engine::Ref<engine::Image> announcementImage;

    void Setup(const Announcement* announcement);
    void Btn_ClickedThisAnnoucement();
    void Btn_OpenURL();
    engine::Routine LoadSpriteFromURL(std::string imageLink);

    // The cache name of an announcement's picture.
    static std::string PictureName(const Announcement& announcement);
    const std::optional<Announcement>& ShownAnnouncement() const { return m_announcement; }

protected:
    void Start() override;

private:
    engine::Ref<AnnouncementsScreen> announcementsScreen;
    std::optional<Announcement> m_announcement;
};

}  // namespace skyvane
