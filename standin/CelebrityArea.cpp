// The celebrity routes; see CelebrityArea.h.
#include "standin/CelebrityArea.h"

#include <algorithm>
#include <cmath>

#include "standin/AccountArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"
#include "standin/Stations.h"
#include "standin/WeatherArea.h"

namespace standin {

namespace {

using nlohmann::json;

// Clock values and bet times here are plain seconds held in doubles, so spans in hours are
// multiplied by this before they are added to or taken from a moment.
constexpr double kHour = 3600.0;
// A bet runs this long from its creation: an hour to join, then the hour it forecasts.
constexpr double kBetHours = 2.0;

// The multipliers on offer beyond x1 (which is free) and their gem prices.
struct Multiplier {
    // Weighs the stake in the pot and in the share of the winnings; the cash taken from the player
    // stays the bare stake.
    std::int32_t value;
    // Charged once, when the vote is placed, from the player's coins balance.
    std::int32_t hardCurrencyCost;
};
// PriceOf charges from this table and the wager-multipliers route lists it, so a change here
// alters the offer and the price together. x1 is left out of both and handled in PriceOf.
constexpr Multiplier kMultipliers[] = {{2, 5}, {4, 12}, {6, 20}};

// A bet of the celebrity whose slot ends at `ends`: joining closes when the slot begins. The
// forecast leans on the stand-in's own weather at the end, missing it about half the time.
CelebrityBet MakeBet(Context& context, CelebrityState& state, const Celebrity& celebrity,
                     double created, double ends) {
    CelebrityBet bet;
    // The counter is shared by all celebrities and only goes up, so an id is not used again after
    // its bet has been dropped. Results build their notification ids from it.
    bet.betID = celebrity.id + "-" + std::to_string(state.nextBetNumber++);
    bet.celebrityID = celebrity.id;
    // Needs a non-empty station list. The first station is the one whose weather is forecast and
    // later decides the bet.
    bet.locationID = celebrity.stations.front();
    const Station* home = FindStation(bet.locationID);
    bet.cityName = home != nullptr ? home->name : "";
    bet.timeCreated = created;
    bet.timeEnds = ends;
    // Counted back from the end, so the forecast slot keeps its length however long the bet runs.
    // With a one-hour slot, a bet created at 0 that ends at 7200 freezes at 3600.
    bet.betFreeze = ends - bet.timeslotHours * kHour;
    // Asks for the same seed, station and moment that Resolve uses later, and rounds the same way.
    // A station that isn't found falls back to 10 degrees and sky 0.
    const std::int32_t likelyTemperature =
        home != nullptr ? static_cast<std::int32_t>(
                              std::lround(WeatherAt(context.options.seed, *home, ends).tempC))
                        : 10;
    const std::int32_t likelySky =
        home != nullptr ? WeatherAt(context.options.seed, *home, ends).overcast : 0;
    // The range never starts above the likely temperature, so it can only miss by stopping too
    // low. For a likely 14, draws of 4 and 3 give 10 to 13, a miss; draws of 1 and 3 give 13 to
    // 16, a hit.
    bet.temperatureMinC = likelyTemperature - static_cast<std::int32_t>(context.random.Int(0, 5));
    bet.temperatureMaxC = bet.temperatureMinC + static_cast<std::int32_t>(context.random.Int(2, 5));
    // Two guesses at the sky, and Resolve accepts either one. The first leans on the likely sky,
    // the second is a plain draw, and both may turn out the same.
    bet.overcast = {context.random.Chance(0.6)
                        ? likelySky
                        : static_cast<std::int32_t>(context.random.Int(0, 6)),
                    static_cast<std::int32_t>(context.random.Int(0, 6))};
    // Gives both sides votes and cash before any player joins, so there is something to win from
    // either side. These votes have no participant entry and so get no result; 4 votes at 200 each
    // put 800 into the side's sum.
    for (int side = 0; side < 2; ++side) {
        bet.votes[side] = static_cast<std::int32_t>(context.random.Int(1, 12));
        bet.voteSum[side] = bet.votes[side] * context.random.Int(50, 400);
    }
    return bet;
}

// Resolves the bet once it has ended, leaving a result for each player who joined it.
void Resolve(Context& context, CelebrityState& state, CelebrityBet& bet) {
    const double now = context.clock.Now();
    // Resolve is called again and again as requests come in. The resolved flag makes the repeats
    // do nothing; without it, every call after the end would add the same results once more.
    if (bet.resolved || bet.timeEnds > now) {
        return;
    }
    // Set before the early return below, so a bet with no participants or no known station also
    // closes for good, and before the bet is copied into results, so that the copies read as
    // resolved.
    bet.resolved = true;
    const Station* station = FindStation(bet.locationID);
    if (station == nullptr || bet.participants.empty()) {
        return;
    }
    // Uses the moment the bet ended, not the present one, so a bet that is resolved late is judged
    // by the weather of its own slot.
    const WeatherSample weather = WeatherAt(context.options.seed, *station, bet.timeEnds);
    const auto temperature = static_cast<std::int32_t>(std::lround(weather.tempC));
    const bool correct =
        temperature >= bet.temperatureMinC && temperature <= bet.temperatureMaxC &&
        std::find(bet.overcast.begin(), bet.overcast.end(), weather.overcast) != bet.overcast.end();
    // The side that was right shares the whole pot by its stakes.
    const int winners = correct ? 0 : 1;
    // Side 0 backs the celebrity and side 1 goes against. The sums hold the starting votes as well
    // as each player's stake times multiplier.
    const std::int64_t total = bet.voteSum[0] + bet.voteSum[1];
    for (const CelebrityVote& vote : bet.participants) {
        CelebrityResult result;
        result.notificationID = "celebrity-" + bet.betID + "-" + vote.userID;
        result.userID = vote.userID;
        // A copy of its own, since BetsOf drops old bets while their results may still wait to be
        // claimed.
        result.bet = bet;
        result.vote = vote;
        result.tempC = temperature;
        result.overcast = weather.overcast;
        result.windKph = static_cast<std::int32_t>(std::lround(weather.windKph));
        result.celebrityWasCorrect = correct;
        // A losing vote still leaves a result, so the player is told of the outcome; its reward
        // fields keep their defaults.
        if (vote.vote == winners && bet.voteSum[winners] > 0) {
            // Multiplies before the integer division, which rounds down. With 1000 on the winning
            // side and 600 on the other, a stake of 100 at x2 weighs 200 and earns 200 * 1600 /
            // 1000 = 320.
            result.rewardCash = vote.cashIn * vote.multiplier * total / bet.voteSum[winners];
            result.rewardPoints = 10 * vote.multiplier;
        }
        result.resolvedAt = now;
        state.results.push_back(std::move(result));
    }
}

// Only settles bets already held in the state. Unlike BetsOf it neither starts nor drops any, so
// reading or claiming notifications doesn't move the bets along.
void ResolveEnded(Context& context, CelebrityState& state) {
    for (auto& [celebrity, bets] : state.bets) {
        for (CelebrityBet& bet : bets) {
            Resolve(context, state, bet);
        }
    }
}

// The celebrity's bets now: one that has ended and one running. Once the running one ends it
// becomes the ended one and a new one starts.
std::vector<CelebrityBet>& BetsOf(Context& context, const Celebrity& celebrity) {
    CelebrityState& state = context.State<CelebrityState>();
    std::vector<CelebrityBet>& bets = state.bets[celebrity.id];
    double now = context.clock.Now();
    // On the first call the list gets a bet that ended two hours ago, so there is an ended one to
    // show at once. The check further down then adds the running one.
    if (bets.empty()) {
        bets.push_back(MakeBet(context, state, celebrity, now - 6 * kHour, now - 2 * kHour));
    }
    // Must come before the trimming below: a bet erased unresolved would leave its players without
    // a result.
    for (CelebrityBet& bet : bets) {
        Resolve(context, state, bet);
    }
    // Bets advance only when someone asks. After a long quiet spell one new bet starts from now,
    // and the hours between are not filled in.
    if (bets.back().timeEnds <= now) {
        bets.push_back(MakeBet(context, state, celebrity, now, now + kBetHours * kHour));
    }
    // Oldest first, so the ended bet before last goes and the order stays ended, then running.
    // Adding and erasing move the elements, so a pointer or reference to a bet must not be kept
    // across another BetsOf call for that celebrity.
    while (bets.size() > 2) {
        bets.erase(bets.begin());
    }
    return bets;
}

// The country list follows station order and names each country once, skipping stations that can't
// be found.
json CelebrityJson(const Celebrity& celebrity) {
    json countries = json::array();
    for (std::int32_t id : celebrity.stations) {
        const Station* station = FindStation(id);
        if (station != nullptr &&
            std::find(countries.begin(), countries.end(), station->country) == countries.end()) {
            countries.push_back(station->country);
        }
    }
    // The image id is the plain celebrity id, the stem from which CelebrityPictureNames builds its
    // names.
    return {{"_id", "celebrity-" + celebrity.id},
            {"celebrityID", celebrity.id},
            {"name", celebrity.name},
            {"imageID", celebrity.id},
            {"locationID", celebrity.stations.front()},
            {"country", countries}};
}

// The index is the vote's place among the bet's participants. Votes are only ever appended, so the
// id built from it stays the same between replies.
json VoteJson(const CelebrityBet& bet, const CelebrityVote& vote, std::size_t index) {
    std::string id = bet.betID + "-p" + std::to_string(index);
    return {{"_id", id},
            {"userID", vote.userID},
            {"voted", vote.vote},
            {"history", json::array({{{"_id", id + "-h0"},
                                      {"actionType", "join"},
                                      {"multiplier", vote.multiplier},
                                      {"value", vote.cashIn},
                                      {"timestamp", static_cast<std::int64_t>(vote.timestamp)}}})}};
}

// The bet as the backend writes it, with the participation of the player it names only.
json BetJson(const Context& context, const CelebrityBet& bet, const std::string& playerID) {
    // Made an array from the start, so that with no match it is written as [] and not as null.
    json participants = json::array();
    for (std::size_t i = 0; i < bet.participants.size(); ++i) {
        // An empty player id means the request named nobody, and then no participation is listed.
        if (!playerID.empty() && bet.participants[i].userID == playerID) {
            participants.push_back(VoteJson(bet, bet.participants[i], i));
        }
    }
    // The vote counts, the pot and __v cover everyone who joined, though the participants list is
    // cut down to the one player.
    return {{"_id", "doc-" + bet.betID},
            {"betID", bet.betID},
            {"celebrityID", bet.celebrityID},
            {"locationID", bet.locationID},
            {"cityName", bet.cityName},
            {"timeslotHours", bet.timeslotHours},
            {"celebrityTemperatureCelsiusMin", bet.temperatureMinC},
            {"celebrityTemperatureCelsiusMax", bet.temperatureMaxC},
            {"__v", static_cast<std::int32_t>(bet.participants.size())},
            {"timeCreated", side_modes::WireTime(context, bet.timeCreated)},
            {"timeEnds", side_modes::WireTime(context, bet.timeEnds)},
            {"betFreeze", side_modes::WireTime(context, bet.betFreeze)},
            {"resolved", bet.resolved},
            {"jackpot",
             {{"total", bet.voteSum[0] + bet.voteSum[1]},
              {"voteSum", {bet.voteSum[0], bet.voteSum[1]}}}},
            {"votes", {bet.votes[0], bet.votes[1]}},
            {"celebrityOvercast", bet.overcast},
            {"participants", participants}};
}

void SendBets(Context& context, httplib::Response& response, const Celebrity& celebrity,
              const std::string& playerID) {
    json list = json::array();
    // BetsOf settles an ended bet and starts its successor before the list is written, so this
    // read also changes the state.
    for (const CelebrityBet& bet : BetsOf(context, celebrity)) {
        list.push_back(BetJson(context, bet, playerID));
    }
    SendJson(response, {{"bets", list}});
}

// The gem price of a multiplier; none for one not on offer.
std::optional<std::int64_t> PriceOf(std::int64_t multiplier) {
    // Zero and no value mean different things to the caller: x1 is accepted at no cost and x4
    // costs 12, while x3 has no price and is refused.
    if (multiplier == 1) {
        return 0;
    }
    for (const Multiplier& offer : kMultipliers) {
        if (offer.value == multiplier) {
            return offer.hardCurrencyCost;
        }
    }
    return std::nullopt;
}

// Searches only the bets BetsOf still holds, so one already dropped is not found. The pointer
// leads into the state's own list and holds until that list next changes.
CelebrityBet* FindBet(Context& context, const std::string& betID) {
    for (const Celebrity& celebrity : Celebrities()) {
        for (CelebrityBet& bet : BetsOf(context, celebrity)) {
            if (bet.betID == betID) {
                return &bet;
            }
        }
    }
    return nullptr;
}

void Answer(AccountState& accounts, const httplib::Request& request, httplib::Response& response,
            int status, const json& body) {
    // The response has to be filled in before it is remembered, because the remembered copy is
    // what a repeat gets.
    SendJson(response, body, status);
    accounts.replies.Remember(request, response);
}

// A vote of the player whose token the request carries: the stake in cash and the
// multiplier's gem price leave the balances, and the stake times the multiplier goes into the
// pot on the voted side. One vote per player and bet, until the bet freezes.
void Participate(Context& context, const httplib::Request& request, httplib::Response& response) {
    AccountState& accounts = context.State<AccountState>();
    // A repeat whose first answer was lost gets that answer, not a second vote.
    if (accounts.replies.Replay(request, response)) {
        return;
    }
    // Refusals are remembered too: a repeat of a refused request gets the same refusal, even if
    // the player could afford the bet by then.
    auto refuse = [&](int status, const char* error) {
        Answer(accounts, request, response, status, {{"error", error}});
    };
    CelebrityBet* bet = FindBet(context, request.matches[1].str());
    if (bet == nullptr) {
        refuse(404, "NotFound");
        return;
    }
    std::optional<json> body = ReadJson(request);
    // Gives null for a missing body, a body that isn't an object or an absent name. The name is
    // checked first because indexing this json with an unknown one would insert it. The pointers
    // lead into body, which lives to the end of the function.
    auto field = [&](const char* name) -> const json* {
        if (!body || !body->is_object() || !body->contains(name)) {
            return nullptr;
        }
        return &(*body)[name];
    };
    const json* userID = field("userID");
    const json* cashIn = field("cashIn");
    const json* multiplier = field("multiplier");
    const json* side = field("vote");
    // Types are checked before the values are read below, since get throws on a mismatch. A stake
    // written as 12.5 is refused here.
    if (userID == nullptr || !userID->is_string() || cashIn == nullptr ||
        !cashIn->is_number_integer() || multiplier == nullptr || !multiplier->is_number_integer() ||
        side == nullptr || !side->is_number_integer()) {
        refuse(400, "InvalidBetData");
        return;
    }
    Player* player = accounts.PlayerOfRequest(request);
    if (player == nullptr) {
        refuse(401, "UNKNOWNERROR");
        return;
    }
    // The token decides who pays; the id in the body only has to agree with it.
    if (player->id != userID->get<std::string>()) {
        refuse(403, "Forbidden");
        return;
    }
    std::int64_t stake = cashIn->get<std::int64_t>();
    std::int64_t times = multiplier->get<std::int64_t>();
    std::int64_t voted = side->get<std::int64_t>();
    std::optional<std::int64_t> price = PriceOf(times);
    double now = context.clock.Now();
    bool joined = false;
    for (const CelebrityVote& earlier : bet->participants) {
        joined = joined || earlier.userID == player->id;
    }
    // Everything is checked before any balance or sum changes, so a refusal leaves the player and
    // the bet as they were. The side must be 0 or 1 because it indexes voteSum and votes below.
    // Joining is already closed at the exact moment of the freeze.
    if (stake <= 0 || stake > 1'000'000'000 || !price || (voted != 0 && voted != 1) || joined ||
        now >= bet->betFreeze) {
        refuse(400, "InvalidBetData");
        return;
    }
    // Cash and gems are checked together, before either is taken, so a vote is never half paid. A
    // shortage of either gives this same error.
    if (player->cash < stake || player->coins < *price) {
        refuse(400, "NotEnoughCash");
        return;
    }
    accounts.ChangeCash(*player, -stake);
    accounts.ChangeCoins(*player, -*price);
    CelebrityVote vote;
    vote.userID = player->id;
    vote.cashIn = stake;
    vote.multiplier = static_cast<std::int32_t>(times);
    vote.vote = static_cast<std::int32_t>(voted);
    vote.timestamp = now;
    bet->participants.push_back(vote);
    // Must match the weight Resolve gives the vote, cashIn times multiplier, or the shares would
    // no longer add up to the pot. A stake of 100 at x4 takes 100 cash and 12 gems but puts 400 on
    // the side.
    bet->voteSum[voted] += stake * times;
    bet->votes[voted] += 1;
    Answer(accounts, request, response, 200, {{"bet", BetJson(context, *bet, player->id)}});
}

// A result as the notifications list writes it.
json ResultJson(const Context& context, const CelebrityResult& result) {
    const CelebrityBet& bet = result.bet;
    // Finds the vote's place again so that VoteJson writes the same id as BetJson does: the second
    // player to join is "-p1" in both.
    std::size_t index = 0;
    while (index < bet.participants.size() && bet.participants[index].userID != result.userID) {
        ++index;
    }
    // time_created is when the bet was resolved, which happens on a request and so may be later
    // than betEnded.
    return {{"notification_id", result.notificationID},
            {"user_id", result.userID},
            {"betID", bet.betID},
            {"celebrityID", bet.celebrityID},
            {"cityName", bet.cityName},
            {"notificationType", 3},
            {"celebrityTemperatureCelsiusMin", bet.temperatureMinC},
            {"celebrityTemperatureCelsiusMax", bet.temperatureMaxC},
            {"locationID", bet.locationID},
            {"time_created", side_modes::WireTime(context, result.resolvedAt)},
            {"betEnded", side_modes::WireTime(context, bet.timeEnds)},
            {"celebrityOvercast", bet.overcast},
            {"jackpot",
             {{"total", bet.voteSum[0] + bet.voteSum[1]},
              {"voteSum", {bet.voteSum[0], bet.voteSum[1]}}}},
            {"votes", {bet.votes[0], bet.votes[1]}},
            {"actualWeather",
             {{"temp_c", result.tempC},
              {"overcast", result.overcast},
              {"windspeedKPH", result.windKph}}},
            {"celebrityWasCorrect", result.celebrityWasCorrect},
            {"participant", VoteJson(bet, result.vote, index)},
            {"reward", {{"cash", result.rewardCash}, {"points", result.rewardPoints}}},
            {"claimed", result.claimed}};
}

// The claim of a celebrity result by the player whose token the request carries: the reward
// goes into the player's cash, once.
void ClaimResult(Context& context, const httplib::Request& request, httplib::Response& response) {
    AccountState& accounts = context.State<AccountState>();
    if (accounts.replies.Replay(request, response)) {
        return;
    }
    CelebrityState& state = context.State<CelebrityState>();
    // Lets a claim find its result even if nothing has looked at the bet since it ended. It has to
    // run before the search below, as new results are appended to the list and could leave the
    // pointer dangling.
    ResolveEnded(context, state);
    Player* player = accounts.PlayerOfRequest(request);
    if (player == nullptr) {
        Answer(accounts, request, response, 403, {{"error", "Forbidden"}});
        return;
    }
    CelebrityResult* result = nullptr;
    // Both the id and the owner must match, so another player's result is answered as not found.
    for (CelebrityResult& held : state.results) {
        if (held.notificationID == request.matches[1].str() && held.userID == player->id) {
            result = &held;
        }
    }
    if (result == nullptr) {
        Answer(accounts, request, response, 404, {{"error", "NotFound"}});
        return;
    }
    // A claimed result stays in the state, so a fresh request for it gets this answer, while a
    // repeat of the first claim was already answered by Replay.
    if (result->claimed) {
        Answer(accounts, request, response, 400,
               {{"error", "AlreadyClaimed"}, {"errorDescription", "already claimed"}});
        return;
    }
    result->claimed = true;
    accounts.ChangeCash(*player, result->rewardCash);
    Answer(accounts, request, response, 200,
           {{"claimedCelebrityNotification",
             {{"celebrityNotifications", BetJson(context, result->bet, player->id)}}}});
}

// The handlers hold context by reference, so it must outlive the routes. Each ([^/]+) captures one
// path segment, read as matches[1].
void Register(Context& context) {
    context.Get(R"(/skyvane/celebrities/celebrity/closest-to/([^/]+))",
                [](const httplib::Request& request, httplib::Response& response) {
                    std::optional<std::int64_t> station = ParseInt(request.matches[1].str());
                    if (!station) {
                        SendError(response, 400, "BadRequest");
                        return;
                    }
                    json celebrities = json::array();
                    // A station that belongs to no celebrity gives an empty list; only text that
                    // isn't a number is an error.
                    if (const Celebrity* celebrity = CelebrityOfStation(*station)) {
                        celebrities.push_back(CelebrityJson(*celebrity));
                    }
                    SendJson(response, {{"celebrities", celebrities}});
                });
    context.Get(R"(/skyvane/celebrity-bets/bet/celebrity/([^/]+))",
                [&context](const httplib::Request& request, httplib::Response& response) {
                    const Celebrity* celebrity = FindCelebrity(request.matches[1].str());
                    if (celebrity == nullptr) {
                        SendError(response, 404, "NotFound");
                        return;
                    }
                    SendBets(context, response, *celebrity,
                             Query(request, "playerID").value_or(""));
                });
    context.Get(R"(/skyvane/celebrity-bets/bet/location/([^/]+))",
                [&context](const httplib::Request& request, httplib::Response& response) {
                    std::optional<std::int64_t> station = ParseInt(request.matches[1].str());
                    // Unlike the route by celebrity id, which answers 404, an unknown or
                    // unreadable station here gets an empty list of bets.
                    const Celebrity* celebrity = station ? CelebrityOfStation(*station) : nullptr;
                    if (celebrity == nullptr) {
                        SendJson(response, {{"bets", json::array()}});
                        return;
                    }
                    SendBets(context, response, *celebrity,
                             Query(request, "playerID").value_or(""));
                });
    context.Get("/skyvane/celebrity-bets/wager-multipliers",
                [](const httplib::Request&, httplib::Response& response) {
                    json offers = json::array();
                    for (const Multiplier& offer : kMultipliers) {
                        offers.push_back(
                            {{"value", offer.value}, {"hardCurrencyCost", offer.hardCurrencyCost}});
                    }
                    SendJson(response, {{"error", ""}, {"multipliers", offers}});
                });
    context.Post(R"(/skyvane/celebrity-bets/bet/([^/]+)/participate)",
                 [&context](const httplib::Request& request, httplib::Response& response) {
                     Participate(context, request, response);
                 });
    // A GET that changes state: the first successful call pays out, so repeats rely on the
    // remembered reply and the claimed flag.
    context.Get(R"(/skyvane/notifications/claim-celebrity-notification/([^/]+))",
                [&context](const httplib::Request& request, httplib::Response& response) {
                    ClaimResult(context, request, response);
                });
}

// Exists for its initialiser, which registers the area during static initialisation; nothing reads
// the value.
[[maybe_unused]] const bool kRegistered = RegisterArea("celebrity", &Register);

}  // namespace

json CelebrityNotificationsOf(Context& context, const std::string& playerID) {
    CelebrityState& state = context.State<CelebrityState>();
    // Settles ended bets first, so a result shows up in the first listing after its bet ends.
    ResolveEnded(context, state);
    json list = json::array();
    for (const CelebrityResult& result : state.results) {
        if (!result.claimed && result.userID == playerID) {
            list.push_back(ResultJson(context, result));
        }
    }
    return list;
}

const std::vector<Celebrity>& Celebrities() {
    // Built once and never changed, so the pointers handed out by the lookups below stay valid
    // while the program runs. Each entry needs at least one station, as its first is used without
    // a check.
    static const std::vector<Celebrity> celebrities = {
        {"aurora-lind", "Aurora Lind", {3, 4}, true},
        {"bruno-falk", "Bruno Falk", {11, 12}, true},
        {"clara-moss", "Clara Moss", {21, 31, 41}, true},
        // Its pictures are missing on the asset host, so its players see the defaults.
        {"dario-vento", "Dario Vento", {51, 61}, false},
    };
    return celebrities;
}

// Takes a 64-bit id so that a number parsed from a request is compared without being narrowed. The
// first celebrity listing the station wins, so a station should appear under one celebrity only.
const Celebrity* CelebrityOfStation(std::int64_t stationId) {
    for (const Celebrity& celebrity : Celebrities()) {
        for (std::int32_t station : celebrity.stations) {
            if (station == stationId) {
                return &celebrity;
            }
        }
    }
    return nullptr;
}

const Celebrity* FindCelebrity(const std::string& id) {
    for (const Celebrity& celebrity : Celebrities()) {
        if (celebrity.id == id) {
            return &celebrity;
        }
    }
    return nullptr;
}

std::vector<std::string> CelebrityPictureNames(const Celebrity& celebrity) {
    // For "clara-moss" these are clara-moss, clara-moss_mini and clara-moss_splash.
    return {celebrity.id, celebrity.id + "_mini", celebrity.id + "_splash"};
}

}  // namespace standin
