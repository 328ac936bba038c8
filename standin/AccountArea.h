#pragma once
// The account area's state: the players with their balances, items and wager-limit levels, and
// the session tokens that name them. Other areas take what they need from it through
// context.State<AccountState>() (their handlers already run under the server's lock):
//
//   PlayerOfRequest(request)   the player whose token the request's "Authentication" header
//                              ("Bearer <token>") carries; null for none or an unknown token.
//   FindPlayer(id)             a player by id; null when there is none.
//   ChangeCash(player, delta)  adds delta to the cash (negative to take), refusing with false and
//   ChangeCoins(player, delta) no change when the balance would drop below zero.
//   AddItem(player, id, n)     changes an item's quantity (negative to use), refusing with false
//                              when too few are owned.
//   NewPlayer(provider)        a new player with the starting balances, for tests and demos.
//
// A bet takes its stake with ChangeCash(player, -stake) and gives nothing when it refuses; a
// claim, a bonus or a quiz reward adds with a positive delta. The game re-reads the profile
// after every transaction, so a change shows at its next read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <httplib.h>

#include "standin/StandinCore.h"

namespace standin {

struct Player {
    std::string id;
    std::string token;
    std::string username;
    std::string displayName;
    // "guest", "google", "facebook".
    std::string authProvider;
    std::int64_t cash = 0;
    std::int64_t coins = 0;
    std::int32_t level = 1;
    std::int32_t experience = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    // 0 while the player has not rated the game.
    std::int32_t askForReviewRating = 0;
    std::int64_t wagerLimitLevel = 1;
    // Item ids and quantities, in the order first received.
    std::vector<std::pair<std::string, std::int32_t>> items;
    // The push tokens the player's devices registered.
    std::vector<std::string> pushTokens;
};

class AccountState {
public:
    static constexpr std::int64_t kStartingCash = 5000;
    static constexpr std::int64_t kStartingCoins = 50;

    Player* PlayerOfRequest(const httplib::Request& request);
    Player* FindPlayer(std::string_view id);
    Player* FindPlayerByToken(std::string_view token);
    bool ChangeCash(Player& player, std::int64_t delta);
    bool ChangeCoins(Player& player, std::int64_t delta);
    bool AddItem(Player& player, std::string_view itemId, std::int32_t quantity);
    // A new player with a fresh token; tokens come from the given source of hex digits. A new
    // player holds a pocket watch and a lucky star, so that a first bet can carry an item, and a
    // lifebelt to add to a bet already placed.
    Player& NewPlayer(std::string_view provider, std::string token);

    // Answers already given, so that a repeat whose first answer was lost neither registers a
    // second guest, nor buys twice, nor votes twice on a celebrity's bet.
    Replies replies;
    // One-time codes of guest migrations under way, to the guest's id.
    std::map<std::string, std::string, std::less<>> migrations;

private:
    std::vector<std::unique_ptr<Player>> m_players;
};

}  // namespace standin
