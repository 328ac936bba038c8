// 1,000 sequential GETs to the in-process server, through the engine's web request and
// transport and through plain libcurl, to show what the engine layer costs on top of libcurl.
// The goal is a ratio of at most 1.2.
#include <benchmark/benchmark.h>

#include <string>

#include "PlainCurl.h"
#include "engine/http/CurlTransport.h"
#include "support/TestHttpServer.h"

namespace {

constexpr int kRequests = 1000;

void WebRequestGets(benchmark::State& state) {
    test::TestHttpServer server;
    server.On("GET", "/ping", test::ServerAnswer::Text(200, "pong"));
    engine::CurlTransport transport;
    const std::string url = server.Url("/ping");
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            engine::WebRequest request(url);
            request.Send(transport);
            while (!request.isDone()) {
                transport.Poll();
                if (!request.isDone()) {
                    transport.WaitForActivity(0.1);
                }
            }
            if (request.responseCode() != 200) {
                state.SkipWithError("a request failed");
                return;
            }
            benchmark::DoNotOptimize(request.data().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void PlainCurlGets(benchmark::State& state) {
    test::TestHttpServer server;
    server.On("GET", "/ping", test::ServerAnswer::Text(200, "pong"));
    bench::PlainCurl curl(server.Url("/ping"));
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            if (!curl.Get()) {
                state.SkipWithError("a request failed");
                break;
            }
            benchmark::DoNotOptimize(curl.body().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

}  // namespace

BENCHMARK(WebRequestGets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PlainCurlGets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
