// The leaderboard service under "/skyvane/leaderboard": four boards (points, the celebrity
// mode, stars and the share of won bets) of a few dozen demo players, who are players of the
// account area, so that their public names come from there; some of the names carry markup
// characters. A player off the boards stands just below the last entry with nothing.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "standin/AccountArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"

namespace standin {
namespace {

constexpr int kDemoPlayers = 36;

const char* const kNames[] = {"Ada",   "Bruno", "Cleo", "Dario", "Elena", "Filip",
                              "Greta", "Hugo",  "Iris", "Jonas", "Kasia", "Luca"};
const char* const kSurnames[] = {"Rain", "Gale", "Frost"};
// A few players chose names with markup characters in them, which the game must show as
// written.
const char* const kMarkupNames[] = {"<b>Bold</b> Bruno", "Zoe <3 Rain",
                                    "<color=red>Red</color> Gale", "Tom & <Jerry> Frost",
                                    "</noparse><size=90>Big</size> Ida"};
constexpr int kMarkupEvery = 7;

struct Entry {
    std::string userID;
    std::int64_t points = 0;
    std::int64_t celebrity = 0;
    std::int64_t stars = 0;
    std::int64_t wonBets = 0;
    // A share from 0 to 1.
    double accuracy = 0.0;
};

struct LeaderboardState {
    std::vector<Entry> entries;
};

// The demo players, made in the account area on the first request of a server.
std::vector<Entry>& Entries(Context& context) {
    LeaderboardState& state = context.State<LeaderboardState>();
    if (state.entries.empty()) {
        AccountState& accounts = context.State<AccountState>();
        for (int i = 0; i < kDemoPlayers; ++i) {
            Player& player = accounts.NewPlayer("guest", "leaderboard-demo-" + std::to_string(i));
            player.displayName = i % kMarkupEvery == 3
                                     ? kMarkupNames[(i / kMarkupEvery) % std::size(kMarkupNames)]
                                     : std::string(kNames[i % 12]) + " " + kSurnames[i / 12];
            Entry entry;
            entry.userID = player.id;
            entry.points = context.random.Int(100, 20000);
            entry.celebrity = context.random.Int(0, 5000);
            entry.stars = context.random.Int(0, 300);
            entry.wonBets = context.random.Int(0, 200);
            entry.accuracy = static_cast<double>(context.random.Int(1000, 9500)) / 10000.0;
            state.entries.push_back(entry);
        }
    }
    return state.entries;
}

template <typename Score>
nlohmann::json Board(std::vector<Entry> entries, Score score, bool percent) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&score](const Entry& a, const Entry& b) { return score(a) > score(b); });
    nlohmann::json board = nlohmann::json::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        nlohmann::json entry = {{"place", i + 1}, {"user_id", entries[i].userID}};
        if (percent) {
            entry["points"] = entries[i].accuracy;
        } else {
            entry["points"] = static_cast<std::int64_t>(score(entries[i]));
        }
        board.push_back(entry);
    }
    return board;
}

// The player's entry on a board: their place among the demo players, or just below them.
template <typename Score>
nlohmann::json Own(const std::vector<Entry>& entries, const std::string& userID, Score score,
                   bool percent) {
    const Entry* own = nullptr;
    for (const Entry& entry : entries) {
        own = entry.userID == userID ? &entry : own;
    }
    if (own == nullptr) {
        return {{"place", entries.size() + 1}, {"points", percent ? 0.0 : 0}, {"user_id", userID}};
    }
    std::size_t place = 1;
    for (const Entry& entry : entries) {
        place += score(entry) > score(*own);
    }
    nlohmann::json points = percent ? nlohmann::json(own->accuracy)
                                    : nlohmann::json(static_cast<std::int64_t>(score(*own)));
    return {{"place", place}, {"points", points}, {"user_id", userID}};
}

void Register(Context& context) {
    const std::string base = "/skyvane/leaderboard";
    auto points = [](const Entry& e) { return static_cast<double>(e.points); };
    auto celebrity = [](const Entry& e) { return static_cast<double>(e.celebrity); };
    auto stars = [](const Entry& e) { return static_cast<double>(e.stars); };
    auto won = [](const Entry& e) { return static_cast<double>(e.wonBets); };
    auto accuracy = [](const Entry& e) { return e.accuracy; };

    context.Get(base + "/top-players", [=, &context](const httplib::Request&,
                                                     httplib::Response& response) {
        const std::vector<Entry>& entries = Entries(context);
        SendJson(response, {{"players",
                             {{"topPlayers", Board(entries, points, false)},
                              {"topPlayersCelebrityMode", Board(entries, celebrity, false)},
                              {"topPlayersStarsCount", Board(entries, stars, false)},
                              {"topPlayersStandardAccuracy", Board(entries, accuracy, true)}}}});
    });

    context.Get(base + "/v2/player/([^/]+)", [=, &context](const httplib::Request& request,
                                                           httplib::Response& response) {
        Player* player = side_modes::Authorized(context, request, request.matches[1], response);
        if (player == nullptr) {
            return;
        }
        const std::vector<Entry>& entries = Entries(context);
        SendJson(response, {{"player", Own(entries, player->id, points, false)},
                            {"playerCelebrityMode", Own(entries, player->id, celebrity, false)},
                            {"playerWonBetsCount", Own(entries, player->id, won, false)},
                            {"playerAccuracy", Own(entries, player->id, accuracy, true)},
                            {"playerStarsCount", Own(entries, player->id, stars, false)}});
    });
}

[[maybe_unused]] const bool kRegistered = RegisterArea("leaderboard", &Register);

}  // namespace
}  // namespace standin
