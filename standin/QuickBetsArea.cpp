// The quick-bets service under "/skyvane/quick-bets": rounds of one hour of the stand-in's
// clock, each offering six yes-or-no templates for the player's station (a temperature range,
// a wind range or a sky condition at the round's end) with a fixed cash reward. A player holds
// at most a capped number of unresolved bets, and can raise the cap once for gems. After its
// round a bet resolves against the stand-in's observed weather and waits to be claimed.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "standin/AccountArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"
#include "standin/Stations.h"

namespace standin {
namespace {

// Offers yes-or-no bets on the weather, settles them and pays the winners. Templates builds a
// round's offers from the weather that ObservedAt gives for the round's end; a placed offer is
// copied into the player's Wallet, and Resolve later judges it against the same ObservedAt. There
// is no timer: routes that work on a wallet call Resolve first, so that bets settle when the
// player next asks. Routes that change a balance or add a bet also pass through Replies, before
// the change and after the answer. BetJson writes offers, running bets and notifications alike.
constexpr double kRoundLength = 3600.0;
constexpr int kTemplatesPerRound = 6;
// The cap on unresolved bets is 3 at first, and 3 + 3 = 6 after the one upgrade, which costs 20
// coins.
constexpr int kStartingCap = 3;
constexpr int kUpgradeStep = 3;
constexpr int kUpgradePrice = 20;

// Serves both as an offer and as a placed bet: an empty betID marks an offer. A placed bet goes
// from running to resolved to claimed, and BetJson chooses its fields by these stages.
struct QuickBet {
    std::string betID;
    std::string templateID;
    std::string betType;
    std::int32_t locationID = 0;
    std::int64_t roundNumber = 0;
    // The start of the next round, and the moment whose weather decides the bet.
    double timeends = 0.0;
    // Celsius and km/h; converted to the units asked for when written.
    int temperatureMin = 0;
    int temperatureMax = 0;
    int windSpeedMin = 0;
    int windSpeedMax = 0;
    int overcast = 0;
    // Paid in full to a winner; placing a bet takes no stake.
    std::int64_t rewardCash = 0;
    bool playerAgreed = false;
    bool resolved = false;
    bool claimed = false;
    // Whether the template came true, not whether the player won: a player who disagreed wins when
    // this is false.
    bool wasBetTemplateCorrect = false;
    int actualTemperature = 0;
    int actualWindSpeed = 0;
    int actualOvercast = 0;
    // Set when the bet is resolved, not when it is placed, so it is the time of the notification.
    double timeCreated = 0.0;
};

// One player's bets and cap. Claimed bets stay in the list, where the notifications route can
// still show them.
struct Wallet {
    int cap = kStartingCap;
    bool upgraded = false;
    std::vector<QuickBet> bets;
};

struct QuickBetsState {
    std::map<std::string, Wallet> players;
    // Shared by all players, so that a betID is unique across wallets.
    int nextBet = 1;
    Replies replies;
};

// A round includes its first second and excludes its end: 7199 is in round 1, 7200 in round 2.
std::int64_t RoundOf(double time) {
    return static_cast<std::int64_t>(std::floor(time / kRoundLength));
}

// The weather the stand-in observes at a station at a moment: Celsius, km/h, a sky code.
struct Observed {
    int temperature;
    int wind;
    int overcast;
};

// Depends only on the station and the whole hour, and relies on StableNoise giving the same number
// for the same arguments. Templates can therefore know the weather that Resolve will find later.
// The first argument, 101 to 103, keeps the draws for temperature, wind and sky apart.
Observed ObservedAt(const Station& station, double time) {
    const auto hour = static_cast<std::int64_t>(std::floor(time / 3600.0));
    // 240000 is a multiple of 24, so it keeps the sum positive without changing the hour: hour 2
    // at offset -5 gives 239997, which leaves 21.
    const double localHour = std::fmod(hour + station.utcOffsetHours + 240000, 24.0);
    // Runs from -1 at 3:00 local time, the coldest hour, to 1 at 15:00, the warmest.
    const double daily = -std::cos((localHour - 3.0) / 24.0 * 2.0 * M_PI);
    // Centred on zero, so a draw from 0 to 1 moves the temperature by at most 2 degrees either
    // way.
    const double noise = StableNoise(101, station.id, hour) - 0.5;
    Observed observed;
    observed.temperature =
        static_cast<int>(std::lround(station.meanTempC + station.dailySwingC * daily + noise * 4));
    // A draw from 0 to 1 gives half to one and a half times the mean: 10 to 30 for a mean of 20.
    observed.wind = static_cast<int>(
        std::lround(station.meanWindKph * (0.5 + StableNoise(102, station.id, hour))));
    const double sky = StableNoise(103, station.id, hour);
    // Needs the temperature set above: a draw below the wetness gives code 4 at zero degrees or
    // less and 3 otherwise. Other draws give 0, 1 or 2 by thirds: at wetness 0.3, a draw of 0.5
    // gives 1. The remainder keeps a draw of exactly 1 in range.
    observed.overcast = sky < station.wetness ? (observed.temperature <= 0 ? 4 : 3)
                                              : static_cast<int>(std::floor(sky * 3.0)) % 3;
    return observed;
}

// The templates of a round at a station; the same on every request.
std::vector<QuickBet> Templates(const Station& station, std::int64_t round) {
    std::vector<QuickBet> templates;
    const double ends = static_cast<double>(round + 1) * kRoundLength;
    // The same call that Resolve makes with the bet's timeends, so this is the actual outcome and
    // only the shift below makes a template wrong.
    const Observed likely = ObservedAt(station, ends);
    const char* kinds[] = {"temperature", "wind", "overcast"};
    for (int i = 0; i < kTemplatesPerRound; ++i) {
        QuickBet bet;
        // Round, station and index together make the ID unique, as in "r5-s12-t0". A placed bet
        // keeps it, which is how a second placing is noticed.
        bet.templateID = "r" + std::to_string(round) + "-s" + std::to_string(station.id) + "-t" +
                         std::to_string(i);
        // Six templates give each kind twice, for example temperature at 0 and 3.
        bet.betType = kinds[i % 3];
        bet.locationID = station.id;
        bet.roundNumber = round;
        bet.timeends = ends;
        // Half of the templates miss on purpose, so that disagreeing can win.
        const int shift = StableNoise(104, station.id, round, i) < 0.5 ? 0 : 6;
        // The shift of 6 exceeds the half-width of 2, so a shifted range leaves out the outcome:
        // for 10 degrees the range is 8 to 12, or 14 to 18 when shifted. The ranges and the sky
        // are filled in for every kind, but Resolve reads only those of the betType.
        bet.temperatureMin = likely.temperature - 2 + shift;
        bet.temperatureMax = likely.temperature + 2 + shift;
        // The wind shifts by 12 against a half-width of 5: for 15 km/h, 10 to 20 or 22 to 32. The
        // floor at 0 matters in light wind, where 3 km/h gives 0 to 8.
        bet.windSpeedMin = std::max(0, likely.wind - 5 + shift * 2);
        bet.windSpeedMax = likely.wind + 5 + shift * 2;
        // Observed codes are 0 to 4, so adding 2 gives 2 to 6 and never the code itself.
        bet.overcast = shift == 0 ? likely.overcast : (likely.overcast + 2) % 7;
        // By kind: 100 for temperature, 150 for wind, 200 for the sky.
        bet.rewardCash = 100 + 50 * (i % 3);
        templates.push_back(bet);
    }
    return templates;
}

// Whatever is not "fahrenheit" stays in Celsius. Rounded to whole degrees: 10 becomes 50, and 8
// becomes 46.
int Temperature(int celsius, const std::string& units) {
    return units == "fahrenheit" ? static_cast<int>(std::lround(celsius * 1.8 + 32)) : celsius;
}

// A unit not named here leaves the value in km/h.
int Wind(int kph, const std::string& units) {
    if (units == "mph") {
        return static_cast<int>(std::lround(kph / 1.609344));
    }
    if (units == "mps") {
        return static_cast<int>(std::lround(kph / 3.6));
    }
    if (units == "bft") {
        // The highest whole km/h of Beaufort 0 to 11; anything above 117 is 12. For 20 km/h the
        // loop passes 1, 5, 11 and 19 and stops at 4. The test of the scale comes first, to keep
        // the index inside the array.
        const int limits[] = {1, 5, 11, 19, 28, 38, 49, 61, 74, 88, 102, 117};
        int scale = 0;
        while (scale < 12 && kph > limits[scale]) {
            ++scale;
        }
        return scale;
    }
    return kph;
}

// Only the list of available bets passes units; the other routes write Celsius and km/h.
nlohmann::json BetJson(const QuickBet& bet, const std::string& playerID, const Context& context,
                       const std::string& temperatureUnits = "celsius",
                       const std::string& windUnits = "kph") {
    nlohmann::json json = {
        {"locationID", bet.locationID},
        {"temperatureMin", Temperature(bet.temperatureMin, temperatureUnits)},
        {"temperatureMax", Temperature(bet.temperatureMax, temperatureUnits)},
        {"windSpeedMin", Wind(bet.windSpeedMin, windUnits)},
        {"windSpeedMax", Wind(bet.windSpeedMax, windUnits)},
        {"overcast", bet.overcast},
        {"roundNumber", bet.roundNumber},
        {"timeends", side_modes::WireTime(context, bet.timeends)},
        {"betType", bet.betType},
        {"templateID", bet.templateID},
        {"temperatureUnits", temperatureUnits == "fahrenheit" ? "fahrenheit" : "celsius"},
        {"windSpeedUnits", windUnits},
        {"rewardCash", bet.rewardCash},
    };
    // Offers have no betID yet, so they carry no player or state.
    if (!bet.betID.empty()) {
        json["betID"] = bet.betID;
        json["playerID"] = playerID;
        json["playerAgreed"] = bet.playerAgreed;
        json["resolved"] = bet.resolved;
    }
    // The resolved bet is itself the notification, with an ID made from its own: "qb7" becomes
    // "quick-qb7".
    if (bet.resolved) {
        json["notificationID"] = "quick-" + bet.betID;
        json["hasPlayerAgreed"] = bet.playerAgreed;
        json["claimed"] = bet.claimed;
        json["wasBetTemplateCorrect"] = bet.wasBetTemplateCorrect;
        json["hasPlayerWon"] = bet.playerAgreed == bet.wasBetTemplateCorrect;
        json["actualTemperature"] = bet.actualTemperature;
        json["actualWindSpeed"] = bet.actualWindSpeed;
        json["actualOvercast"] = bet.actualOvercast;
        json["timeCreated"] = side_modes::WireTime(context, bet.timeCreated);
    }
    return json;
}

// Resolves the player's bets whose moment has passed.
void Resolve(Wallet& wallet, double now) {
    for (QuickBet& bet : wallet.bets) {
        // A bet resolves from its end moment on, and only once, so that later calls leave its
        // result and timeCreated alone.
        if (bet.resolved || now < bet.timeends) {
            continue;
        }
        const Station* station = FindStation(bet.locationID);
        // Uses the bet's end and not the present, so the result is the same however late the
        // player returns. A station that is not found counts as zero in all three values.
        const Observed observed = station ? ObservedAt(*station, bet.timeends) : Observed{0, 0, 0};
        bet.resolved = true;
        bet.timeCreated = now;
        bet.actualTemperature = observed.temperature;
        bet.actualWindSpeed = observed.wind;
        bet.actualOvercast = observed.overcast;
        // Both ends of a range count as inside: 12 degrees fulfils 8 to 12.
        if (bet.betType == "temperature") {
            bet.wasBetTemplateCorrect = observed.temperature >= bet.temperatureMin &&
                                        observed.temperature <= bet.temperatureMax;
        } else if (bet.betType == "wind") {
            bet.wasBetTemplateCorrect =
                observed.wind >= bet.windSpeedMin && observed.wind <= bet.windSpeedMax;
        } else {
            bet.wasBetTemplateCorrect = observed.overcast == bet.overcast;
        }
    }
}

// Counts bets by their flag, not by the clock, so Resolve has to run first or ended bets still
// take up places.
int ActiveCount(const Wallet& wallet) {
    int active = 0;
    for (const QuickBet& bet : wallet.bets) {
        active += !bet.resolved;
    }
    return active;
}

// Before the upgrade a cap of 3 is written with an offer of 6 for 20; afterwards two zeros stand
// for no offer.
nlohmann::json RefillJson(const Wallet& wallet) {
    nlohmann::json upgrade =
        wallet.upgraded ? nlohmann::json{{"activeBetsLimitAfterUpgrade", 0}, {"price", 0}}
                        : nlohmann::json{{"activeBetsLimitAfterUpgrade", wallet.cap + kUpgradeStep},
                                         {"price", kUpgradePrice}};
    return {{"refill", {{"activeBetsLimit", wallet.cap}}}, {"refillUpgrade", upgrade}};
}

void Register(Context& context) {
    QuickBetsState& state = context.State<QuickBetsState>();
    const std::string base = "/skyvane/quick-bets";
    // The player of the path with bets resolved up to now, or null (answered).
    auto walletOf = [&state, &context](const httplib::Request& request,
                                       httplib::Response& response) -> std::pair<Player*, Wallet*> {
        Player* player = side_modes::Authorized(context, request, request.matches[1], response);
        if (player == nullptr) {
            return {nullptr, nullptr};
        }
        // A reference into a map stays valid when other players are added, so the pointer returned
        // below can be used throughout the handler.
        Wallet& wallet = state.players[player->id];
        Resolve(wallet, context.clock.Now());
        return {player, &wallet};
    };

    context.Get(base + "/round", [&context](const httplib::Request&, httplib::Response& response) {
        const std::int64_t round = RoundOf(context.clock.Now());
        SendJson(response,
                 {{"round",
                   {{"roundNumber", round},
                    {"timeStart", side_modes::WireTime(context, round * kRoundLength)},
                    {"timeEnds", side_modes::WireTime(context, (round + 1) * kRoundLength)}}}});
    });

    context.Get(base + "/bets/([^/]+)/available", [walletOf, &context](
                                                      const httplib::Request& request,
                                                      httplib::Response& response) {
        auto [player, wallet] = walletOf(request, response);
        if (player == nullptr) {
            return;
        }
        const std::string temperatureUnits = Query(request, "temperatureUnits").value_or("");
        const std::string windUnits = Query(request, "windSpeedUnits").value_or("kph");
        // BetJson writes the wind unit back as it was given, so a missing or "unset" one has to
        // become "kph" here.
        const std::string wind = windUnits == "unset" || windUnits.empty() ? "kph" : windUnits;
        nlohmann::json offered = nlohmann::json::array();
        for (const QuickBet& candidate :
             Templates(side_modes::StationOf(request), RoundOf(context.clock.Now()))) {
            bool placed = false;
            for (const QuickBet& bet : wallet->bets) {
                placed = placed || bet.templateID == candidate.templateID;
            }
            // Templates the player has already placed are left out, so fewer than six may be
            // offered.
            if (!placed) {
                offered.push_back(BetJson(candidate, player->id, context, temperatureUnits, wind));
            }
        }
        SendJson(response, {{"availableBets", offered}});
    });

    context.Get(base + "/bets/([^/]+)/active",
                [walletOf, &context](const httplib::Request& request, httplib::Response& response) {
                    auto [player, wallet] = walletOf(request, response);
                    if (player == nullptr) {
                        return;
                    }
                    nlohmann::json active = nlohmann::json::array();
                    for (const QuickBet& bet : wallet->bets) {
                        if (!bet.resolved) {
                            active.push_back(BetJson(bet, player->id, context));
                        }
                    }
                    SendJson(response, {{"activeBetsLimit", wallet->cap}, {"activeBets", active}});
                });

    context.Post(base + "/bets/place-template/([^/]+)",
                 [&state, &context](const httplib::Request& request, httplib::Response& response) {
                     std::optional<nlohmann::json> body = ReadJson(request);
                     // The object test comes first because looking up a key in an array or a
                     // string would throw. A missing key is read as null, which fails the type
                     // tests and gives the 400.
                     if (!body || !body->is_object() || !(*body)["playerID"].is_string() ||
                         !(*body)["playerAgreed"].is_boolean()) {
                         SendError(response, 400, "BadRequest");
                         return;
                     }
                     // The path holds the template's ID here and the body names the player, so
                     // walletOf does not fit and its steps are done by hand.
                     Player* player = side_modes::Authorized(
                         context, request, (*body)["playerID"].get<std::string>(), response);
                     if (player == nullptr || state.replies.Replay(request, response)) {
                         return;
                     }
                     Wallet& wallet = state.players[player->id];
                     // Frees the places of ended bets before they are counted against the cap.
                     Resolve(wallet, context.clock.Now());
                     const std::string templateID = request.matches[1];
                     const QuickBet* offered = nullptr;
                     // Kept in a variable because offered points into it. The offers are built
                     // again for the present round and the request's station, so an ID from an
                     // earlier round or another station is not found.
                     const std::vector<QuickBet> templates =
                         Templates(side_modes::StationOf(request), RoundOf(context.clock.Now()));
                     for (const QuickBet& candidate : templates) {
                         if (candidate.templateID == templateID) {
                             offered = &candidate;
                         }
                     }
                     bool placed = false;
                     for (const QuickBet& bet : wallet.bets) {
                         placed = placed || bet.templateID == templateID;
                     }
                     if (offered == nullptr) {
                         SendError(response, 404, "TemplateNotFound");
                     } else if (placed) {
                         SendError(response, 400, "TemplateAlreadyPlaced");
                     } else if (ActiveCount(wallet) >= wallet.cap) {
                         SendError(response, 400, "ActiveBetsLimitReached");
                     } else {
                         // A copy, so the bet keeps its terms after the round's templates are
                         // gone. The betID then turns the offer into a placed bet.
                         QuickBet bet = *offered;
                         bet.betID = "qb" + std::to_string(state.nextBet++);
                         bet.playerAgreed = (*body)["playerAgreed"].get<bool>();
                         wallet.bets.push_back(bet);
                         SendJson(response, {{"bet", BetJson(bet, player->id, context)}});
                     }
                     // Refusals are remembered too, except the 400 for a malformed body, which
                     // returns earlier.
                     state.replies.Remember(request, response);
                 });

    context.Get(base + "/refill/([^/]+)",
                [walletOf](const httplib::Request& request, httplib::Response& response) {
                    auto [player, wallet] = walletOf(request, response);
                    if (player != nullptr) {
                        SendJson(response, RefillJson(*wallet));
                    }
                });

    context.Get(
        base + "/refill/([^/]+)/upgrade",
        [walletOf, &state, &context](const httplib::Request& request, httplib::Response& response) {
            auto [player, wallet] = walletOf(request, response);
            // Stops a repeated request before it can charge for the upgrade or be told that there
            // is none left.
            if (player == nullptr || state.replies.Replay(request, response)) {
                return;
            }
            // Tested before the payment, so that a player who has the upgrade is not charged
            // again. ChangeCoins then both takes the price and tells whether it could, and the cap
            // rises only after it has succeeded.
            if (wallet->upgraded) {
                SendError(response, 400, "NoUpgradeAvailable");
            } else if (!context.State<AccountState>().ChangeCoins(*player, -kUpgradePrice)) {
                SendError(response, 400, "NOTENOUGHCOINS");
            } else {
                wallet->upgraded = true;
                wallet->cap += kUpgradeStep;
                SendJson(response, RefillJson(*wallet));
            }
            state.replies.Remember(request, response);
        });

    context.Get(base + "/notifications/([^/]+)",
                [walletOf, &context](const httplib::Request& request, httplib::Response& response) {
                    auto [player, wallet] = walletOf(request, response);
                    if (player == nullptr) {
                        return;
                    }
                    // Only the exact text "true" asks for claimed bets; anything else lists the
                    // unclaimed ones.
                    const bool claimed = Query(request, "claimed").value_or("false") == "true";
                    nlohmann::json notifications = nlohmann::json::array();
                    for (const QuickBet& bet : wallet->bets) {
                        if (bet.resolved && bet.claimed == claimed) {
                            notifications.push_back(BetJson(bet, player->id, context));
                        }
                    }
                    SendJson(response, {{"notifications", notifications}});
                });

    context.Get(
        base + "/notifications/([^/]+)/claim",
        [walletOf, &state, &context](const httplib::Request& request, httplib::Response& response) {
            auto [player, wallet] = walletOf(request, response);
            if (player == nullptr || state.replies.Replay(request, response)) {
                return;
            }
            // One request claims all resolved bets. Lost ones are marked too and add nothing:
            // rewards of 100 won, 150 lost and 200 won pay 300. Running bets are left alone.
            std::int64_t won = 0;
            for (QuickBet& bet : wallet->bets) {
                if (bet.resolved && !bet.claimed) {
                    bet.claimed = true;
                    won += bet.playerAgreed == bet.wasBetTemplateCorrect ? bet.rewardCash : 0;
                }
            }
            // Paid as one sum after the loop; the answer is an empty object and does not name the
            // amount.
            context.State<AccountState>().ChangeCash(*player, won);
            SendJson(response, nlohmann::json::object());
            state.replies.Remember(request, response);
        });
}

// Initialising this constant is what registers the area; nothing else reads it, hence the
// attribute.
[[maybe_unused]] const bool kRegistered = RegisterArea("quick-bets", &Register);

}  // namespace
}  // namespace standin
