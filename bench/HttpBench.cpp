// 1,000 sequential GETs to the in-process server, through the engine's web request and
// transport and through plain libcurl, to show what the engine layer costs on top of libcurl.
// The goal is a ratio of at most 1.2.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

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

size_t Collect(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

void PlainCurlGets(benchmark::State& state) {
    test::TestHttpServer server;
    server.On("GET", "/ping", test::ServerAnswer::Text(200, "pong"));
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    const std::string url = server.Url("/ping");
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            body.clear();
            long code = 0;
            if (curl_easy_perform(easy) != CURLE_OK ||
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code != 200) {
                state.SkipWithError("a request failed");
                break;
            }
            benchmark::DoNotOptimize(body.data());
        }
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kRequests);
}

}  // namespace

BENCHMARK(WebRequestGets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PlainCurlGets)->Unit(benchmark::kMillisecond)->MinTime(2.0);
