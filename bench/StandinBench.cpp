// The stand-in's answers to one client on one reused connection, as the game's transport keeps
// it: requests per second of a short GET. An answer held back by the sockets' delayed
// acknowledgements shows here as tens of milliseconds a request.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Goals.h"
#include "PlainCurl.h"
#include "standin/Standin.h"

namespace {

constexpr int kRequests = 200;

// Goal: about a millisecond a request (at most 1.5 ms). The game's transport accepts any
// encoding, so the answers come compressed, which is most of that millisecond.
void BM_StandinRequestsOnOneConnection(benchmark::State& state) {
    standin::Standin server;
    if (!server.Start()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    bench::PlainCurl curl(server.Url("/authentication/providers?appId=com.skyvane.game"));
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            if (!curl.Get()) {
                state.SkipWithError("a request failed");
                return;
            }
            benchmark::DoNotOptimize(curl.body().data());
        }
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // One connection for the whole run: a reused connection is what is measured.
    state.counters["connections"] = static_cast<double>(curl.connections());
    double requests = static_cast<double>(state.iterations() * kRequests);
    state.counters["requests_per_s"] = requests / took.count();
    bench::Goals(state).Report("ms_per_request", took.count() * 1e3 / requests, bench::Goal::AtMost,
                               1.5);
}
BENCHMARK(BM_StandinRequestsOnOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
