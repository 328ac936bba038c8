// What a returning player's start costs, measured on the built program against the stand-in:
// the CPU time from launch to the home screen entered, and the peak resident memory at home,
// headless and with a screenshot taken there. Each figure is the median of 14 runs, each on a
// fresh copy of the player's data folder, so that a loaded machine's outliers fall away.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameRuns.h"
#include "Goals.h"

namespace {

constexpr int kRuns = 14;
constexpr double kCpuGoalMs = 150;
constexpr double kMemoryGoalMB = 60;

bench::ReturningPlayer& Player() {
    return bench::ReturningPlayer::Shared();
}

// Runs the script kRuns times and reports the medians of CPU time and peak memory against
// the goal of the one that the benchmark is about.
void MeasureRuns(benchmark::State& state, const std::string& script, bool cpuGoal) {
    bench::ReturningPlayer& player = Player();
    if (!player.ready()) {
        state.SkipWithError(player.error().c_str());
        return;
    }
    std::vector<double> cpu;
    std::vector<double> memory;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            bench::ProgramCost cost = player.Run(script);
            if (cost.status != 0) {
                state.SkipWithError(("a run failed:\n" + cost.output).c_str());
                return;
            }
            cpu.push_back(cost.cpuSeconds);
            memory.push_back(cost.peakBytes);
        }
    }
    bench::Goals goals(state);
    if (cpuGoal) {
        goals.Report("cpu_ms", bench::Median(cpu) * 1e3, bench::Goal::AtMost, kCpuGoalMs);
        state.counters["peak_MB"] = bench::Median(memory) / 1e6;
    } else {
        state.counters["cpu_ms"] = bench::Median(cpu) * 1e3;
        goals.Report("peak_MB", bench::Median(memory) / 1e6, bench::Goal::AtMost, kMemoryGoalMB);
    }
}

// Goal: at most 150 ms of CPU from launch to the home screen entered.
void BM_StartupCpuToTheHomeScreen(benchmark::State& state) {
    MeasureRuns(state, Player().ToHome() + "quit\n", true);
}
BENCHMARK(BM_StartupCpuToTheHomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Goal: at most 60 MB resident at home, headless (argument 0) and with a screenshot of the home
// screen taken (argument 1).
void BM_PeakMemoryAtHome(benchmark::State& state) {
    std::string script = Player().ToHome() + "wait 2\n";
    if (state.range(0) != 0) {
        script += "screenshot " + Player().ScratchFile("home.png").string() + "\n";
    }
    MeasureRuns(state, script + "wait 0.2\nquit\n", false);
}
BENCHMARK(BM_PeakMemoryAtHome)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
