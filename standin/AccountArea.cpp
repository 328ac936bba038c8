// The account area: the login providers with their browser pages, guest registration and
// migration, the login, profiles (the player's own and public ones), the review rating, the
// wager-limit levels, tiers and buys, and push-token registration. Players live in memory.
#include "standin/AccountArea.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "standin/StandinCore.h"

namespace standin {

namespace {

constexpr const char* kDefaultAppId = "com.skyvane.game";
constexpr std::int64_t kLevelsPerTier = 5;
// Fifteen levels at five to a tier give tiers 1 to 3. Every loop or lookup over levels stops here,
// and LevelOf has no value above it.
constexpr std::int64_t kTopLevel = 15;

// --- Tokens and requests -----------------------------------------------------------------------

std::string NewToken(Random& random) {
    static const char* kHex = "0123456789abcdef";
    std::string token;
    // Thirty-two hex digits; the draw has to stay within 0 to 15 to index the sixteen characters.
    // The same form serves for player tokens and migration codes.
    for (int i = 0; i < 32; ++i) {
        token += kHex[random.Int(0, 15)];
    }
    return token;
}

std::optional<std::string> BearerOf(const httplib::Request& request, const char* header) {
    std::string value = request.get_header_value(header);
    const std::string prefix = "Bearer ";
    // The prefix must match exactly, including case and the single space. A header with nothing
    // after "Bearer " counts as no token, so callers never get an empty one.
    if (value.size() <= prefix.size() || value.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    return value.substr(prefix.size());
}

// The address this server was reached at, for the pages it links to.
std::string OwnBase(const httplib::Request& request) {
    std::string host = request.get_header_value("Host");
    // The Host header brings its port along, so the links lead back to the same port; the fallback
    // address carries none.
    return "http://" + (host.empty() ? std::string("127.0.0.1") : host);
}

// Versions compare by their dotted numbers: "1.10" is above "1.9"; missing parts count 0.
bool VersionBelow(std::string_view version, std::string_view minimum) {
    auto parts = [](std::string_view text) {
        std::vector<std::int64_t> numbers;
        std::size_t start = 0;
        // The bound includes the end of the text, so an empty text or a trailing dot still yields
        // one last piece. A piece that does not parse counts as 0 rather than failing the
        // comparison.
        while (start <= text.size()) {
            std::size_t dot = text.find('.', start);
            std::string_view piece =
                text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
            numbers.push_back(ParseInt(piece).value_or(0));
            if (dot == std::string_view::npos) {
                break;
            }
            start = dot + 1;
        }
        return numbers;
    };
    std::vector<std::int64_t> a = parts(version);
    std::vector<std::int64_t> b = parts(minimum);
    // Both lists are padded to the same length because a vector that is a prefix of another
    // compares as smaller. Without it "2" would be below "2.0"; with it both are {2, 0} and
    // neither is below the other.
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    return a < b;
}

std::string Encoded(std::string_view text) {
    std::string encoded;
    // The bytes are read as unsigned: std::isalnum must not be given a negative value, and a
    // negative char would print as more than two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator; a space becomes "%20".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// Makes text fit for element content and for attributes in double quotes, which is how the login
// pages use it. The result is built in one pass, so the "&" of an inserted entity is not escaped
// again: a"b&c becomes a&quot;b&amp;c.
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// --- Records -----------------------------------------------------------------------------------

nlohmann::json Property(const char* name, const char* type, nlohmann::json value) {
    // Each profile property travels as a record of name, type and value. The type is only a label
    // for the reader; nothing here checks that the value fits it.
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

nlohmann::json ProfileJson(const Player& player) {
    // Created as an array so that a player without items gets an empty list instead of null.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [id, quantity] : player.items) {
        items.push_back({{"itemID", id}, {"quantity", quantity}});
    }
    return {
        {"properties",
         {Property("username", "string", player.username),
          Property("displayname", "string", player.displayName),
          Property("cash", "long", player.cash), Property("coins", "long", player.coins),
          Property("level", "int", player.level), Property("experience", "int", player.experience),
          Property("wins", "int", player.wins), Property("losses", "int", player.losses),
          Property("askforreviewrating", "int", player.askForReviewRating),
          Property("authprovider", "string", player.authProvider),
          Property("wagerlimitlevel", "long", player.wagerLimitLevel)}},
        {"inventory", {{"items", items}}}};
}

// The wager-limit levels: five to a tier, each allowing a larger stake for a higher price.
struct Level {
    // Numbered from 1; LevelOf computes the other fields from this number, so no table of levels
    // is kept.
    std::int64_t level;
    std::int64_t tier;
    std::int64_t maxWager;
    std::int64_t maxWagerCelebrity;
    // The price in cash for this one step; costPremium is the same step's price in coins. A buy
    // charges one or the other.
    std::int64_t cost;
    std::int64_t costPremium;
    std::int64_t playerLevelRequired;
};

// Gives nothing outside 1 to kTopLevel, and callers use that to leave out a level that does not
// exist. Stakes grow with the square of the level, prices in a straight line. Level 6, for
// example, is tier (6 - 1) / 5 + 1 = 2, with stakes of 3600 and 1800, prices of 2400 cash or 24
// coins, and required player level 7 / 2 = 3 by integer division.
std::optional<Level> LevelOf(std::int64_t level) {
    if (level < 1 || level > kTopLevel) {
        return std::nullopt;
    }
    return Level{level,
                 (level - 1) / kLevelsPerTier + 1,
                 100 * level * level,
                 50 * level * level,
                 400 * level,
                 4 * level,
                 (level + 1) / 2};
}

nlohmann::json CurrentJson(const Level& level) {
    return {{"level", level.level},
            {"maxWager", level.maxWager},
            {"tier", level.tier},
            {"maxWagerCelebrity", level.maxWagerCelebrity}};
}

// The keys for an upgrade still to be bought: unlike CurrentJson it carries the prices and the
// required player level, but not the celebrity stake.
nlohmann::json NextJson(const Level& level) {
    return {{"level", level.level},
            {"maxWager", level.maxWager},
            {"upgradeCost", level.cost},
            {"upgradeCostPremium", level.costPremium},
            {"playerLevelRequired", level.playerLevelRequired},
            {"tier", level.tier}};
}

// {"current": ..., "next": ...} of a level; no "next" at the top.
nlohmann::json LevelPair(std::int64_t level) {
    // Starts as an object so that it stays {} when neither level exists. Level 0 gives only "next"
    // (level 1), level 15 only "current", and -1 gives neither.
    nlohmann::json pair = nlohmann::json::object();
    if (std::optional<Level> current = LevelOf(level)) {
        pair["current"] = CurrentJson(*current);
    }
    if (std::optional<Level> next = LevelOf(level + 1)) {
        pair["next"] = NextJson(*next);
    }
    return pair;
}

// --- Routes ------------------------------------------------------------------------------------

void RegisterAuthentication(Context& context) {
    // The handlers below keep references to this state and to the context, so both must outlive
    // the routes.
    AccountState& state = context.State<AccountState>();

    context.Get("/authentication/providers", [](const httplib::Request& request,
                                                httplib::Response& response) {
        std::string appId = Query(request, "appId").value_or(kDefaultAppId);
        nlohmann::json providers = nlohmann::json::array();
        providers.push_back({{"name", "guest"}, {"displayMethod", "none"}, {"redirect", ""}});
        // These names become the last part of the login address, so they have to match the
        // alternatives in the two /standin/auth patterns; a provider added here needs adding there
        // too.
        for (const char* provider : {"google", "facebook"}) {
            providers.push_back({{"name", provider},
                                 {"displayMethod", "browser"},
                                 {"redirect", OwnBase(request) + "/standin/auth/" + provider +
                                                  "?appId=" + Encoded(appId)}});
        }
        SendJson(response, providers);
    });

    // A provider's login page. With a guest's token as "Authorization" it is a migration: the
    // answer sends the browser on to the page that hands the guest's account over.
    context.Get(R"(/standin/auth/(google|facebook))", [&state, &context](
                                                          const httplib::Request& request,
                                                          httplib::Response& response) {
        // The pattern admits only the listed providers, so this is either "google" or "facebook".
        std::string provider = request.matches[1].str();
        std::string appId = Query(request, "appId").value_or(kDefaultAppId);
        Player* player = nullptr;
        if (std::optional<std::string> token = BearerOf(request, "Authorization")) {
            Player* guest = state.FindPlayerByToken(*token);
            // Only an account that is still a guest can be migrated. An unknown token, or one of a
            // player who already has a provider, falls through to the ordinary login below.
            if (guest != nullptr && guest->authProvider == "guest") {
                // The code stands for the guest on the next page, which reads no token header. It
                // maps to the player's id, not to a token.
                std::string code = NewToken(context.random);
                state.migrations[code] = guest->id;
                response.status = 302;
                response.set_header("Location", OwnBase(request) + "/standin/auth/" + provider +
                                                    "/migrate?code=" + code +
                                                    "&appId=" + Encoded(appId));
                return;
            }
        }
        // Each visit that is not a migration makes a new player; logging in with the same provider
        // again does not find the earlier one. The link hands the new player's token to the game.
        player = &state.NewPlayer(provider, NewToken(context.random));
        std::string link = appId + "://auth/" + provider + "?" + player->token;
        response.set_content(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Skyvane login</title>"
            "</head><body><h1>Logged in with " +
                HtmlEscaped(provider) + "</h1><p>Open the game with this link:</p><p><a href=\"" +
                HtmlEscaped(link) + "\"><code>" + HtmlEscaped(link) +
                "</code></a></p><p>On the desktop the game takes it through <code>--link</code> "
                "(with <code>--platform android</code>), or from a script's <code>link</code> "
                "line while the login it started waits for it.</p></body></html>",
            "text/html; charset=utf-8");
    });

    context.Get(R"(/standin/auth/(google|facebook)/migrate)",
                [&state, &context](const httplib::Request& request, httplib::Response& response) {
                    std::string provider = request.matches[1].str();
                    std::string appId = Query(request, "appId").value_or(kDefaultAppId);
                    auto found = state.migrations.find(Query(request, "code").value_or(""));
                    // An unknown code and a code whose player is not found both end as a null
                    // guest and get the same 404.
                    Player* guest =
                        found == state.migrations.end() ? nullptr : state.FindPlayer(found->second);
                    if (guest == nullptr) {
                        SendError(response, 404, "NotFound");
                        return;
                    }
                    // Removing the code makes it good for one migration only; loading the page
                    // again answers 404. It is erased after the lookup because found is still
                    // needed there.
                    state.migrations.erase(found);
                    // The same record is kept, so id, balances, items and levels survive; only the
                    // provider and the token change. The old guest token stops working at once,
                    // because players are looked up by their current token.
                    guest->authProvider = provider;
                    guest->token = NewToken(context.random);
                    std::string link = appId + "://auth/" + provider + "?" + guest->token;
                    response.set_content(
                        "<!DOCTYPE html><html><body><h1>Account kept</h1><p><a href=\"" +
                            HtmlEscaped(link) + "\"><code>" + HtmlEscaped(link) +
                            "</code></a></p><p>On the desktop the game takes it through "
                            "<code>--link</code>.</p></body></html>",
                        "text/html; charset=utf-8");
                });
}

void RegisterProfile(Context& context) {
    AccountState& state = context.State<AccountState>();
    const std::string base = "/skyvane/user-profile";

    context.Post(base + "/login", [&state, &context](const httplib::Request& request,
                                                     httplib::Response& response) {
        const std::string& minimum = context.options.minAppVersion;
        // The version is checked before the player, so an outdated game hears about its version
        // even when its token is unknown. With no minimum configured, every version passes.
        if (!minimum.empty() && VersionBelow(request.get_header_value("x-app-version"), minimum)) {
            SendError(response, 400, "APPVERSIONTOOLOW");
            return;
        }
        Player* player = state.PlayerOfRequest(request);
        if (player == nullptr) {
            SendError(response, 401, "UNKNOWNERROR");
            return;
        }
        // Login hands out no new token: it only tells the game which player id belongs to the
        // token it already has. The other profile routes expect that id in their path.
        SendJson(response, {{"playerId", player->id}});
    });

    context.Post(base + "/register-guest", [&state, &context](const httplib::Request& request,
                                                              httplib::Response& response) {
        // A repeated request has to be answered before NewPlayer runs, or each retry would add
        // another guest. Remember comes last, once the response is filled in.
        if (state.replies.Replay(request, response)) {
            return;
        }
        Player& player = state.NewPlayer("guest", NewToken(context.random));
        SendJson(response, {{"jwt", player.token}, {"deviceID", "device-" + player.id}});
        state.replies.Remember(request, response);
    });

    // Registered before the player's own profile, whose pattern would take "public" as an id.
    context.Get(base + "/profile/public", [&state](const httplib::Request& request,
                                                   httplib::Response& response) {
        nlohmann::json users = nlohmann::json::array();
        std::string list = Query(request, "users").value_or("");
        std::size_t start = 0;
        // Walks the comma-separated ids. For "player-1,,player-9" it looks up three pieces, the
        // middle one empty; ids without a player are left out of the answer without an error. The
        // bound includes the end of the list, where substr still gives an empty piece.
        while (start <= list.size()) {
            std::size_t comma = list.find(',', start);
            // Passing npos as the length takes the rest of the list, which is the last id.
            std::string id = list.substr(start, comma == std::string::npos ? comma : comma - start);
            if (const Player* player = state.FindPlayer(id)) {
                users.push_back(
                    {{"user_id", player->id},
                     {"properties", {Property("displayname", "string", player->displayName)}}});
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        SendJson(response, {{"users", users}});
    });

    context.Get(base + R"(/profile/([^/]+))",
                [&state](const httplib::Request& request, httplib::Response& response) {
                    Player* player = state.PlayerOfRequest(request);
                    // Players can read only their own profile. A missing or unknown token and
                    // somebody else's id get the same answer.
                    if (player == nullptr || player->id != request.matches[1].str()) {
                        SendError(response, 403, "Forbidden");
                        return;
                    }
                    SendJson(response, ProfileJson(*player));
                });

    context.Patch(base + R"(/user-review-rating/([^/]+))", [&state](const httplib::Request& request,
                                                                    httplib::Response& response) {
        Player* player = state.PlayerOfRequest(request);
        if (player == nullptr || player->id != request.matches[1].str()) {
            SendError(response, 403, "Forbidden");
            return;
        }
        std::optional<nlohmann::json> body = ReadJson(request);
        // The order of the tests matters: the key may be looked up only once the body is known to
        // be an object that has it. A rating such as 4.5 or "4" is refused, since only a JSON
        // integer passes.
        if (!body || !body->is_object() || !body->contains("userReviewRating") ||
            !(*body)["userReviewRating"].is_number_integer()) {
            SendJson(response, {{"error", "BadRequest"}, {"errorDescription", "no rating"}}, 400);
            return;
        }
        player->askForReviewRating = 1;
        SendJson(response, {{"error", ""}, {"errorDescription", ""}});
    });
}

void RegisterWagerLimits(Context& context) {
    AccountState& state = context.State<AccountState>();
    const std::string base = "/skyvane/wager-limit";

    context.Get(base + R"(/upgrade-level/(-?\d+))",
                [](const httplib::Request& request, httplib::Response& response) {
                    // The pattern lets negative numbers through, and a number that does not parse
                    // counts as 0, whose answer holds only the first level as "next".
                    std::int64_t level = ParseInt(request.matches[1].str()).value_or(0);
                    nlohmann::json body = {{"wagerUpgrade", LevelPair(level)}};
                    // The next level's details stand at the top as well.
                    if (std::optional<Level> next = LevelOf(level + 1)) {
                        // For level 5 the top of the answer shows level 6 with tier 2 and
                        // upgradeCost 2400, the same values as under "next". At level 15 these
                        // keys are absent.
                        body.update(NextJson(*next));
                    }
                    SendJson(response, body);
                });

    context.Get(base + R"(/upgrades-in-tier/(-?\d+))",
                [](const httplib::Request& request, httplib::Response& response) {
                    std::int64_t tier = ParseInt(request.matches[1].str()).value_or(0);
                    nlohmann::json levels = nlohmann::json::array();
                    for (std::int64_t number = 1; number <= kTopLevel; ++number) {
                        // Safe to dereference because the loop stays within 1 to kTopLevel. A tier
                        // outside 1 to 3 matches no level and gives an empty list.
                        Level level = *LevelOf(number);
                        if (level.tier == tier) {
                            levels.push_back({{"tier", level.tier},
                                              {"level", level.level},
                                              {"limit", level.maxWager},
                                              {"celebrityBetLimit", level.maxWagerCelebrity},
                                              {"cost", level.cost},
                                              {"costPremium", level.costPremium},
                                              {"playerLevelRequired", level.playerLevelRequired}});
                        }
                    }
                    SendJson(response, {{"wagerUpgrades", levels}});
                });

    // The buy is a GET, as the game sends it; its idempotency key keeps a repeat from paying twice.
    context.Get(base + R"(/buy-wager-upgrade/([^/]+))",
                [&state](const httplib::Request& request, httplib::Response& response) {
                    Player* player = state.PlayerOfRequest(request);
                    if (player == nullptr || player->id != request.matches[1].str()) {
                        SendError(response, 403, "Forbidden");
                        return;
                    }
                    // Comes after the ownership check, so a stored answer goes only to the player
                    // it concerns, and before any charge, so a repeat changes nothing.
                    if (state.replies.Replay(request, response)) {
                        return;
                    }
                    bool premium = Query(request, "premium").value_or("") == "true";
                    // A missing or unreadable count, zero and negative numbers all mean one level.
                    // This also keeps the price from turning negative, which would add money.
                    std::int64_t count = std::max<std::int64_t>(
                        1, ParseInt(Query(request, "buyMultiple").value_or("1")).value_or(1));
                    std::int64_t price = 0;
                    bool available = player->wagerLimitLevel + count <= kTopLevel;
                    // Adds up each level passed through, not just the last. Buying 2 from level 4
                    // costs levels 5 and 6: 2000 + 2400 = 4400 cash, or 20 + 24 = 44 coins. The
                    // test on available keeps LevelOf from being dereferenced past the top.
                    for (std::int64_t i = 1; available && i <= count; ++i) {
                        Level level = *LevelOf(player->wagerLimitLevel + i);
                        price += premium ? level.costPremium : level.cost;
                    }
                    int status = 200;
                    nlohmann::json body;
                    if (!available) {
                        status = 400;
                        // The condition itself does the charging: it calls just one of the two,
                        // and a false result means that the balance was left alone. The level
                        // therefore rises only after the full price is paid, never for part of the
                        // count.
                        body = {{"error", "MaxLevelReached"}};
                    } else if (!(premium ? state.ChangeCoins(*player, -price)
                                         : state.ChangeCash(*player, -price))) {
                        status = 400;
                        body = {{"error", premium ? "NotEnoughCoins" : "NotEnoughCash"}};
                    } else {
                        player->wagerLimitLevel += count;
                        body = {{"upgradeResponse", LevelPair(player->wagerLimitLevel)}};
                    }
                    SendJson(response, body, status);
                    // Reached by refused buys as well as by successful ones, after the status and
                    // body are set.
                    state.replies.Remember(request, response);
                });
}

void RegisterPush(Context& context) {
    AccountState& state = context.State<AccountState>();
    context.Post("/skyvane/push/registerToken", [&state](const httplib::Request& request,
                                                         httplib::Response& response) {
        std::optional<nlohmann::json> body = ReadJson(request);
        Player* player = state.PlayerOfRequest(request);
        // Testing for an object first matters, because indexing an array by name throws. On an
        // object a missing key is added as null, which then fails is_string and gives the 400.
        if (!body || !body->is_object() || !(*body)["userid"].is_string() ||
            !(*body)["token"].is_string() || (*body)["token"].get<std::string>().empty()) {
            SendJson(response, {{"success", false}, {"error", "BadRequest"}}, 400);
            return;
        }
        if (player == nullptr || player->id != (*body)["userid"].get<std::string>()) {
            SendJson(response, {{"success", false}, {"error", "Forbidden"}}, 403);
            return;
        }
        std::string token = (*body)["token"].get<std::string>();
        // The game may register the same token repeatedly; it is stored once per player, and the
        // answer is a success either way.
        if (std::find(player->pushTokens.begin(), player->pushTokens.end(), token) ==
            player->pushTokens.end()) {
            player->pushTokens.push_back(token);
        }
        SendJson(response, {{"success", true}});
    });
}

// The four groups use separate paths, so their order here does not matter; the order inside
// RegisterProfile does.
void Register(Context& context) {
    RegisterAuthentication(context);
    RegisterProfile(context);
    RegisterWagerLimits(context);
    RegisterPush(context);
}

// Initialising this constant is what announces the area, so Register needs no direct call here.
// Its value is not read, hence the attribute that quiets the warning.
[[maybe_unused]] const bool kRegistered = RegisterArea("account", &Register);

}  // namespace

// --- State -------------------------------------------------------------------------------------

Player* AccountState::PlayerOfRequest(const httplib::Request& request) {
    // Game requests carry their token in "Authentication", while the browser login page reads
    // "Authorization". Null means a missing, malformed or unknown token, and each caller turns
    // that into its own error.
    std::optional<std::string> token = BearerOf(request, "Authentication");
    return token ? FindPlayerByToken(*token) : nullptr;
}

// The pointer belongs to the state. It stays valid while players are added, because the list holds
// each player through a unique_ptr and only those pointers move when it grows.
Player* AccountState::FindPlayer(std::string_view id) {
    for (const std::unique_ptr<Player>& player : m_players) {
        if (player->id == id) {
            return player.get();
        }
    }
    return nullptr;
}

Player* AccountState::FindPlayerByToken(std::string_view token) {
    // An empty token must match nobody, not even a player whose own token is empty.
    if (token.empty()) {
        return nullptr;
    }
    for (const std::unique_ptr<Player>& player : m_players) {
        if (player->token == token) {
            return player.get();
        }
    }
    return nullptr;
}

// Applies the whole change or none of it. A balance may reach exactly zero: with 400 cash, -400
// succeeds, while -401 returns false and leaves 400.
bool AccountState::ChangeCash(Player& player, std::int64_t delta) {
    if (player.cash + delta < 0) {
        return false;
    }
    player.cash += delta;
    return true;
}

bool AccountState::ChangeCoins(Player& player, std::int64_t delta) {
    if (player.coins + delta < 0) {
        return false;
    }
    player.coins += delta;
    return true;
}

// A negative quantity takes items away, and is refused when it exceeds what is owned or the player
// has no such entry. An entry that falls to 0 stays in the list, so the profile still shows it
// with quantity 0.
bool AccountState::AddItem(Player& player, std::string_view itemId, std::int32_t quantity) {
    for (auto& [id, owned] : player.items) {
        if (id == itemId) {
            if (owned + quantity < 0) {
                return false;
            }
            owned += quantity;
            return true;
        }
    }
    if (quantity < 0) {
        return false;
    }
    player.items.emplace_back(std::string(itemId), quantity);
    return true;
}

Player& AccountState::NewPlayer(std::string_view provider, std::string token) {
    auto player = std::make_unique<Player>();
    // Ids count up from the size of the list: the first player is "player-1" with the display name
    // ending in 1. They stay unique only as long as players are not removed.
    player->id = "player-" + std::to_string(m_players.size() + 1);
    player->token = std::move(token);
    player->authProvider = std::string(provider);
    player->username = player->id;
    player->displayName =
        (provider == "guest" ? "Guest " : "Forecaster ") + std::to_string(m_players.size() + 1);
    player->cash = kStartingCash;
    player->coins = kStartingCoins;
    player->items = {{"item_pocket_watch", 1}, {"item_lucky_star", 1}, {"item_lifebelt", 1}};
    m_players.push_back(std::move(player));
    // The local pointer is empty after the move, so the player is reached through the list, which
    // now owns it.
    return *m_players.back();
}

}  // namespace standin
