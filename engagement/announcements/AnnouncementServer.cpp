/*
 * Asks the announcements host for one month of items and turns the reply into Announcement
 * records. The routine builds the query, awaits the reply, logs a failed or unreadable one, and
 * hands the outcome to cb as its last step. ReadAnnouncements works on the parsed JSON alone and
 * needs no request.
 */
#include "engagement/announcements/AnnouncementServer.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/TimeReads.h"
#include "core/json/RecordReader.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace skyvane {

using engine::Log;
using engine::PercentEncodeQueryValue;

namespace {

// One element of the reply; it makes an announcement only with a "published" date.
struct AnnouncementElement {
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::int64_t> published;
};

}  // namespace

std::vector<Announcement> AnnouncementServer::ReadAnnouncements(const nlohmann::json& reply) {
    using R = AnnouncementElement;
    // Each row ties a JSON key to the member it fills and to the reader used for it. The
    // "published" row yields the integer that becomes the announcement's time stamp, by which the
    // manager sorts.
    static const wire::Field<R> kFields[] = {
        {"id", &R::id, wire::Required, wire::WrittenText},
        {"title", &R::title, wire::Required, wire::WrittenText},
        {"content", &R::content, wire::Required, wire::WrittenText},
        {"published", &R::published, wire::Required, IsoUnixSeconds},
    };
    std::vector<Announcement> announcements;
    // A reply of another shape counts as an empty list, not as a failure, so the manager's refresh
    // goes on with it.
    if (!reply.is_array()) {
        return announcements;
    }
    // Elements that are skipped count among the ten.
    const std::size_t examined = std::min(reply.size(), kMaxAnnouncementsPerRequest);
    // Of twelve elements the last two are not looked at; if one of the first ten has no date, at
    // most nine announcements come out.
    for (std::size_t i = 0; i < examined; ++i) {
        // A fresh element on each turn keeps the fields of a skipped one from carrying over, and
        // lets the texts be moved out below.
        AnnouncementElement element;
        if (wire::ReadRecord(reply[i], element, kFields) && element.published) {
            announcements.emplace_back(std::move(element.id), std::move(element.title),
                                       std::move(element.content), *element.published);
        }
    }
    return announcements;
}

// The strings are taken by value so that the routine owns them while it is suspended, when the
// caller's own may be gone.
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
    // Lives in the routine's frame, so it is still there when the awaited send fills it.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        CustomRequest(url, CustomRequest::REQUEST_METHOD::GET, std::nullopt), reply);
    co_await std::move(send);
    // Stays absent for a failed or unreadable reply, which is how cb tells these from a list
    // without items.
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
