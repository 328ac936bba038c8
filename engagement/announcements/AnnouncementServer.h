#pragma once
// The announcements host: the items of the last month for a text of tags, at most ten per
// request. The request is a routine that the announcement manager runs on its own object.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engagement/announcements/Announcement.h"
#include "engine/core/Routine.h"

namespace skyvane {

class AnnouncementServer {
public:
    using AnnouncementsCallback =
        std::function<void(std::optional<std::vector<Announcement>> announcements)>;

    // The most elements of one reply that are looked at.
    static constexpr std::size_t kMaxAnnouncementsPerRequest = 10;

    // GET servicePath + "/announcements?after=...&before=...&tags=..." with every query value
    // percent-encoded; calls cb once with the list, or with nothing after a failure.
    static engine::Routine RequestGetAnnoucements(std::string tags, std::string servicePath,
                                                  AnnouncementsCallback cb);
    // The announcements of a reply's top-level array.
    static std::vector<Announcement> ReadAnnouncements(const nlohmann::json& reply);
};

}  // namespace skyvane
