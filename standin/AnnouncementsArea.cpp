// The announcements host's "/announcements": news items of the asked period, for a tag text
// such as "countryCode=pl,platform=android" (the items for that country and platform) or for
// no tags (the items for everyone). Bodies carry links and a picture of the asset host.
#include <string>
#include <vector>

#include "standin/SideModes.h"
#include "standin/StandinCore.h"

namespace standin {
namespace {

struct Item {
    const char* id;
    const char* title;
    // "$assets" becomes the asset host's address.
    const char* content;
    // Days before the stand-in's start.
    double ageDays;
    // Empty for everyone; else every tag must be among the request's. Lower-case, as the
    // request's tags are compared.
    std::vector<std::string> tags;
};

const std::vector<Item>& Items() {
    static const std::vector<Item> items = {
        {"welcome",
         "Welcome to Skyvane",
         "Predict the weather at your station and win cash!\nYour station: $weatherStationID "
         "($country). <image src=\"$assets/skyvane/announcement/welcome\"/>Good luck, $userID! "
         "<link type=\"web\" href=\"https://skyvane.example/welcome\">How to play</link>",
         1.0,
         {}},
        {"update",
         "A new version is out",
         "Version $appVersion is yours. Rate us on $storeName: <link type=\"store\" "
         "href=\"$storeURL\">Open the store</link>",
         3.0,
         {}},
        {"pl-android",
         "Nowe stacje w Polsce",
         "Three new stations in Poland. <link type=\"web\" href=\"https://skyvane.example/pl\">"
         "Read more</link>",
         2.0,
         {"countrycode=pl", "platform=android"}},
        {"pl-ios",
         "Nowe stacje w Polsce",
         "Three new stations in Poland, now on your iPhone.",
         2.0,
         {"countrycode=pl", "platform=ios"}},
        {"it-android",
         "Nuove stazioni in Italia",
         "New stations in Rome and Milan. <image src=\"$assets/skyvane/announcement/welcome\">"
         "</image>",
         4.0,
         {"countrycode=it", "platform=android"}},
        {"old", "Last season's champions", "Too old to be shown.", 45.0, {}},
    };
    return items;
}

std::vector<std::string> SplitTags(const std::string& text) {
    std::vector<std::string> tags;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        std::string tag = text.substr(start, comma == std::string::npos ? comma : comma - start);
        for (char& c : tag) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (!tag.empty()) {
            tags.push_back(tag);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return tags;
}

bool Matches(const Item& item, const std::vector<std::string>& asked) {
    if (item.tags.empty() || asked.empty()) {
        return item.tags.empty() && asked.empty();
    }
    for (const std::string& tag : item.tags) {
        bool found = false;
        for (const std::string& candidate : asked) {
            found = found || candidate == tag;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// "yyyy-MM-ddTHH:mm:ss" as the game writes it, read as UTC; none for anything else.
std::optional<double> ReadDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    const auto days = static_cast<double>(DaysFromCivil(year, month, day));
    return days * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

std::string IsoDate(double unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void Register(Context& context) {
    const double start = context.clock.Now();
    context.Get("/announcements", [&context, start](const httplib::Request& request,
                                                    httplib::Response& response) {
        // The game asks in its local time; a day of slack on each side covers any zone.
        const double now = side_modes::WireTime(context, context.clock.Now());
        const double after =
            ReadDate(Query(request, "after").value_or("")).value_or(now - 31 * 86400.0) - 86400.0;
        const double before =
            ReadDate(Query(request, "before").value_or("")).value_or(now) + 86400.0;
        const std::vector<std::string> asked = SplitTags(Query(request, "tags").value_or(""));
        const std::string assets = "http://" + request.get_header_value("Host");
        nlohmann::json items = nlohmann::json::array();
        for (const Item& item : Items()) {
            const double published = side_modes::WireTime(context, start - item.ageDays * 86400.0);
            if (!Matches(item, asked) || published < after || published > before) {
                continue;
            }
            std::string content = item.content;
            for (std::size_t at = content.find("$assets"); at != std::string::npos;
                 at = content.find("$assets", at)) {
                content.replace(at, 7, assets);
            }
            items.push_back({{"id", item.id},
                             {"title", item.title},
                             {"content", content},
                             {"published", IsoDate(published)}});
        }
        SendJson(response, items);
    });
}

[[maybe_unused]] const bool kRegistered = RegisterArea("announcements", &Register);

}  // namespace
}  // namespace standin
