// Frame cost of the object model and the routine scheduler.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct Idle : engine::Component {
    void Update() override {}
};

engine::Routine WaitForFlag(const bool& flag) {
    co_await engine::WaitUntil{[&flag] { return flag; }};
}

engine::Routine Immediate() {
    co_return;
}

// Goal: one frame with 10,000 idle components and 10,000 waiting routines under 1 ms.
void BM_FrameWithTenThousandComponentsAndRoutines(benchmark::State& state) {
    engine::Engine engine;
    bool flag = false;
    for (int i = 0; i < 10'000; ++i) {
        auto& idle = engine::GameObject::Create("Idle").AddComponent<Idle>();
        idle.StartRoutine(WaitForFlag(flag));
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameWithTenThousandComponentsAndRoutines)->Unit(benchmark::kMicrosecond);

// Goal: starting and finishing 100,000 routines under 100 ms.
void BM_StartAndFinishHundredThousandRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto& host = engine::GameObject::Create("Host").AddComponent<Idle>();
    for (auto _ : state) {
        for (int i = 0; i < 100'000; ++i) {
            host.StartRoutine(Immediate());
        }
        engine.Step();
    }
}
BENCHMARK(BM_StartAndFinishHundredThousandRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
