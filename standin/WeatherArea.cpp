// The weather-data service under "/skyvane/weather-data": the current weather of a station, its
// cached forecast of the next four days, hour by hour, and one forecast hour by UTC date. It holds
// no state: the weather comes from the model of WeatherArea.h.
#include "standin/WeatherArea.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// One sky condition; the texts are string literals, so copies of the struct can share the
// pointers.
struct Sky {
    int overcast;
    int id;
    const char* name;
    const char* desc;
};
constexpr Sky kClear = {0, 800, "clear", "clear sky"};
constexpr Sky kFewClouds = {1, 801, "fewclouds", "few clouds"};
constexpr Sky kClouds = {2, 803, "clouds", "broken clouds"};
constexpr Sky kRain = {3, 500, "rain", "light rain"};
// Shares overcast 3 with kRain; only the id and the texts tell the two apart.
constexpr Sky kDrizzle = {3, 300, "drizzle", "light intensity drizzle"};
constexpr Sky kSnow = {4, 600, "snow", "light snow"};
constexpr Sky kThunderstorm = {5, 211, "thunderstorm", "thunderstorm"};
constexpr Sky kFog = {6, 741, "atmosphere", "fog"};

int DayOfYear(double unixSeconds) {
    // Near enough for the sun and the seasons: the mean year's days since 1970-01-01.
    double days = std::floor(unixSeconds / kDay);
    // Counts from 0 and can be a day off around New Year: day 365 (1 January 1971) still gives
    // 365, and day 366 gives 0.
    double year = std::fmod(days, 365.2425);
    if (year < 0) {
        year += 365.2425;
    }
    return static_cast<int>(year);
}

// Hours of daylight at the latitude on the day.
double DaylightHours(double lat, int dayOfYear) {
    // The sun's tilt in radians: zero around day 81 and at most 23.44 degrees either way.
    double declination = 23.44 * std::sin(2 * kPi * (dayOfYear - 81) / 365.0) * kPi / 180.0;
    // The cosine of the sun's hour angle at sunset. At the equator it is 0, which gives 90 degrees
    // each side of noon and so 12 hours.
    double x = -std::tan(lat * kPi / 180.0) * std::tan(declination);
    // Near the poles the value can leave the range of acos. Clamped to 1 it gives 0 hours of
    // daylight, clamped to -1 it gives 24.
    x = std::clamp(x, -1.0, 1.0);
    return 2.0 * std::acos(x) * 180.0 / kPi / 15.0;
}

double TemperatureAt(std::uint64_t seed, const Station& station, double t) {
    int day = DayOfYear(t);
    // Summer lies in July in the north and in January in the south.
    double season = std::cos(2 * kPi * (day - 200) / 365.0) * (station.lat >= 0 ? 1.0 : -1.0);
    // fmod keeps the sign of its input, hence the correction below: 02:00 UTC on 1 January 1970 at
    // offset -5 gives -3, which becomes 21.
    double localHours = std::fmod(t / kHour + station.utcOffsetHours, 24.0);
    if (localHours < 0) {
        localHours += 24.0;
    }
    // Peaks at 15:00 local time and is lowest at 03:00.
    double daily = std::cos(2 * kPi * (localHours - 15.0) / 24.0);
    // Noise that moves smoothly from hour to hour.
    double hour = std::floor(t / kHour);
    double fraction = t / kHour - hour;
    // Scales the noise from 0..1 to -1..1. This hour's n1 is the next hour's n0, so the line
    // between them has no jump on the hour. The last argument, 7, keeps this series apart from
    // those for sky (1 and 2) and wind (3).
    double n0 = StableNoise(seed, station.id, static_cast<std::int64_t>(hour), 7) * 2 - 1;
    double n1 = StableNoise(seed, station.id, static_cast<std::int64_t>(hour) + 1, 7) * 2 - 1;
    double noise = n0 + (n1 - n0) * fraction;
    // The swings add up: Warsaw, with mean 9 and daily swing 5, stays within 9 ± (7 + 5 + 1.5), so
    // from -4.5 to 22.5 degrees.
    return station.meanTempC + 7.0 * season + station.dailySwingC * daily + 1.5 * noise;
}

Sky SkyAt(std::uint64_t seed, const Station& station, double t, double tempC) {
    // Blocks of three hours counted from the Unix epoch, so they follow UTC and not local time:
    // 14:00 UTC lies in the block from 12:00 to 15:00.
    auto block = static_cast<std::int64_t>(std::floor(t / (3 * kHour)));
    double wet = StableNoise(seed, station.id, block, 1);
    // A second, separate draw, so the kind of sky does not depend on how far wet lies below the
    // wetness. Both draws hold for the block, but the temperature does not, so rain can turn to
    // snow within it.
    double kind = StableNoise(seed, station.id, block, 2);
    if (wet < station.wetness) {
        // The order of these checks sets the shares. Above 5 degrees a wet block is a thunderstorm
        // in 12% of cases, fog in 13%, drizzle in 20% and rain in 55%; at 5 degrees or less the
        // thunderstorm's share becomes fog as well. Snow takes the place of drizzle and rain at 1
        // degree or less.
        if (kind < 0.12) {
            return tempC > 5 ? kThunderstorm : kFog;
        }
        if (kind < 0.25) {
            return kFog;
        }
        if (tempC <= 1.0) {
            return kSnow;
        }
        return kind < 0.45 ? kDrizzle : kRain;
    }
    // Dry blocks split into 40% clear, 35% few clouds and 25% clouds.
    if (kind < 0.4) {
        return kClear;
    }
    return kind < 0.75 ? kFewClouds : kClouds;
}

int Round(double value) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

// Expects the station id in the first group of the route's pattern. On null the 404 answer is
// already written, so the caller only has to return.
const Station* StationOfPath(const httplib::Request& request, httplib::Response& response) {
    std::optional<std::int64_t> id = ParseInt(request.matches[1].str());
    const Station* station = id ? FindStation(*id) : nullptr;
    if (station == nullptr) {
        SendError(response, 404, "NotFound");
    }
    return station;
}

void Register(Context& context) {
    const std::uint64_t seed = context.options.seed;
    // The handlers capture this reference, which stands for the context's own Clock and not for a
    // local, so it stays valid after Register returns for as long as the context exists.
    Clock& clock = context.clock;
    context.Get(R"(/skyvane/weather-data/current/([^/]+))",
                [seed, &clock](const httplib::Request& request, httplib::Response& response) {
                    if (const Station* station = StationOfPath(request, response)) {
                        // Cut to a whole second, so the weather is computed for exactly the
                        // timestamp that is sent.
                        double now = std::floor(clock.Now());
                        SendJson(response, CurrentWeatherJson(WeatherAt(seed, *station, now)));
                    }
                });
    context.Get(R"(/skyvane/weather-data/cached/forecast/([^/]+))",
                [seed, &clock](const httplib::Request& request, httplib::Response& response) {
                    const Station* station = StationOfPath(request, response);
                    if (station == nullptr) {
                        return;
                    }
                    // The first entry is the next full hour, strictly after now: both 10:00 and
                    // 10:20 start the list at 11:00.
                    double nextHour = (std::floor(clock.Now() / kHour) + 1) * kHour;
                    nlohmann::json forecasts = nlohmann::json::array();
                    // Four days, so that the coming days' list has whole days and nights.
                    for (int k = 0; k < 4 * 24; ++k) {
                        forecasts.push_back(
                            ForecastEntryJson(WeatherAt(seed, *station, nextHour + k * kHour)));
                    }
                    SendJson(response, {{"forecasts", forecasts}});
                });
    context.Get(R"(/skyvane/weather-data/forecast/([^/]+)/([^/]+)/([^/]+)/([^/]+)/([^/]+))",
                [seed](const httplib::Request& request, httplib::Response& response) {
                    const Station* station = StationOfPath(request, response);
                    if (station == nullptr) {
                        return;
                    }
                    // The path runs station, day, month, year, hour: ".../forecast/3/15/7/2024/12"
                    // is 15 July 2024, 12:00 UTC.
                    std::optional<std::int64_t> day = ParseInt(request.matches[2].str());
                    std::optional<std::int64_t> month = ParseInt(request.matches[3].str());
                    std::optional<std::int64_t> year = ParseInt(request.matches[4].str());
                    std::optional<std::int64_t> hour = ParseInt(request.matches[5].str());
                    // The presence checks come first, so no empty optional is read. A day up to 31
                    // passes in every month, and DaysFromCivil carries the excess over: 31 April
                    // is answered as 1 May.
                    if (!day || !month || !year || !hour || *month < 1 || *month > 12 || *day < 1 ||
                        *day > 31 || *year < 1970 || *year > 9999 || *hour < 0 || *hour > 23) {
                        SendError(response, 400, "BadRequest");
                        return;
                    }
                    // 2 January 1970 at 6 gives 86400 + 21600 = 108000. Being a full hour, it
                    // yields the same entry as the cached forecast has for that hour.
                    double t = static_cast<double>(DaysFromCivil(*year, *month, *day)) * kDay +
                               static_cast<double>(*hour) * kHour;
                    SendJson(response, ForecastEntryJson(WeatherAt(seed, *station, t)));
                });
}

// Exists for the side effect of its initializer; nothing reads the value.
[[maybe_unused]] const bool kRegistered = RegisterArea("weather", &Register);

}  // namespace

WeatherSample WeatherAt(std::uint64_t seed, const Station& station, double t) {
    WeatherSample sample;
    sample.timestamp = t;
    sample.tempC = TemperatureAt(seed, station, t);
    // Drawn once per hour with no blending, so the wind steps on the hour while the temperature
    // glides.
    double gust =
        StableNoise(seed, station.id, static_cast<std::int64_t>(std::floor(t / kHour)), 3);
    // The factor runs from 0.4 up to 1.6: a mean of 14 km/h gives winds from 5.6 to 22.4.
    sample.windKph = std::max(0.0, station.meanWindKph * (0.4 + 1.2 * gust));
    // Needs the temperature computed above, which decides between rain and snow and between
    // thunderstorm and fog.
    Sky sky = SkyAt(seed, station, t, sample.tempC);
    sample.overcast = sky.overcast;
    sample.overcastId = sky.id;
    sample.overcastName = sky.name;
    sample.overcastDesc = sky.desc;

    double offset = station.utcOffsetHours * kHour;
    // Shifts to local time, rounds down to the day and shifts back, giving local midnight in Unix
    // seconds. For New York at t = 7200 this is -68400, 05:00 UTC on the day before, since it is
    // still 21:00 there.
    double localMidnight = std::floor((t + offset) / kDay) * kDay - offset;
    double daylight = DaylightHours(station.lat, DayOfYear(t));
    // Solar noon moves with the longitude's distance from the zone's meridian.
    double noon = 12.0 + (station.utcOffsetHours * 15.0 - station.lon) / 15.0;
    // Warsaw, at 21.01 degrees east in zone +1, has its noon at about 11.6 hours, so 12 hours of
    // daylight run from about 05:36 to 17:36 local time.
    sample.sunrise = static_cast<std::int64_t>(localMidnight + (noon - daylight / 2) * kHour);
    sample.sunset = static_cast<std::int64_t>(localMidnight + (noon + daylight / 2) * kHour);
    if (sample.sunrise == sample.sunset) {
        // Polar night: the sun stays down; keep the two apart so that the day is empty.
        sample.sunset = sample.sunrise + 1;
    }
    return sample;
}

// Fahrenheit and miles come from the unrounded values: 20.4 degrees is sent as 20 and 69, whereas
// converting the rounded 20 would give 68.
nlohmann::json CurrentWeatherJson(const WeatherSample& sample) {
    return {{"timestamp", static_cast<std::int64_t>(sample.timestamp)},
            {"temp_c", Round(sample.tempC)},
            {"temp_f", Round(sample.tempC * 1.8 + 32)},
            {"windspd_kph", Round(sample.windKph)},
            {"windspd_mph", Round(sample.windKph / 1.609344)},
            {"overcast_id", sample.overcastId},
            {"overcast", sample.overcast},
            {"overcast_name", sample.overcastName},
            {"overcast_desc", sample.overcastDesc},
            {"sunrise", sample.sunrise},
            {"sunset", sample.sunset}};
}

// Converts and rounds just as CurrentWeatherJson does, so both agree on the same sample, but
// leaves out sunrise and sunset.
nlohmann::json ForecastEntryJson(const WeatherSample& sample) {
    return {{"overcast_name", sample.overcastName},
            {"overcast_desc", sample.overcastDesc},
            {"overcast_id", sample.overcastId},
            {"overcast", sample.overcast},
            {"temp_c", Round(sample.tempC)},
            {"temp_f", Round(sample.tempC * 1.8 + 32)},
            {"timestamp", static_cast<std::int64_t>(sample.timestamp)},
            {"windspd_kph", Round(sample.windKph)},
            {"windspd_mph", Round(sample.windKph / 1.609344)}};
}

}  // namespace standin
