// The bets, odds and notifications routes; see BetsArea.h.
#include "standin/BetsArea.h"

#include <algorithm>
#include <cmath>

#include "standin/AccountArea.h"
#include "standin/CelebrityArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"
#include "standin/Stations.h"
#include "standin/WeatherArea.h"

namespace standin {

namespace {

using nlohmann::json;

constexpr double kHour = 3600.0;
// Minutes of the stand-in's clock between a slot's end and its result.
constexpr double kResolutionDelay = 5 * 60.0;
// The number of unresolved bets a player may hold without a fee. The cost route and the placing
// route both test ActiveBets against it with >=, so the sixth bet at once is the first that costs
// extra.
constexpr int kFreeSlots = 5;
// An extra slot is paid in one of two ways, never both: these gems come from the player's coins,
// or kExtraSlotCash is added to the cash taken with the stake.
constexpr std::int32_t kExtraSlotGems = 20;
constexpr std::int32_t kExtraSlotCash = 1000;
// The price of each single mistake taken off a result, in coins. The preview and the real fix both
// multiply it by Mistakes::Total, so the quoted price and the charged one agree.
constexpr std::int32_t kGemsPerFix = 5;
// The position in this list is the overcast number used in bets, samples and replies: 0 is clear,
// 6 is atmosphere. Placing a bet accepts 0 to 6, so a change of length needs that check changed
// too.
constexpr const char* kSkyNames[] = {"clear", "fewclouds",    "clouds",    "rain",
                                     "snow",  "thunderstorm", "atmosphere"};
// The lowest km/h of Beaufort numbers 1 to 12.
constexpr double kBeaufortKph[] = {1, 6, 12, 20, 29, 39, 50, 62, 75, 89, 103, 118};

// Keeps odds to two decimals, so that the odds sent to the game are the very numbers the winnings
// are computed from.
double Round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

// --- Units -------------------------------------------------------------------------------------

double FromKph(double kph, const std::string& unit) {
    if (unit == "mps") {
        return kph / 3.6;
    }
    if (unit == "mph") {
        return kph / 1.609344;
    }
    // Counts the band starts at or below the speed, which gives the Beaufort number directly: 0.5
    // km/h gives 0, 5 gives 1, 12 gives 3, and 118 or more gives 12. The bound on number is tested
    // first and keeps the index within the table.
    if (unit == "bft") {
        int number = 0;
        while (number < 12 && kph >= kBeaufortKph[number]) {
            ++number;
        }
        return number;
    }
    // "kph" and any name not handled above pass through unchanged; ToKph does the same, so the two
    // functions stay inverse for them.
    return kph;
}

// A range end in the unit to km/h; a Beaufort number's range is its whole band.
double ToKph(double value, const std::string& unit, bool upper) {
    if (unit == "mps") {
        return value * 3.6;
    }
    if (unit == "mph") {
        return value * 1.609344;
    }
    if (unit == "bft") {
        // The clamp keeps the table index valid for any input, and a fraction is cut off, so 3.7
        // counts as 3.
        int number = static_cast<int>(std::clamp(value, 0.0, 12.0));
        // The top of a band is one below the start of the next: number 3 ends at 20 - 1 = 19 km/h.
        // Number 12 has no next band, so a fixed 200 closes it.
        if (upper) {
            return number >= 12 ? 200.0 : kBeaufortKph[number] - 1;
        }
        // The table starts at number 1, so number n sits at index n - 1 and number 0 needs its own
        // answer. Number 3 starts at 12 km/h, and with its top of 19 both ends convert back to 3
        // in FromKph.
        return number == 0 ? 0.0 : kBeaufortKph[number - 1];
    }
    return value;
}

// Rounds after the conversion, halves away from zero. 5 km/h is 1.39 m/s and becomes 1, while 6
// km/h is 1.67 and becomes 2.
std::int32_t WholeFromKph(double kph, const std::string& unit) {
    return static_cast<std::int32_t>(std::lround(FromKph(kph, unit)));
}

// Samples are in Celsius; callers round after this conversion, not before, so a Fahrenheit value
// loses no precision. 20 becomes 68.
double InUnit(double celsius, bool fahrenheit) {
    return fahrenheit ? celsius * 1.8 + 32.0 : celsius;
}

// Reads the unit from the named query parameter and reduces anything missing or unknown to "kph",
// so the result can be stored and echoed in replies as a unit the conversions know.
std::string WindUnitOf(const httplib::Request& request, const char* name) {
    std::string unit = Query(request, name).value_or("kph");
    return unit == "mps" || unit == "mph" || unit == "bft" ? unit : "kph";
}

// --- Odds --------------------------------------------------------------------------------------

struct Odds {
    // The product of the three factors below, rounded once more. The lucky star's bonus is not
    // part of it; the placing route adds that afterwards.
    double odds;
    double temperature;
    double overcast;
    double wind;
};

// Narrow ranges and an unlikely sky pay more.
Odds OddsFor(std::uint64_t seed, std::int32_t locationID, double timeends, double tempWidthC,
             double windWidthKph, std::int32_t overcast) {
    Odds odds{};
    // A width of 2 degrees gives 1 + 3 / 3 = 2.0, and a width of 0 gives the highest factor, 4.0.
    // The max treats a reversed range as width 0, which keeps the divisor at 1 or more.
    odds.temperature = Round2(1.0 + 3.0 / (std::max(tempWidthC, 0.0) + 1.0));
    // The same shape for wind: a width of 5 km/h gives 1 + 10 / 10 = 2.0, a width of 0 gives 3.0.
    odds.wind = Round2(1.0 + 10.0 / (std::max(windWidthKph, 0.0) + 5.0));
    const Station* station = FindStation(locationID);
    // This middle value stays for an unknown station. For a known one the sky is compared with the
    // weather at the slot's end, the moment Resolve samples too, so the right sky pays 1.2 and a
    // wrong one 2.5.
    odds.overcast = 2.0;
    if (station != nullptr) {
        odds.overcast = WeatherAt(seed, *station, timeends).overcast == overcast ? 1.2 : 2.5;
    }
    // With both range factors at 2.0 and the right sky, the odds are 2.0 * 2.0 * 1.2 = 4.8.
    odds.odds = Round2(odds.temperature * odds.wind * odds.overcast);
    return odds;
}

// --- Records -----------------------------------------------------------------------------------

bool Has(const StandinBet& bet, const char* item) {
    // Tells only whether at least one copy is on the bet, so a second copy of the same item adds
    // no further effect where this test decides.
    return std::find(bet.items.begin(), bet.items.end(), item) != bet.items.end();
}

// How a reply writes what it sends: wind speeds in the player's unit, and the stand-in's moments
// as the game's clock will read them, in whole seconds, so that a game on the real clock waits as
// long as the stand-in's faster clock does.
struct Wire {
    // Held by reference, so a Wire is meant to live only while one reply is built. The handlers
    // make a fresh one for each reply.
    const Context& context;
    std::string windUnit;

    double Time(double standinTime) const {
        return std::round(side_modes::WireTime(context, standinTime));
    }
};

// Wind limits are kept in km/h and converted here to the unit of the reply, which can differ from
// the one the bet was placed in. Temperatures are kept in the unit the player chose and go out as
// they are, with "tempunits" naming it.
json BetJson(const StandinBet& bet, const Wire& wire) {
    const std::string& windUnit = wire.windUnit;
    return {{"user_id", bet.userId},
            {"bet_id", bet.id},
            {"tempunits", bet.fahrenheit ? "fahrenheit" : "celsius"},
            {"windSpeedUnits", windUnit},
            {"locationID", bet.locationID},
            {"overcast", bet.overcast},
            {"tempmin", bet.tempmin},
            {"tempmax", bet.tempmax},
            {"windspdmin", WholeFromKph(bet.windMinKph, windUnit)},
            {"windspdmax", WholeFromKph(bet.windMaxKph, windUnit)},
            {"cashonbet", bet.cashonbet},
            {"cashonwin", bet.cashonwin},
            {"timeslotHours", bet.timeslotHours},
            {"timecreated", wire.Time(bet.timecreated)},
            {"timeends", wire.Time(bet.timeends)},
            {"odds", bet.odds},
            {"temperatureOddsModifier", bet.temperatureOddsModifier},
            {"overcastOddsModifier", bet.overcastOddsModifier},
            {"windSpeedOddsModifier", bet.windSpeedOddsModifier},
            {"resolved", bet.resolved},
            {"items", bet.items}};
}

// A plain copy of the three counts, apart from any stored result, so that the replies can be built
// for counts that are only supposed: those after a fix under preview, or those before the first
// fix.
struct Mistakes {
    std::int32_t temperature = 0;
    std::int32_t overcast = 0;
    std::int32_t wind = 0;
    std::int32_t Total() const { return temperature + overcast + wind; }
};

// All or nothing: a single remaining mistake makes the reward 0. Fixing the last mistake therefore
// turns a lost bet into one that pays the full cashonwin.
std::int64_t Reward(const StandinBet& bet, const Mistakes& mistakes) {
    return mistakes.Total() == 0 ? bet.cashonwin : 0;
}

// A bet without mistakes scores a hundred times its odds, so 4.8 gives 480. Otherwise one mistake
// gives 20, two give 10, and three or more give 0.
std::int64_t Score(const StandinBet& bet, const Mistakes& mistakes) {
    if (mistakes.Total() == 0) {
        return std::lround(bet.odds * 100.0);
    }
    return std::max<std::int64_t>(0, 30 - 10 * mistakes.Total());
}

// The fields that a result and its state before the first fix share, for the given mistakes.
json OutcomeJson(const StandinBet& bet, const StandinResult& result, const Mistakes& mistakes,
                 const Wire& wire) {
    const std::string& windUnit = wire.windUnit;
    // The winnings are worked out from the mistakes passed in, not from the result's own counts,
    // so this one function serves the current, the previewed and the earlier state.
    return {{"type", 1},
            {"time_created", wire.Time(result.created)},
            {"user_temp_low", bet.tempmin},
            {"user_temp_high", bet.tempmax},
            {"user_windspd_low", WholeFromKph(bet.windMinKph, windUnit)},
            {"user_windspd_high", WholeFromKph(bet.windMaxKph, windUnit)},
            {"user_overcast", bet.overcast},
            {"bet_resolution_time", wire.Time(bet.timeends)},
            {"bet_locationID", bet.locationID},
            {"bet_cash_won", Reward(bet, mistakes)},
            {"bet_cash_spent", bet.cashonbet},
            {"bet_odds", bet.odds},
            {"totalMistakes", mistakes.Total()},
            {"mistakesTemperature", mistakes.temperature},
            {"mistakesOvercast", mistakes.overcast},
            {"mistakesWindspeed", mistakes.wind}};
}

json ResultJson(const StandinBet& bet, const StandinResult& result, const Mistakes& mistakes,
                const Wire& wire) {
    const std::string& windUnit = wire.windUnit;
    // Starts from the shared fields and adds those that belong to the result as a whole. The
    // weather is one sample, so the low and high ends of each actual value are the same number.
    json record = OutcomeJson(bet, result, mistakes, wire);
    record.update({{"user_id", bet.userId},
                   {"notification_id", result.id},
                   {"actual_overcast", result.actualOvercast},
                   {"actual_temp_low", result.actualTemp},
                   {"actual_temp_high", result.actualTemp},
                   {"actual_windspd_low", WholeFromKph(result.actualWindKph, windUnit)},
                   {"actual_windspd_high", WholeFromKph(result.actualWindKph, windUnit)},
                   {"claimed", result.claimed},
                   {"bet_id", bet.id},
                   {"temperatureUnits", bet.fahrenheit ? "fahrenheit" : "celsius"},
                   {"leaderboardScore", Score(bet, mistakes)},
                   {"items", bet.items}});
    // Filled only once a fix has been applied. The apply-items route sets all three entries
    // together, so testing the first is enough to read the others.
    if (result.mistakesBefore[0]) {
        // The entries are in the order temperature, overcast, wind, matching the fields of
        // Mistakes; both places must change together.
        Mistakes before{*result.mistakesBefore[0], *result.mistakesBefore[1],
                        *result.mistakesBefore[2]};
        // The assignment yields a reference to the object just stored in the record, so the field
        // added next lands inside the nested object and not in a copy.
        json& unfixed = record["dataBeforeApplyingItems"] = OutcomeJson(bet, result, before, wire);
        unfixed["bet_timeslotHours"] = bet.timeslotHours;
    }
    return record;
}

// Gives a copy, which the preview reduces freely without touching the stored result.
Mistakes MistakesOf(const StandinResult& result) {
    return {result.mistakesTemperature, result.mistakesOvercast, result.mistakesWindspeed};
}

// --- State -------------------------------------------------------------------------------------

StandinBet* FindBet(BetsState& state, std::string_view id) {
    // Searches by id alone and does not look at the owner. Each route that takes an id from a path
    // compares the bet's userId with the request's player itself.
    for (StandinBet& bet : state.bets) {
        if (bet.id == id) {
            return &bet;
        }
    }
    return nullptr;
}

StandinResult* FindResult(BetsState& state, std::string_view id) {
    for (StandinResult& result : state.results) {
        if (result.id == id) {
            return &result;
        }
    }
    return nullptr;
}

// A bet stops counting once Resolve has marked it, whether or not its result has been claimed.
int ActiveBets(const BetsState& state, const std::string& userId) {
    return static_cast<int>(std::count_if(state.bets.begin(), state.bets.end(), [&](const auto& b) {
        return b.userId == userId && !b.resolved;
    }));
}

// Turns every bet whose slot ended a few minutes ago into a result.
void Resolve(BetsState& state, std::uint64_t seed, double now) {
    // There is no timer: the routes that list bets, list results or show one bet call this before
    // they read. Bets that fell due since the last such call are settled together here.
    for (StandinBet& bet : state.bets) {
        // The resolved flag gives each bet one result at most, however often this runs.
        if (bet.resolved || bet.timeends + kResolutionDelay > now) {
            continue;
        }
        bet.resolved = true;
        StandinResult result;
        // Results and bets draw from the same counter with different prefixes, so a bet "b7" may
        // be followed by a result "n8", and no number is used twice.
        result.id = "n" + std::to_string(state.nextNumber++);
        result.betId = bet.id;
        // Dated from the slot's end, not from now, so the result carries the same time no matter
        // when the game next asks.
        result.created = bet.timeends + kResolutionDelay;
        const Station* station = FindStation(bet.locationID);
        if (station != nullptr) {
            // The seed, station and moment are those the odds and the weather-prediction route
            // use, so the outcome is measured against the same weather the player was quoted.
            WeatherSample sample = WeatherAt(seed, *station, bet.timeends);
            // Converted to the bet's unit before rounding, so the comparison below is in the whole
            // degrees the player picked from.
            result.actualTemp =
                static_cast<std::int32_t>(std::lround(InUnit(sample.tempC, bet.fahrenheit)));
            result.actualWindKph = static_cast<std::int32_t>(std::lround(sample.windKph));
            result.actualOvercast = sample.overcast;
        }
        // The thermometer moves both ends of the range out by one degree of the bet's unit. At
        // most one of the two differences below can be positive for an ordered range, and the 0
        // covers a hit.
        int widen = Has(bet, "item_thermometer") ? 1 : 0;
        int outside = std::max(
            {bet.tempmin - widen - result.actualTemp, result.actualTemp - bet.tempmax - widen, 0});
        // One mistake for every two degrees outside, started pairs counting, up to 3. With a range
        // of 10 to 12 and an actual 15, 3 degrees outside give (3 + 1) / 2 = 2; with the
        // thermometer 2 degrees give 1.
        result.mistakesTemperature = std::min(3, (outside + 1) / 2);
        // The windmill forgives 3 km/h at each end. The limits and the actual speed are all in
        // whole km/h here, whatever unit the player sees.
        int calm = Has(bet, "item_windmill") ? 3 : 0;
        int windOutside = std::max({bet.windMinKph - calm - result.actualWindKph,
                                    result.actualWindKph - bet.windMaxKph - calm, 0});
        // Rounds up to steps of five: 1 to 5 km/h outside is one mistake, 6 to 10 is two, and 11
        // or more is three.
        result.mistakesWindspeed = std::min(3, (windOutside + 4) / 5);
        // The sky is right or wrong, so it counts 1 at most, and the umbrella removes it
        // altogether.
        result.mistakesOvercast =
            result.actualOvercast != bet.overcast && !Has(bet, "item_umbrella") ? 1 : 0;
        // The lifebelt takes one mistake off the largest count, so it has to come after all three
        // are known. On a tie temperature goes first, then wind, because only a strictly larger
        // count replaces the pointer. Counts of 1, 2 and 0 for temperature, wind and sky become 1,
        // 1 and 0. A bet without mistakes stays at 0.
        if (Has(bet, "item_lifebelt")) {
            std::int32_t* largest = &result.mistakesTemperature;
            for (std::int32_t* count : {&result.mistakesWindspeed, &result.mistakesOvercast}) {
                if (*count > *largest) {
                    largest = count;
                }
            }
            *largest = std::max(0, *largest - 1);
        }
        // Stored only when the items have had their effect. What the bet's items forgave is thus
        // part of the starting counts and is not reported as a later fix.
        state.results.push_back(result);
    }
}

// The wind unit the player last listed in; km/h before any list.
std::string ListedWindUnit(const BetsState& state, const std::string& playerId) {
    // The unit is remembered by the two listing routes, which receive it as a query parameter.
    // Replies to calls that carry none use it, so one bet does not switch units between a list and
    // a later answer.
    auto found = state.windUnits.find(playerId);
    return found != state.windUnits.end() ? found->second : "kph";
}

// Answers a call that changes state, keeping the answer for its repeats.
void Answer(BetsState& state, const httplib::Request& request, httplib::Response& response,
            int status, const json& body) {
    // The response has to be filled before it is handed to Remember, since that is the answer a
    // repeat will be given.
    SendJson(response, body, status);
    state.replies.Remember(request, response);
}

void Refuse(BetsState& state, const httplib::Request& request, httplib::Response& response,
            const char* error, const std::string& description) {
    // A refusal goes through Answer, so it is remembered like a success. The 403 and 404 answers
    // use SendError directly and are not.
    Answer(state, request, response, 400, {{"error", error}, {"errorDescription", description}});
}

// Gives none for a missing key and for anything but a JSON integer: "5" and 5.0 are both rejected.
// Callers first make sure that the body is an object.
std::optional<std::int64_t> Whole(const json& body, const char* key) {
    auto field = body.find(key);
    if (field == body.end() || !field->is_number_integer()) {
        return std::nullopt;
    }
    return field->get<std::int64_t>();
}

// --- Routes ------------------------------------------------------------------------------------

void RegisterBets(Context& context) {
    // The handlers run long after this function has returned. They hold references to state owned
    // by the context, which must outlive them, and take the seed by value because it is a local.
    BetsState& state = context.State<BetsState>();
    AccountState& accounts = context.State<AccountState>();
    const std::uint64_t seed = context.options.seed;
    Clock& clock = context.clock;
    const std::string base = "/skyvane/bets";

    context.Get(base + "/bet-time-slots",
                [&clock, &context](const httplib::Request&, httplib::Response& response) {
                    // The reply has no wind speeds, so the unit is just a filler; only the time
                    // conversion is used.
                    const Wire wire{context, "kph"};
                    // Counted from the hour at least half an hour ahead, so that the client,
                    // which rounds the hours to a slot, never offers one "in 0 hours".
                    double hour = std::floor((clock.Now() + kHour / 2.0) / kHour) * kHour;
                    json slots = json::array();
                    // Hours are added to the whole hour found above. At 10:20 that hour is 10:00
                    // and the first slot is 11:00, 40 minutes off; at 10:40 it is 11:00 and the
                    // first slot is 12:00, 80 minutes off. The gaps in the list are the longer
                    // slots.
                    for (int hours : {1, 2, 3, 4, 5, 6, 8, 12, 24}) {
                        slots.push_back({{"timestamp", wire.Time(hour + hours * kHour)},
                                         {"timeslotHours", hours}});
                    }
                    SendJson(response, {{"slots", slots}});
                });

    context.Get(base + R"(/additional-bet-slot-cost/([^/]+))",
                [&state, &accounts](const httplib::Request& request, httplib::Response& response) {
                    // The token decides who is asking; the id in the path must name the same
                    // player, so nobody reads another's cost.
                    Player* player = accounts.PlayerOfRequest(request);
                    if (player == nullptr || player->id != request.matches[1].str()) {
                        SendError(response, 403, "Forbidden");
                        return;
                    }
                    // The same test as in the placing route, so a cost of 0 here means that the
                    // next bet needs no slot parameter. Both prices are sent because the player
                    // chooses which one to pay.
                    bool extra = ActiveBets(state, player->id) >= kFreeSlots;
                    SendJson(response,
                             {{"additionalBetSlotCost", extra ? kExtraSlotGems : 0},
                              {"additionalBetSlotSoftCurrencyCost", extra ? kExtraSlotCash : 0}});
                });

    context.Post(base + "/v2/weather-parameters", [seed, &context](const httplib::Request& request,
                                                                   httplib::Response& response) {
        std::optional<json> body = ReadJson(request);
        // The object test comes first, so a missing, unreadable or non-object body ends as no
        // value and falls into the one error answer below.
        std::optional<std::int64_t> location =
            body && body->is_object() ? Whole(*body, "locationID") : std::nullopt;
        std::optional<std::int64_t> moment =
            body && body->is_object() ? Whole(*body, "resolutionTime") : std::nullopt;
        const Station* station = location ? FindStation(*location) : nullptr;
        if (station == nullptr || !moment) {
            SendError(response, 400, "INVALIDBETDATA");
            return;
        }
        bool fahrenheit = Query(request, "temperatureUnits").value_or("") == "fahrenheit";
        std::string wind = WindUnitOf(request, "windSpeedUnits");
        WeatherSample sample = WeatherAt(
            seed, *station, side_modes::StandinTime(context, static_cast<double>(*moment)));
        int forecast = static_cast<int>(std::lround(InUnit(sample.tempC, fahrenheit)));
        // Each range spans this many degrees from end to end, wider in Fahrenheit because its
        // degrees are smaller.
        int step = fahrenheit ? 4 : 2;
        json temperatures = json::array();
        for (int k = -2; k <= 2; ++k) {
            // Five ranges side by side with the forecast in the middle one. For 20 Celsius they
            // are 13-15, 16-18, 19-21, 22-24 and 25-27: the spacing of step + 1 leaves neither a
            // gap nor a shared degree. For 68 Fahrenheit the middle one is 66-70.
            int low = forecast + k * (step + 1) - step / 2;
            temperatures.push_back({low, low + step});
        }
        json winds = json::array();
        // A flat list of low and high ends in turn: 0-5, 6-11, 12-19 and so on. The ends follow
        // the Beaufort bands, the first pair joining numbers 0 and 1, so in "bft" the pair 12-19
        // becomes 3 and 3.
        for (double kph : {0.0, 5.0, 6.0, 11.0, 12.0, 19.0, 20.0, 28.0, 29.0, 38.0, 39.0, 49.0}) {
            winds.push_back(WholeFromKph(kph, wind));
        }
        json names = json::array();
        // Sent in table order, because the game's overcast number is the position in this list.
        for (const char* name : kSkyNames) {
            names.push_back(name);
        }
        SendJson(response, {{"weatherParameters",
                             {{"forecast",
                               {{"temperature", forecast},
                                {"windSpeed", WholeFromKph(sample.windKph, wind)},
                                {"overcast", sample.overcast}}},
                              {"overcast", names},
                              {"temperature", temperatures},
                              {"wind", winds},
                              {"locationID", station->id}}}});
    });

    context.Post(base + "/bet", [&state, &accounts, &clock, &context, seed](
                                    const httplib::Request& request, httplib::Response& response) {
        // Comes before every check and charge. A repeated request gets its first answer again and
        // takes no second stake, item or slot fee.
        if (state.replies.Replay(request, response)) {
            return;
        }
        Player* player = accounts.PlayerOfRequest(request);
        std::optional<json> body = ReadJson(request);
        // The body has to name the token's own player. A missing user_id reads as null, which
        // equals no id, so it is refused as well.
        if (player == nullptr || !body || !body->is_object() ||
            body->value("user_id", json()) != json(player->id)) {
            SendError(response, 403, "Forbidden");
            return;
        }
        StandinBet bet;
        // Every number is read before any is judged, so one condition can refuse the whole bet
        // while nothing has been changed yet.
        std::optional<std::int64_t> stake = Whole(*body, "cashonbet");
        std::optional<std::int64_t> location = Whole(*body, "locationID");
        std::optional<std::int64_t> overcast = Whole(*body, "overcast");
        std::optional<std::int64_t> tempmin = Whole(*body, "tempmin");
        std::optional<std::int64_t> tempmax = Whole(*body, "tempmax");
        std::optional<std::int64_t> windmin = Whole(*body, "windspdmin");
        std::optional<std::int64_t> windmax = Whole(*body, "windspdmax");
        std::optional<std::int64_t> hours = Whole(*body, "timeslotHours");
        // After this the optionals may be read freely. Both ranges are in order, the sky is a
        // valid index of kSkyNames and the stake is positive. A slot of 0 hours is let through
        // here and raised to 1 further down.
        if (!stake || *stake <= 0 || !location || !FindStation(*location) || !overcast ||
            *overcast < 0 || *overcast > 6 || !tempmin || !tempmax || *tempmin > *tempmax ||
            !windmin || !windmax || *windmin > *windmax || !hours || *hours < 0 || *hours > 48) {
            Refuse(state, request, response, "INVALIDBETDATA", "the bet is incomplete");
            return;
        }
        if (body->contains("items") && (*body)["items"].is_array()) {
            for (const json& item : (*body)["items"]) {
                // Entries that are not strings are skipped rather than refused.
                if (item.is_string()) {
                    bet.items.push_back(item.get<std::string>());
                }
            }
        }
        for (const std::string& item : bet.items) {
            auto owned = std::find_if(player->items.begin(), player->items.end(),
                                      [&](const auto& entry) { return entry.first == item; });
            // Counts how often the item is named on this bet, so naming it twice needs two in
            // stock.
            long used = std::count(bet.items.begin(), bet.items.end(), item);
            if (owned == player->items.end() || owned->second < used) {
                Refuse(state, request, response, "INVALIDBETDATA", "item not owned: " + item);
                return;
            }
        }
        std::int64_t gems = 0;
        std::int64_t cash = *stake;
        // Above the free limit the player must say how to pay. Gems win if both parameters are
        // present, and with neither the bet is refused. Paying in cash turns a stake of 200 into a
        // charge of 1200.
        if (ActiveBets(state, player->id) >= kFreeSlots) {
            if (request.has_param("useHardCurrencyToExceedSlotLimit")) {
                gems = kExtraSlotGems;
            } else if (request.has_param("useSoftCurrencyToExceedSlotLimit")) {
                cash += kExtraSlotCash;
            } else {
                Refuse(state, request, response, "MAXACTIVEBETS", "all free slots are taken");
                return;
            }
        }
        // Both balances are checked before either is touched, so a bet short of cash does not lose
        // its gems. It is also why the results of the two Change calls below need no test.
        if (player->coins < gems) {
            Refuse(state, request, response, "NOTENOUGHCOINS", "not enough gems for the slot");
            return;
        }
        if (player->cash < cash) {
            Refuse(state, request, response, "NOTENOUGHCASH", "not enough cash");
            return;
        }
        accounts.ChangeCoins(*player, -gems);
        accounts.ChangeCash(*player, -cash);
        // One unit for each entry of the list, which the ownership check above has already found
        // in stock.
        for (const std::string& item : bet.items) {
            accounts.AddItem(*player, item, -1);
        }

        double now = clock.Now();
        // A missing unit or one that is not a string reads as "kph"; the type is tested first
        // because reading a non-string value as a string would throw.
        std::string windUnit = body->value("windSpeedUnits", json("kph")).is_string()
                                   ? body->value("windSpeedUnits", std::string("kph"))
                                   : "kph";
        bet.id = "b" + std::to_string(state.nextNumber++);
        bet.userId = player->id;
        bet.locationID = static_cast<std::int32_t>(*location);
        bet.overcast = static_cast<std::int32_t>(*overcast);
        bet.tempmin = static_cast<std::int32_t>(*tempmin);
        bet.tempmax = static_cast<std::int32_t>(*tempmax);
        bet.fahrenheit = body->value("tempunits", json("")) == json("fahrenheit");
        // Limits are stored in whole km/h whatever the player's unit, so Resolve needs no
        // conversion. The last argument picks the end of the band: Beaufort 3 to 4 becomes 12 to
        // 28 km/h, while 5 m/s becomes 18 at either end.
        bet.windMinKph = static_cast<std::int32_t>(
            std::lround(ToKph(static_cast<double>(*windmin), windUnit, false)));
        bet.windMaxKph = static_cast<std::int32_t>(
            std::lround(ToKph(static_cast<double>(*windmax), windUnit, true)));
        bet.timeslotHours = std::max<std::int64_t>(1, *hours);
        // The stake alone, without the slot fee, so the fee neither raises the winnings nor counts
        // as money bet.
        bet.cashonbet = *stake;
        bet.timecreated = now;
        // The client counts a slot's hours from now, rounded: the slot is the bookable hour
        // nearest to that many hours from now.
        double slot =
            std::round((now + static_cast<double>(bet.timeslotHours) * kHour) / kHour) * kHour;
        // The pocket watch halves the wait from now and may end between whole hours. At 10:20 a
        // bet of 3 hours aims at 13:20, which rounds to 13:00; half of those 160 minutes puts the
        // end at 11:40. The odds and the final weather use this earlier moment.
        bet.timeends = Has(bet, "item_pocket_watch") ? now + (slot - now) * 0.5 : slot;
        // OddsFor wants the width in Celsius. Only the factor applies, not the offset of 32, since
        // this is a difference: 9 degrees Fahrenheit are 5 Celsius.
        double widthC = (bet.tempmax - bet.tempmin) * (bet.fahrenheit ? 5.0 / 9.0 : 1.0);
        Odds odds = OddsFor(seed, bet.locationID, bet.timeends, widthC,
                            bet.windMaxKph - bet.windMinKph, bet.overcast);
        // The lucky star raises the total by half, 4.8 to 7.2. The three factors are stored
        // without it, so with the star their product no longer equals the total.
        bet.odds = Has(bet, "item_lucky_star") ? Round2(odds.odds * 1.5) : odds.odds;
        bet.temperatureOddsModifier = odds.temperature;
        bet.overcastOddsModifier = odds.overcast;
        bet.windSpeedOddsModifier = odds.wind;
        // Fixed now and rounded down to whole cash: a stake of 125 at odds of 2.05 pays 256, not
        // 256.25. It includes the stake, as that was taken above.
        bet.cashonwin =
            static_cast<std::int64_t>(std::floor(static_cast<double>(bet.cashonbet) * bet.odds));
        state.bets.push_back(bet);
        // Answers in the unit the bet was sent in, not the last listed one, so the game sees its
        // own numbers back.
        Answer(state, request, response, 200, {{"bet", BetJson(bet, Wire{context, windUnit})}});
    });

    context.Post(base + R"(/bet/([^/]+)/add-item)", [&state, &accounts, &context](
                                                        const httplib::Request& request,
                                                        httplib::Response& response) {
        // Ahead of the checks for the same reason as in placing: a repeat must not take the items
        // a second time.
        if (state.replies.Replay(request, response)) {
            return;
        }
        Player* player = accounts.PlayerOfRequest(request);
        StandinBet* bet = FindBet(state, request.matches[1].str());
        std::optional<json> body = ReadJson(request);
        // Another player's bet is answered like one that does not exist, so the reply does not
        // reveal which ids are in use.
        if (player == nullptr || bet == nullptr || bet->userId != player->id) {
            SendError(response, 404, "INVALIDBETDATA");
            return;
        }
        // A resolved bet is closed, since its items have already been weighed. Reading "items"
        // from an object without it yields null, which is no array, so that case is refused here
        // as well.
        if (bet->resolved || !body || !body->is_object() || !(*body)["items"].is_array()) {
            Refuse(state, request, response, "INVALIDBETDATA", "the bet cannot take items");
            return;
        }
        // The whole list is read before anything is taken, so a bad entry late in it leaves the
        // player and the bet as they were.
        std::vector<std::pair<std::string, std::int32_t>> items;
        for (const json& item : (*body)["items"]) {
            std::optional<std::int64_t> quantity =
                item.is_object() ? Whole(item, "quantity") : std::nullopt;
            // The object test must stay first: value() throws on anything else.
            if (!item.is_object() || !item.value("itemID", json()).is_string() || !quantity ||
                *quantity < 1 || *quantity > 10) {
                Refuse(state, request, response, "INVALIDBETDATA", "bad item");
                return;
            }
            items.emplace_back(item["itemID"].get<std::string>(),
                               static_cast<std::int32_t>(*quantity));
        }
        for (const auto& [id, quantity] : items) {
            auto owned = std::find_if(player->items.begin(), player->items.end(),
                                      [&](const auto& entry) { return entry.first == id; });
            if (owned == player->items.end() || owned->second < quantity) {
                Refuse(state, request, response, "INVALIDBETDATA", "item not owned: " + id);
                return;
            }
        }
        // Only the item list grows; the end, the odds and the winnings stay as set at placing. An
        // item added here therefore works only if Resolve looks for it: thermometer, windmill,
        // umbrella or lifebelt.
        for (const auto& [id, quantity] : items) {
            accounts.AddItem(*player, id, -quantity);
            // The bet keeps one entry per unit, the same form as items sent with the bet itself,
            // so a quantity of 2 adds the id twice.
            for (std::int32_t i = 0; i < quantity; ++i) {
                bet->items.push_back(id);
            }
        }
        Answer(state, request, response, 200,
               {{"bet", BetJson(*bet, Wire{context, ListedWindUnit(state, player->id)})}});
    });

    context.Get(base + R"(/active-bets-by-user/([^/]+))",
                [&state, &accounts, &clock, &context, seed](const httplib::Request& request,
                                                            httplib::Response& response) {
                    Player* player = accounts.PlayerOfRequest(request);
                    if (player == nullptr || player->id != request.matches[1].str()) {
                        SendError(response, 403, "Forbidden");
                        return;
                    }
                    // Settles what is due first, so a bet whose result is ready leaves this list
                    // and appears among the notifications.
                    Resolve(state, seed, clock.Now());
                    std::string wind = WindUnitOf(request, "convertWindSpeedToUnits");
                    // Kept for the later replies that go through ListedWindUnit.
                    state.windUnits[player->id] = wind;
                    const Wire wire{context, wind};
                    json bets = json::array();
                    for (const StandinBet& bet : state.bets) {
                        if (bet.userId == player->id && !bet.resolved) {
                            bets.push_back(BetJson(bet, wire));
                        }
                    }
                    SendJson(response, {{"bets", bets}});
                });

    context.Get(base + R"(/bet/([^/]+)/weather-prediction)", [&state, &accounts, &context, seed](
                                                                 const httplib::Request& request,
                                                                 httplib::Response& response) {
        Player* player = accounts.PlayerOfRequest(request);
        StandinBet* bet = FindBet(state, request.matches[1].str());
        // The bet may be null at this point, hence the test before its location is read; the
        // condition below then covers all the failures in one answer.
        const Station* station = bet ? FindStation(bet->locationID) : nullptr;
        if (player == nullptr || bet == nullptr || bet->userId != player->id ||
            station == nullptr) {
            SendError(response, 404, "NOTFOUND");
            return;
        }
        bool fahrenheit = Query(request, "temperatureUnits").value_or("") == "fahrenheit";
        std::string wind = WindUnitOf(request, "convertWindSpeedToUnits");
        // The very sample Resolve will judge the bet by, so the prediction comes true, pocket
        // watch included, as timeends already carries it.
        WeatherSample sample = WeatherAt(seed, *station, bet->timeends);
        // Units here follow the request's parameters and not the bet's own. The location goes out
        // as text, unlike the number in BetJson.
        SendJson(
            response,
            {{"prediction",
              {{"temperature", std::lround(InUnit(sample.tempC, fahrenheit))},
               {"windspeed", WholeFromKph(sample.windKph, wind)},
               {"overcast", sample.overcast},
               {"timestamp", static_cast<std::int64_t>(Wire{context, wind}.Time(bet->timeends))},
               {"temperatureUnits", fahrenheit ? "fahrenheit" : "celsius"},
               {"windSpeedUnits", wind},
               {"betID", bet->id},
               {"locationID", std::to_string(bet->locationID)}}}});
    });

    // The id pattern takes no slash, so this route does not match the longer paths under a bet,
    // such as its weather prediction.
    context.Get(base + R"(/bet/([^/]+))", [&state, &accounts, &clock, &context, seed](
                                              const httplib::Request& request,
                                              httplib::Response& response) {
        Player* player = accounts.PlayerOfRequest(request);
        // Runs before the lookup, so that the "resolved" field in the reply is up to date.
        Resolve(state, seed, clock.Now());
        StandinBet* bet = FindBet(state, request.matches[1].str());
        if (player == nullptr || bet == nullptr || bet->userId != player->id) {
            SendError(response, 404, "NOTFOUND");
            return;
        }
        SendJson(response, BetJson(*bet, Wire{context, ListedWindUnit(state, player->id)}));
    });

    // A quote only: it needs no player and changes nothing. It shares OddsFor with the placing
    // route, so equal ranges, sky and end give equal odds, before any lucky star.
    context.Post("/skyvane/odds/odds", [seed, &context](const httplib::Request& request,
                                                        httplib::Response& response) {
        std::optional<json> body = ReadJson(request);
        if (!body || !body->is_object()) {
            SendError(response, 400, "INVALIDBETDATA");
            return;
        }
        // The positions matter, as the code below reads by index: 0 overcast, 1 and 2 temperature,
        // 3 and 4 wind, 5 the end, 6 the location. All seven are required.
        std::optional<std::int64_t> fields[7] = {
            Whole(*body, "overcast"),   Whole(*body, "tempmin"),    Whole(*body, "tempmax"),
            Whole(*body, "windspdmin"), Whole(*body, "windspdmax"), Whole(*body, "timeends"),
            Whole(*body, "locationID")};
        for (const auto& field : fields) {
            if (!field) {
                SendError(response, 400, "INVALIDBETDATA");
                return;
            }
        }
        bool fahrenheit = body->value("temperatureUnits", json("")) == json("fahrenheit");
        std::string wind = body->value("windSpeedUnits", json("kph")).is_string()
                               ? body->value("windSpeedUnits", std::string("kph"))
                               : "kph";
        // Brings the width to Celsius, as placing a bet does, so both units are priced alike.
        double widthC =
            static_cast<double>(*fields[2] - *fields[1]) * (fahrenheit ? 5.0 / 9.0 : 1.0);
        // Each end is converted on its own, because a Beaufort number stands for a band: 3 to 3 is
        // 19 - 12 = 7 km/h wide, not 0.
        double windWidth = ToKph(static_cast<double>(*fields[4]), wind, true) -
                           ToKph(static_cast<double>(*fields[3]), wind, false);
        Odds odds = OddsFor(seed, static_cast<std::int32_t>(*fields[6]),
                            side_modes::StandinTime(context, static_cast<double>(*fields[5])),
                            widthC, windWidth, static_cast<std::int32_t>(*fields[0]));
        SendJson(response, {{"odds", odds.odds},
                            {"overcastOddsModifier", odds.overcast},
                            {"temperatureOddsModifier", odds.temperature},
                            {"windSpeedOddsModifier", odds.wind}});
    });
}

void RegisterNotifications(Context& context) {
    BetsState& state = context.State<BetsState>();
    AccountState& accounts = context.State<AccountState>();
    const std::uint64_t seed = context.options.seed;
    Clock& clock = context.clock;
    const std::string base = "/skyvane/notifications";

    context.Get(base + R"(/user-claimable-notifications/([^/]+))",
                [&context, &state, &accounts, &clock, seed](const httplib::Request& request,
                                                            httplib::Response& response) {
                    Player* player = accounts.PlayerOfRequest(request);
                    if (player == nullptr || player->id != request.matches[1].str()) {
                        SendError(response, 403, "Forbidden");
                        return;
                    }
                    // Results come into being here, so a game that only polls this route still
                    // receives them.
                    Resolve(state, seed, clock.Now());
                    std::string wind = WindUnitOf(request, "convertWindSpeedToUnits");
                    state.windUnits[player->id] = wind;
                    const Wire wire{context, wind};
                    json list = json::array();
                    for (const StandinResult& result : state.results) {
                        const StandinBet* bet = FindBet(state, result.betId);
                        // The owner is known only through the bet, so each result is traced back
                        // to it. Claimed results stay in the state but are no longer listed.
                        if (!result.claimed && bet != nullptr && bet->userId == player->id) {
                            list.push_back(ResultJson(*bet, result, MistakesOf(result), wire));
                        }
                    }
                    SendJson(response, {{"notifications", list},
                                        {"celebrityNotifications",
                                         CelebrityNotificationsOf(context, player->id)}});
                });

    // The result of the request's player with the id of the path, or null after an answer.
    auto resultOf = [&state, &accounts](const httplib::Request& request,
                                        httplib::Response& response) -> StandinResult* {
        Player* player = accounts.PlayerOfRequest(request);
        StandinResult* result = FindResult(state, request.matches[1].str());
        StandinBet* bet = result ? FindBet(state, result->betId) : nullptr;
        // A missing result leaves the bet null as well, so this one test covers an unknown token,
        // an unknown result and a result of someone else.
        if (player == nullptr || bet == nullptr || bet->userId != player->id) {
            SendError(response, 404, "UNKNOWNERROR");
            return nullptr;
        }
        return result;
    };
    // The same for a call that changes the result, unless it repeats one already answered.
    auto changedResultOf = [&state, resultOf](const httplib::Request& request,
                                              httplib::Response& response) -> StandinResult* {
        // Null means in both cases that the response is already filled, with the earlier answer or
        // an error, so callers simply return.
        return state.replies.Replay(request, response) ? nullptr : resultOf(request, response);
    };

    context.Get(base + R"(/claim-notification/([^/]+))",
                [&state, &accounts, &context, changedResultOf](const httplib::Request& request,
                                                               httplib::Response& response) {
                    // Although this is a GET, it pays out, so it goes through the replay check
                    // like the calls that post.
                    StandinResult* result = changedResultOf(request, response);
                    if (result == nullptr) {
                        return;
                    }
                    // Guards against a second payment by a new request that is not a repeat of the
                    // first.
                    if (result->claimed) {
                        Refuse(state, request, response, "UNKNOWNERROR", "already claimed");
                        return;
                    }
                    // Neither lookup can fail here: changedResultOf returned a result only after
                    // finding its bet and matching the player.
                    StandinBet& bet = *FindBet(state, result->betId);
                    Player& player = *accounts.PlayerOfRequest(request);
                    Mistakes mistakes = MistakesOf(*result);
                    std::int64_t won = Reward(bet, mistakes);
                    // Adds 0 for a lost bet, whose stake went at placing. The counter below then
                    // takes it as a win only if the payout exceeds the stake.
                    accounts.ChangeCash(player, won);
                    (won > bet.cashonbet ? player.wins : player.losses) += 1;
                    // Set before the reply is built, so that its "claimed" field already reads
                    // true.
                    result->claimed = true;
                    Answer(state, request, response, 200,
                           {{"claimedNotification",
                             ResultJson(bet, *result, mistakes,
                                        Wire{context, ListedWindUnit(state, player.id)})}});
                });

    // A fix of the given mistakes per parameter, each at most the mistakes there are.
    auto fixOf = [](const StandinResult& result, const json& body) {
        auto count = [&](const char* key, std::int32_t most) {
            // A body that is not an object, or lacks the key, asks for no fix of that kind.
            std::optional<std::int64_t> asked = body.is_object() ? Whole(body, key) : std::nullopt;
            // Asking for 5 of 2 mistakes gives 2, and a negative number gives 0. So the
            // subtractions never drop below zero, the cost is never negative, and nobody pays for
            // a mistake that is not there.
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(asked.value_or(0), 0, most));
        };
        return Mistakes{count("temperature", result.mistakesTemperature),
                        count("overcast", result.mistakesOvercast),
                        count("windSpeed", result.mistakesWindspeed)};
    };

    context.Post(
        base + R"(/notification/([^/]+)/recalculate-with-items)",
        [&state, &context, resultOf, fixOf](const httplib::Request& request,
                                            httplib::Response& response) {
            // Uses the plain lookup without the replay check, since a preview stores nothing and
            // may be asked again with other numbers.
            StandinResult* result = resultOf(request, response);
            if (result == nullptr) {
                return;
            }
            Mistakes fix = fixOf(*result, ReadJson(request).value_or(json()));
            // Works on a copy: the reply shows the counts, the winnings and the score as they
            // would be, while the result keeps its own.
            Mistakes after = MistakesOf(*result);
            after.temperature -= fix.temperature;
            after.overcast -= fix.overcast;
            after.wind -= fix.wind;
            SendJson(
                response,
                {{"notification",
                  ResultJson(
                      *FindBet(state, result->betId), *result, after,
                      Wire{context, ListedWindUnit(state, FindBet(state, result->betId)->userId)})},
                 {"costPremium", fix.Total() * kGemsPerFix}});
        });

    context.Post(base + R"(/notification/([^/]+)/apply-items)",
                 [&state, &accounts, &context, changedResultOf, fixOf](
                     const httplib::Request& request, httplib::Response& response) {
                     StandinResult* result = changedResultOf(request, response);
                     if (result == nullptr) {
                         return;
                     }
                     Mistakes fix = fixOf(*result, ReadJson(request).value_or(json()));
                     Player& player = *accounts.PlayerOfRequest(request);
                     // Two mistakes cost 10 gems, the same sum the preview quotes.
                     std::int32_t cost = fix.Total() * kGemsPerFix;
                     // The claimed test comes first and cuts the condition short, so no gems are
                     // taken for a result that is already paid out.
                     if (result->claimed || !accounts.ChangeCoins(player, -cost)) {
                         Refuse(state, request, response, "NOTENOUGHCOINS",
                                result->claimed ? "already claimed" : "not enough gems");
                         return;
                     }
                     // Only the first fix saves the counts. After a second one the reply still
                     // compares with the state before any gems were spent.
                     if (!result->mistakesBefore[0]) {
                         result->mistakesBefore[0] = result->mistakesTemperature;
                         result->mistakesBefore[1] = result->mistakesOvercast;
                         result->mistakesBefore[2] = result->mistakesWindspeed;
                     }
                     // The fields change in place, so a later claim pays by the reduced counts:
                     // once all three are 0, Reward gives the full winnings.
                     result->mistakesTemperature -= fix.temperature;
                     result->mistakesOvercast -= fix.overcast;
                     result->mistakesWindspeed -= fix.wind;
                     Answer(
                         state, request, response, 200,
                         {{"notification",
                           ResultJson(*FindBet(state, result->betId), *result, MistakesOf(*result),
                                      Wire{context, ListedWindUnit(state, player.id)})},
                          {"costPremium", cost}});
                 });
}

void Register(Context& context) {
    RegisterBets(context);
    RegisterNotifications(context);
}

}  // namespace

// The call matters, not the value: initializing this constant registers the area as the program
// starts. Nothing reads it afterwards, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = RegisterArea("bets", &Register);

}  // namespace standin
