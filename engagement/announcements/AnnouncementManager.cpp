/*
 * Fetches announcements, keeps them newest first and tells whether one is newer than the stored
 * marker. The first enabling starts a routine that waits for the profile and the station, asks for
 * the tagged list, and asks for the untagged one only once the first has arrived. The merged
 * result goes to SetCurrentAnnouncements, which sorts, stores and then raises the event. Awake
 * must have set the host address before a request is built.
 */
#include "engagement/announcements/AnnouncementManager.h"

#include <algorithm>
#include <utility>

#include "core/Neighbours.h"
#include "engagement/announcements/AnnouncementServer.h"
#include "engagement/announcements/AnnouncementUserData.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"

namespace skyvane {

std::string AnnouncementManager::AnnouncementsConn;
engine::Ref<AnnouncementManager> AnnouncementManager::m_instance;

AnnouncementManager* AnnouncementManager::Instance() {
    // A search that finds nothing is not remembered: the next call searches again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<AnnouncementManager>();
    }
    return m_instance.Get();
}

const std::vector<Announcement>* AnnouncementManager::CurrentAnnouncements() const {
    return m_currentAnnouncements ? &*m_currentAnnouncements : nullptr;
}

void AnnouncementManager::SetCurrentAnnouncements(std::vector<Announcement> announcements) {
    // The comparison must stay strict, since std::sort needs equal stamps to compare false both
    // ways. IsNewAnnouncementAvailable relies on this order, as it looks at the front alone.
    std::sort(
        announcements.begin(), announcements.end(),
        [](const Announcement& a, const Announcement& b) { return a.Timestamp() > b.Timestamp(); });
    // Replaces the held list, so a reference into the old one must not be kept across this call.
    // Storing comes before the event so that listeners read the new list.
    m_currentAnnouncements = std::move(announcements);
    OnAnnouncementsUpdate.Raise();
}

void AnnouncementManager::GetAnnouncements(std::string tags, AnnouncementsCallback cb) {
    StartRoutine(AnnouncementServer::RequestGetAnnoucements(
        std::move(tags), AnnouncementsConn,
        [cb = std::move(cb)](std::optional<std::vector<Announcement>> announcements) {
            // A failure reaches no callback. During the refresh, either failed request therefore
            // ends the chain and leaves the held list as it was.
            if (announcements && cb) {
                cb(std::move(*announcements));
            }
        }));
}

std::int64_t AnnouncementManager::GetLatestSeenAnnoucementTimestamp() {
    return static_cast<std::int64_t>(engine::PlayerPrefs::GetInt(kLatestSeenKey, 0));
}

void AnnouncementManager::SetLatestSeenAnnoucementTimestamp(std::int64_t timestamp) {
    // NOTE: markers already stored are 32-bit; the low bits keep them comparable until 2038.
    engine::PlayerPrefs::SetInt(kLatestSeenKey,
                                static_cast<int>(static_cast<std::uint32_t>(timestamp)));
}

bool AnnouncementManager::IsNewAnnouncementAvailable() const {
    return m_currentAnnouncements && !m_currentAnnouncements->empty() &&
           m_currentAnnouncements->front().Timestamp() > GetLatestSeenAnnoucementTimestamp();
}

void AnnouncementManager::Awake() {
    AnnouncementsConn = engine::AppConfig::Current().announcementsUrl;
}

void AnnouncementManager::OnEnable() {
    // The flag is not cleared again, so disabling and re-enabling the object starts no second
    // refresh.
    if (!m_started) {
        m_started = true;
        StartRoutine(RefreshAnnouncements());
    }
}

engine::Routine AnnouncementManager::RefreshAnnouncements() {
    engine::WaitUntil known{[] {
        const Neighbours& neighbours = Neighbours::Current();
        return neighbours.CurrentUserProfile().has_value() &&
               neighbours.WeatherStation().has_value();
    }};
    co_await std::move(known);
    const std::string platform = AnnouncementUserData::IsIPhone() ? "ios" : "android";
    // The station is dereferenced unchecked because the wait above ends only once one is known.
    const std::string tags =
        "countryCode=" + Neighbours::Current().WeatherStation()->country + ",platform=" + platform;
    GetAnnouncements(tags, [this](std::vector<Announcement> tagged) {
        GetAnnouncements(
            "", [this, working = std::move(tagged)](std::vector<Announcement> untagged) mutable {
                for (Announcement& announcement : untagged) {
                    // The search also covers entries appended by this loop: ids 1, 2 merged with
                    // 2, 3, 3 give 1, 2, 3. For a shared id the tagged copy is the one kept.
                    bool held = std::any_of(
                        working.begin(), working.end(), [&announcement](const Announcement& a) {
                            return a.AnnouncementID() == announcement.AnnouncementID();
                        });
                    if (!held) {
                        working.push_back(std::move(announcement));
                    }
                }
                SetCurrentAnnouncements(std::move(working));
            });
    });
}

}  // namespace skyvane
