/*
 * Gives the areas of the server their common ground: time, chance, the reading and writing of
 * requests, and the way to add routes. Areas enter one process-wide list through RegisterArea, and
 * Areas hands out a sorted copy of it. A route added through Context is wrapped by Guarded, so its
 * handler holds the context's mutex while it runs, and Locked takes the same mutex. Clock and
 * Random have no lock of their own and rely on that one when handlers use them.
 */
#include "standin/StandinCore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace standin {
namespace {

double RealNowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::uint64_t Mix(std::uint64_t x) {
    // Without this addition an input of 0 would stay 0 through the shifts and multiplications
    // below.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::vector<Area>& AreaList() {
    // Built on the first call, because areas register from initializers at namespace scope in
    // other source files, whose order is not fixed.
    static std::vector<Area> areas;
    return areas;
}

}  // namespace

// A speed of zero or less cannot be divided by, so it falls back to real time; 1 minute per hour
// gives a speed of 60.
Clock::Clock(const Options& options)
    : m_start(options.startTime.value_or(RealNowSeconds())),
      m_speed(options.minutesPerHour > 0.0 ? 60.0 / options.minutesPerHour : 1.0),
      m_realStart(Real::now()) {}

double Clock::Now() const {
    double elapsed = std::chrono::duration<double>(Real::now() - m_realStart).count();
    return m_start + m_offset + elapsed * m_speed;
}

void Clock::Advance(double seconds) {
    m_offset += seconds;
}

std::int64_t Random::Int(std::int64_t low, std::int64_t high) {
    // The distribution requires low <= high, so reversed bounds are swapped.
    if (high < low) {
        std::swap(low, high);
    }
    return std::uniform_int_distribution<std::int64_t>(low, high)(m_engine);
}

double Random::Real(double low, double high) {
    // Written as a negation so that a NaN bound also ends here; this path draws nothing from the
    // engine.
    if (!(high > low)) {
        return low;
    }
    return std::uniform_real_distribution<double>(low, high)(m_engine);
}

bool Random::Chance(double probability) {
    // Draws even for a probability of 0, so the engine moves on the same way whatever the
    // probability is.
    return Real(0.0, 1.0) < probability;
}

double StableNoise(std::uint64_t seed, std::int64_t a, std::int64_t b, std::int64_t c) {
    // Each input is mixed into the previous hash, so the order of a, b and c matters. Negative
    // values wrap to unsigned, which is well defined.
    std::uint64_t h = Mix(seed);
    h = Mix(h ^ static_cast<std::uint64_t>(a));
    h = Mix(h ^ static_cast<std::uint64_t>(b));
    h = Mix(h ^ static_cast<std::uint64_t>(c));
    // Keeps the top 53 bits, which a double holds exactly; the largest result is (2^53 - 1) /
    // 2^53, still below 1.
    return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // H. Hinnant's algorithm: years start in March, so that the leap day ends them.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era -1
    // and year 399 of that era.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;
    // Counts from 0 on 1 March. The day is not checked against the month's length: 31 April gives
    // 61, the same as 1 May.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969: era 4, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void SendJson(httplib::Response& response, const nlohmann::json& body, int status) {
    response.status = status;
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json");
}

void SendError(httplib::Response& response, int status, std::string_view error) {
    SendJson(response, nlohmann::json{{"error", std::string(error)}}, status);
}

std::optional<nlohmann::json> ReadJson(const httplib::Request& request) {
    // With exceptions off, bad or empty input yields a discarded value. The text "null" is valid
    // JSON and comes back as a present null, so callers still have to check the type.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        return std::nullopt;
    }
    return body;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Reaching the end is required, so "12a" is refused, as are a lone "+" and a number beyond 64
    // bits.
    if (begin == end || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

namespace {

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned int byte = 0;
        // Needs two hex digits after the percent sign: "%3D" becomes "=", while "%4G" or a cut-off
        // "%4" is kept as it stands. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr ==
                text.data() + i + 3) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::string> Query(const httplib::Request& request, const std::string& name) {
    // The announcement tags "tags=countryCode=PL,platform=android" hold "=" of their own.
    std::string_view target = request.target;
    std::size_t mark = target.find('?');
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view query = target.substr(mark + 1);
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        std::size_t end = query.find('&');
        std::string_view parameter = query.substr(0, end);
        std::size_t equals = parameter.find('=');
        // Names are compared after decoding, and the first match wins. A parameter without "="
        // gives an empty string, which differs from the none of an absent one.
        if (PercentDecoded(parameter.substr(0, equals)) == name) {
            return equals == std::string_view::npos ? std::string()
                                                    : PercentDecoded(parameter.substr(equals + 1));
        }
        if (end == std::string_view::npos) {
            break;
        }
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

// Keeps a reference to the server, which must therefore outlive the context.
Context::Context(httplib::Server& server, const Options& options)
    : options(options), clock(options), random(options.seed), m_server(server) {}

Handler Context::Guarded(Handler handler) {
    // The wrapper captures this, so the context must exist for as long as the server may call its
    // routes. The mutex is not recursive: a handler must not call Locked.
    return [this, handler = std::move(handler)](const httplib::Request& request,
                                                httplib::Response& response) {
        std::lock_guard<std::mutex> guard(m_lock);
        handler(request, response);
    };
}

void Context::Get(const std::string& pattern, Handler handler) {
    m_server.Get(pattern, Guarded(std::move(handler)));
}
void Context::Post(const std::string& pattern, Handler handler) {
    m_server.Post(pattern, Guarded(std::move(handler)));
}
void Context::Patch(const std::string& pattern, Handler handler) {
    m_server.Patch(pattern, Guarded(std::move(handler)));
}
void Context::Put(const std::string& pattern, Handler handler) {
    m_server.Put(pattern, Guarded(std::move(handler)));
}
void Context::Delete(const std::string& pattern, Handler handler) {
    m_server.Delete(pattern, Guarded(std::move(handler)));
}

void Context::Locked(const std::function<void()>& action) {
    std::lock_guard<std::mutex> guard(m_lock);
    action();
}

bool RegisterArea(std::string name, AreaRegistration registration) {
    // The list has no lock, so registration must not overlap with another use of it.
    AreaList().push_back({std::move(name), registration});
    return true;
}

std::vector<Area> Areas() {
    std::vector<Area> areas = AreaList();
    // Registration order depends on the initialization order of the source files; sorting the copy
    // makes the result independent of it for distinct names.
    std::sort(areas.begin(), areas.end(),
              [](const Area& a, const Area& b) { return a.name < b.name; });
    return areas;
}

}  // namespace standin
