// The daily-bonus service under "/skyvane/daily-bonus": a seven-day sequence of bonuses, one
// every 24 hours of the stand-in's clock, paid into the account's balances when claimed.
#include <map>
#include <string>

#include "standin/AccountArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"

namespace standin {
namespace {

// Answers three GET routes: one lists the whole table, one tells a player what is waiting, and one
// pays it out. The last two find the player through Authorized and share that player's Progress,
// which only a claim moves on. A claim asks Replies first, then pays through AccountState,
// advances the Progress and hands its answer to Replies.
constexpr double kBonusInterval = 24 * 3600.0;

struct Bonus {
    const char* name;
    int cash;
    int coins;
    double cashMultiplier;
    double coinsMultiplier;
};

// The seventh day doubles its cash.
constexpr Bonus kTable[] = {
    {"Day 1", 100, 0, 1, 1},  {"Day 2", 200, 0, 1, 1}, {"Day 3", 300, 1, 1, 1},
    {"Day 4", 400, 1, 1, 1},  {"Day 5", 500, 2, 1, 1}, {"Day 6", 750, 2, 1, 1},
    {"Day 7", 1000, 5, 2, 1},
};
// Taken from the table's size, so the wrap in the claim route follows when a day is added.
constexpr int kDays = sizeof(kTable) / sizeof(kTable[0]);

nlohmann::json BonusJson(const Bonus& bonus) {
    return {{"name", bonus.name},
            {"cash", bonus.cash},
            {"coins", bonus.coins},
            {"cashMultiplier", bonus.cashMultiplier},
            {"coinsMultiplier", bonus.coinsMultiplier}};
}

// The defaults are a new player's state: the first bonus, waiting at once.
struct Progress {
    // Index into kTable of the bonus to be claimed next, from 0 to kDays - 1.
    int day = 0;
    // The stand-in moment of the next bonus; 0: one is waiting now.
    double nextAvailable = 0.0;
};

struct DailyBonusState {
    std::map<std::string, Progress> players;
    Replies replies;
};

void Register(Context& context) {
    DailyBonusState& state = context.State<DailyBonusState>();
    const std::string base = "/skyvane/daily-bonus";

    context.Get(base + "/daily-bonus", [](const httplib::Request&, httplib::Response& response) {
        nlohmann::json table = nlohmann::json::array();
        for (const Bonus& bonus : kTable) {
            table.push_back(BonusJson(bonus));
        }
        SendJson(response, {{"dailyBonus", table}});
    });

    context.Get(
        base + "/available-bonus/([^/]+)",
        [&state, &context](const httplib::Request& request, httplib::Response& response) {
            Player* player = side_modes::Authorized(context, request, request.matches[1], response);
            if (player == nullptr) {
                return;
            }
            // A player seen for the first time gets a default entry here, and so is offered "Day
            // 1".
            const Progress& progress = state.players[player->id];
            const double now = context.clock.Now();
            // The exact moment counts as available; the claim route's test is the opposite of this
            // one, so the two agree.
            if (now >= progress.nextAvailable) {
                SendJson(response, {{"bonus", BonusJson(kTable[progress.day])},
                                    {"availableTimestamp", side_modes::WireTime(context, now)}});
            } else {
                SendJson(response, {{"bonus", nlohmann::json::object()},
                                    {"availableTimestamp",
                                     side_modes::WireTime(context, progress.nextAvailable)}});
            }
        });

    context.Get(base + "/claim-bonus/([^/]+)", [&state, &context](const httplib::Request& request,
                                                                  httplib::Response& response) {
        Player* player = side_modes::Authorized(context, request, request.matches[1], response);
        // Must come before the balances change, or a repeated request could pay or be refused
        // anew.
        if (player == nullptr || state.replies.Replay(request, response)) {
            return;
        }
        Progress& progress = state.players[player->id];
        const double now = context.clock.Now();
        if (now < progress.nextAvailable) {
            SendError(response, 400, "BonusNotAvailable");
        } else {
            // Read before the day moves on. "Day 7" pays 1000 * 2 = 2000 cash and 5 coins, then (6
            // + 1) % 7 = 0 leads back to "Day 1".
            const Bonus& bonus = kTable[progress.day];
            const auto cash = static_cast<std::int64_t>(bonus.cash * bonus.cashMultiplier);
            const auto coins = static_cast<std::int64_t>(bonus.coins * bonus.coinsMultiplier);
            AccountState& accounts = context.State<AccountState>();
            accounts.ChangeCash(*player, cash);
            accounts.ChangeCoins(*player, coins);
            nlohmann::json claimed = BonusJson(bonus);
            // The answer carries the amounts paid, with the multipliers already applied.
            claimed["cash"] = cash;
            claimed["coins"] = coins;
            progress.day = (progress.day + 1) % kDays;
            // Counted from the claim, not from when the bonus became available: a late claim
            // pushes the next one back, but no day is skipped.
            progress.nextAvailable = now + kBonusInterval;
            SendJson(response,
                     {{"claimed", claimed}, {"nextBonus", BonusJson(kTable[progress.day])}});
        }
        // Refusals are remembered as well as payments.
        state.replies.Remember(request, response);
    });
}

[[maybe_unused]] const bool kRegistered = RegisterArea("daily-bonus", &Register);

}  // namespace
}  // namespace standin
