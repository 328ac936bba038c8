// The key-value store's save: 10,000 integer writes and one save into the SQLite file should
// take under 50 ms, so that a save on a settings change or at the quit never shows as a stall.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ScratchFolder.h"

namespace {

void BM_TenThousandIntegerWritesAndOneSave(benchmark::State& state) {
    testing_support::ScratchFolder scratch;
    auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i) {
        keys.push_back("key-" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 10000; ++i) {
            store->SetInt(keys[i], round + i);
        }
        if (!store->Save()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_TenThousandIntegerWritesAndOneSave)->Unit(benchmark::kMillisecond);

}  // namespace
