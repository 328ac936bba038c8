#pragma once
// The announcements of the "Managers" scene. Once the profile and the weather station are
// known it asks the announcements host twice, first for the station's country and the device
// platform, then without tags, merges the second list into the first by id, sorts the result
// newest first and announces it through OnAnnouncementsUpdate. The stored "seen" marker, the
// time stamp of the newest announcement the player has looked at, decides whether a new one
// waits.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engagement/announcements/Announcement.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace skyvane {

class AnnouncementManager : public engine::Component {
public:
    using AnnouncementsUpdate = engine::Event<>;
    using AnnouncementsCallback = std::function<void(std::vector<Announcement> announcements)>;

    static constexpr const char* kLatestSeenKey = "latestSeenAnnouncementTimestamp";

    // The announcements host alone, with no path; set when a manager wakes.
    static std::string AnnouncementsConn;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static AnnouncementManager* Instance();

    // The merged list, newest first; null until the refresh has stored one.
    const std::vector<Announcement>* CurrentAnnouncements() const;
    // Stores the list sorted by time stamp, newest first (equal stamps in no defined order),
    // and raises OnAnnouncementsUpdate.
    void SetCurrentAnnouncements(std::vector<Announcement> announcements);

    // Asks the host for the tags; only a list that arrives reaches cb.
    void GetAnnouncements(std::string tags, AnnouncementsCallback cb);

    // The stored marker, kept in the store's 32-bit integers: its low 32 bits, sign-extended.
    static std::int64_t GetLatestSeenAnnoucementTimestamp();
    static void SetLatestSeenAnnoucementTimestamp(std::int64_t timestamp);
    // Whether the newest held announcement is newer than the marker.
    bool IsNewAnnouncementAvailable() const;

    AnnouncementsUpdate OnAnnouncementsUpdate;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine RefreshAnnouncements();

    static engine::Ref<AnnouncementManager> m_instance;
    std::optional<std::vector<Announcement>> m_currentAnnouncements;
    bool m_started = false;
};

}  // namespace skyvane
