#include "engagement/announcements/AnnouncementServer.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace skyvane {

using engine::Log;
using engine::PercentEncodeQueryValue;

std::vector<Announcement> AnnouncementServer::ReadAnnouncements(const nlohmann::json& reply) {
    std::vector<Announcement> announcements;
    if (!reply.is_array()) {
        return announcements;
    }
    // Elements that are skipped count among the ten.
    const std::size_t examined = std::min(reply.size(), kMaxAnnouncementsPerRequest);
    for (std::size_t i = 0; i < examined; ++i) {
        const nlohmann::json& element = reply[i];
        if (!element.is_object() || !element.contains("id") || !element.contains("title") ||
            !element.contains("content") || !element.contains("published")) {
            continue;
        }
        std::optional<std::string> id, title, content, published;
        AuxiliaryMethods::JSONObjectGetField(element, "id", id);
        AuxiliaryMethods::JSONObjectGetField(element, "title", title);
        AuxiliaryMethods::JSONObjectGetField(element, "content", content);
        AuxiliaryMethods::JSONObjectGetField(element, "published", published);
        if (!published) {
            continue;
        }
        engine::DateTime date = AuxiliaryMethods::ISO8601FormatToDateTime(*published);
        if (date == engine::DateTime::MinValue()) {
            continue;
        }
        std::int64_t seconds =
            AuxiliaryMethods::ToInt64Saturated(AuxiliaryMethods::DateTimeToUnixTimestamp(date));
        announcements.emplace_back(std::move(id), std::move(title), std::move(content), seconds);
    }
    return announcements;
}

engine::Routine AnnouncementServer::RequestGetAnnoucements(std::string tags,
                                                           std::string servicePath,
                                                           AnnouncementsCallback cb) {
    const std::string after =
        AuxiliaryMethods::DateTimeToISO8601Format(engine::DateTime::Now().AddMonths(-1));
    const std::string before = AuxiliaryMethods::DateTimeToISO8601Format(engine::DateTime::Now());
    // The tags read "countryCode=PL,platform=android" on the wire: their "=" and "," stay.
    const std::string url = servicePath + "/announcements?after=" + PercentEncodeQueryValue(after) +
                            "&before=" + PercentEncodeQueryValue(before) +
                            "&tags=" + PercentEncodeQueryValue(tags);
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(url, CustomRequest::REQUEST_METHOD::GET, std::nullopt), reply);
    co_await std::move(send);
    std::optional<std::vector<Announcement>> announcements;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting announcements: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing announcements: " + reply.message);
    } else {
        announcements = ReadAnnouncements(reply.json);
    }
    if (cb) {
        cb(std::move(announcements));
    }
}

}  // namespace skyvane
