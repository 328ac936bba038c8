// Reading a large claimable-notifications answer: the records built from the parsed tree against
// the plain parse of the same body.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "results/NotificationsServerResponse.h"

namespace {

using nlohmann::json;

// Builds the JSON text that both benchmarks start from. The records share one shape and differ
// only in the values derived from i: for i = 2 the ids are "n2" and "b2", the creation time is
// 1767276002.5 and the winnings are 252.
std::string TenThousandNotifications() {
    json list = json::array();
    for (int i = 0; i < 10'000; ++i) {
        // Each inner brace pair starts with a string, so the json library turns the whole list
        // into one object instead of an array of arrays.
        list.push_back({{"type", 1},
                        {"user_id", "user-0123456789"},
                        {"notification_id", "n" + std::to_string(i)},
                        {"time_created", 1767276000.5 + i},
                        {"user_temp_low", 18},
                        {"user_temp_high", 22},
                        {"user_windspd_low", 5},
                        {"user_windspd_high", 15},
                        {"user_overcast", 1},
                        {"bet_resolution_time", 1767279600 + i},
                        {"bet_locationID", 3191281},
                        {"actual_overcast", 3},
                        {"actual_temp_low", 20},
                        {"actual_temp_high", 20},
                        {"actual_windspd_low", 18},
                        {"actual_windspd_high", 18},
                        {"bet_cash_won", 250 + i},
                        {"bet_cash_spent", 100},
                        {"claimed", false},
                        {"bet_odds", 2.5},
                        {"totalMistakes", 2},
                        {"bet_id", "b" + std::to_string(i)},
                        {"temperatureUnits", "celsius"},
                        {"leaderboardScore", 520},
                        {"mistakesOvercast", 1},
                        {"mistakesTemperature", 0},
                        {"mistakesWindspeed", 1},
                        {"items", json::array({"item_lifebelt"})}});
    }
    return json{{"notifications", list}, {"celebrityNotifications", json::array()}}.dump();
}

// The baseline: the body into a tree.
void BM_ParseTenThousandNotifications(benchmark::State& state) {
    // Made once before the loop, so generating and dumping the records stays out of the measured
    // time.
    const std::string body = TenThousandNotifications();
    for (auto _ : state) {
        // With exceptions turned off, malformed text would give a discarded value instead of
        // throwing. The tree is also destroyed within the iteration, so freeing it counts towards
        // the baseline.
        json tree = json::parse(body, nullptr, false);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ParseTenThousandNotifications)->Unit(benchmark::kMillisecond);

// Goal: the records and the game's notifications of the tree in at most twice the parse.
void BM_BuildRecordsOfTenThousandNotifications(benchmark::State& state) {
    // Declared first, so it outlives the tree and everything the loop builds.
    engine::Engine engine;
    // Parsed outside the loop, so the timing covers only the work done from a finished tree.
    const json tree = json::parse(TenThousandNotifications());
    for (auto _ : state) {
        // A new response each round, so its construction and destruction are timed along with the
        // conversion.
        skyvane::NotificationsServerResponse response(tree);
        auto notifications = response.ToBetNotification();
        benchmark::DoNotOptimize(notifications);
    }
}
// Reported in the same unit as the parse, so the two times divide directly into the goal's ratio.
BENCHMARK(BM_BuildRecordsOfTenThousandNotifications)->Unit(benchmark::kMillisecond);

}  // namespace
