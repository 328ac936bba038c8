#pragma once
// An HTTP server inside the test process, for tests and benchmarks of the real transport. It
// listens on 127.0.0.1 at a free port and serves on its own threads (the one place where the
// tests run threads). Handlers are scripted per method and path; every request is recorded with
// its headers in the order they arrived on the wire, which the usual server libraries do not
// keep. Handlers run on a server thread: they must only touch what they capture by value or
// guard themselves.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/WebRequest.h"

namespace test {

struct ServerRequest {
    std::string method;
    std::string path;                         // without the query
    std::string query;                        // as sent, without the "?"
    std::vector<engine::HttpHeader> headers;  // in order as received
    std::string body;
    // Which connection it came on: connections are counted from 0 in the order accepted.
    int connection = 0;

    std::optional<std::string> Header(std::string_view name) const;
    std::vector<std::string> HeaderNames() const;
};

struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<engine::HttpHeader> headers;
    // Real seconds the server waits before answering.
    double delaySeconds = 0.0;

    static ServerAnswer Text(int status, std::string body, std::string contentType = "text/plain");
    ServerAnswer& WithHeader(std::string name, std::string value);
    ServerAnswer& After(double seconds);
};

class TestHttpServer {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

    // Serves the method ("GET", "POST", "PATCH", ...) on the exact path; unscripted requests
    // get a 404 with the body "no handler".
    void On(std::string method, std::string path, Handler handler);
    void On(std::string method, std::string path, ServerAnswer answer);

    std::vector<ServerRequest> requests() const;
    size_t RequestCount() const;
    void ClearRequests();

private:
    class Server;
    friend class Server;

    ServerAnswer Handle(ServerRequest request);

    std::unique_ptr<Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::atomic<bool> m_stopping{false};
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    std::vector<ServerRequest> m_requests;
};

}  // namespace test
