// The key-value store's save: 10,000 integer writes and one save into the SQLite file should
// take under 50 ms, so that a save on a settings change or at the quit never shows as a stall.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ScratchFolder.h"

namespace {

constexpr int kWrites = 10000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) {
        keys.push_back("key-" + std::to_string(i));
    }
    return keys;
}

// Every round rewrites the same keys, as a store in use does.
void BM_TenThousandIntegerWritesAndOneSave(benchmark::State& state) {
    testing_support::ScratchFolder scratch;
    auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
    const std::vector<std::string> keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kWrites; ++i) {
            store->SetInt(keys[i], round + i);
        }
        if (!store->Save()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_TenThousandIntegerWritesAndOneSave)->Unit(benchmark::kMillisecond);

// Every round starts from a new, empty file, so the save inserts every key.
void BM_TenThousandIntegerWritesAndOneSaveIntoANewStore(benchmark::State& state) {
    testing_support::ScratchFolder scratch;
    const std::vector<std::string> keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(scratch / "prefs.sqlite");
        auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
        state.ResumeTiming();
        for (int i = 0; i < kWrites; ++i) {
            store->SetInt(keys[i], i);
        }
        if (!store->Save()) {
            state.SkipWithError("the save failed");
            break;
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenThousandIntegerWritesAndOneSaveIntoANewStore)->Unit(benchmark::kMillisecond);

}  // namespace
