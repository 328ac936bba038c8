/*
 * Runs a real HTTP server on the loopback interface for tests, on a background thread with a pool
 * for its connections. A connection's bytes pass through a recording stream into httplib's parser,
 * and the parsed request then goes to Handle, which logs it and picks the answer registered for
 * its method and path. The stream and connection number reach the request callback through
 * thread-local variables, since httplib calls it on the thread that serves the connection. One
 * mutex guards the handlers and the request log, and the stopping flag cuts short idle connections
 * and delayed answers.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace test {

namespace {

constexpr int kReadTimeoutMs = 5000;
constexpr int kKeepAliveTimeoutMs = 5000;
// Idle connections wait in slices this long, so a stopping server is noticed within about 20 ms
// and not after the full keep-alive time.
constexpr int kWaitSliceMs = 20;
constexpr int kMaximumRequestsPerConnection = 100000;

// A socket stream that remembers the bytes handed to the parser since the current request
// began, so that the header block can be read back in its wire order.
class RecordingStream : public httplib::Stream {
public:
    // The socket is borrowed: the connection loop that makes this stream closes it.
    explicit RecordingStream(int sock) : m_sock(sock) {}

    // Bytes already taken from the socket count as readable. Polling alone would miss them and
    // could wait the whole timeout for data that is already here.
    bool is_readable() const override {
        return m_begin < m_buffer.size() || Wait(POLLIN, kReadTimeoutMs);
    }
    bool is_writable() const override { return Wait(POLLOUT, kReadTimeoutMs); }

    // Refills the buffer only once it is used up, then hands out at most what is left in it, so
    // short reads are normal. With 300 bytes buffered and 100 asked for, 100 are recorded as
    // consumed and 200 stay for later. Returns 0 when the peer has closed and a negative value on
    // a timeout or error.
    ssize_t read(char* ptr, size_t size) override {
        if (m_begin == m_buffer.size()) {
            if (!Wait(POLLIN, kReadTimeoutMs)) {
                return -1;
            }
            char chunk[4096];
            ssize_t n = ::recv(m_sock, chunk, sizeof chunk, 0);
            if (n <= 0) {
                return n;
            }
            m_buffer.assign(chunk, static_cast<size_t>(n));
            m_begin = 0;
        }
        size_t n = std::min(size, m_buffer.size() - m_begin);
        std::memcpy(ptr, m_buffer.data() + m_begin, n);
        m_consumed.append(ptr, n);
        m_begin += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            if (!Wait(POLLOUT, kReadTimeoutMs)) {
                return -1;
            }
            // send may take just part of the data, hence the loop. MSG_NOSIGNAL makes a closed
            // peer an error return; otherwise SIGPIPE could end the whole test process.
            ssize_t n = ::send(m_sock, ptr + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0) {
                return -1;
            }
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(&getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(&getsockname, ip, port);
    }
    socket_t socket() const override { return m_sock; }

    bool HasBufferedBytes() const { return m_begin < m_buffer.size(); }
    // Forgets only what the parser has already been given. Unread bytes stay buffered, as they may
    // be the start of the next request.
    void BeginRequest() { m_consumed.clear(); }
    const std::string& Consumed() const { return m_consumed; }

private:
    // A timeout and a poll error both give false. A hang-up gives true, and the recv or send that
    // follows reports it.
    bool Wait(short events, int timeoutMs) const {
        pollfd entry{m_sock, events, 0};
        return ::poll(&entry, 1, timeoutMs) > 0;
    }

    // getpeername and getsockname share a signature, so one body serves both. If the query fails,
    // ip and port keep the caller's values.
    void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (query(m_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    int m_sock;
    std::string m_buffer;
    size_t m_begin = 0;
    std::string m_consumed;
};

// Set for as long as a pool thread serves a connection. A thread serves one connection at a time,
// so parallel connections don't mix.
thread_local RecordingStream* t_stream = nullptr;
thread_local int t_connection = 0;

// The header lines of a request as they arrived, up to the blank line.
std::vector<engine::HttpHeader> HeadersInWireOrder(const std::string& raw) {
    std::vector<engine::HttpHeader> headers;
    // httplib keeps headers in a sorted map, which loses their order, so they are read from the
    // raw text. In "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the request line ends at 14, the header
    // starts at 16, and the next line end, 23, equals `end` and stops the loop.
    size_t end = raw.find("\r\n\r\n");
    size_t line = raw.find("\r\n");
    while (line != std::string::npos && line < end) {
        size_t start = line + 2;
        line = raw.find("\r\n", start);
        std::string text = raw.substr(start, line - start);
        size_t colon = text.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string value = text.substr(colon + 1);
        // Leading blanks are dropped and trailing ones kept; a value of nothing but blanks becomes
        // empty.
        size_t first = value.find_first_not_of(" \t");
        value = first == std::string::npos ? "" : value.substr(first);
        headers.push_back({text.substr(0, colon), value});
    }
    return headers;
}

}  // namespace

// httplib's server with its connection loop replaced by one that reads through a recording
// stream. Everything else (parsing, routing, writing answers) stays httplib's.
class TestHttpServer::Server : public httplib::Server {
public:
    explicit Server(TestHttpServer& owner) : m_owner(owner) {}

private:
    bool process_and_close_socket(socket_t sock) override {
        // Answers go out in several writes; without this, delayed acknowledgements hold each
        // answer back by tens of milliseconds.
        int on = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        RecordingStream stream(sock);
        // Requests that reuse a connection carry the same number, which lets a test tell reuse
        // from a new connection. The counter is atomic because pool threads take numbers
        // concurrently.
        int connection = m_connections++;
        t_stream = &stream;
        t_connection = connection;
        bool closed = false;
        for (int count = 0; count < kMaximumRequestsPerConnection && !closed; ++count) {
            if (!WaitForNextRequest(stream)) {
                break;
            }
            // Has to come before each parse: the header reader takes the first header block it
            // finds, so a second request would otherwise show the headers of the first.
            stream.BeginRequest();
            // Passing true tells httplib to close the connection after this answer.
            bool last = count + 1 == kMaximumRequestsPerConnection || m_owner.m_stopping;
            if (!process_request(stream, last, closed, nullptr)) {
                break;
            }
        }
        // Cleared before the stream goes out of scope, so the pool thread keeps no dangling
        // pointer for its next connection.
        t_stream = nullptr;
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }

    bool WaitForNextRequest(RecordingStream& stream) {
        for (int waited = 0; waited < kKeepAliveTimeoutMs; waited += kWaitSliceMs) {
            if (m_owner.m_stopping) {
                return false;
            }
            // Checked before polling, because a following request may have arrived in the same
            // chunk as the last one and the socket would then look silent.
            if (stream.HasBufferedBytes()) {
                return true;
            }
            pollfd entry{stream.socket(), POLLIN, 0};
            if (::poll(&entry, 1, kWaitSliceMs) > 0) {
                return true;
            }
        }
        return false;
    }

    TestHttpServer& m_owner;
    std::atomic<int> m_connections{0};
};

ServerAnswer ServerAnswer::Text(int status, std::string body, std::string contentType) {
    ServerAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    return answer;
}

ServerAnswer& ServerAnswer::WithHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

ServerAnswer& ServerAnswer::After(double seconds) {
    delaySeconds = seconds;
    return *this;
}

// Gives the first match in wire order, so a repeated header yields its earliest value.
std::optional<std::string> ServerRequest::Header(std::string_view name) const {
    for (const engine::HttpHeader& header : headers) {
        if (engine::SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ServerRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const engine::HttpHeader& header : headers) {
        names.push_back(header.name);
    }
    return names;
}

TestHttpServer::TestHttpServer() : m_server(std::make_unique<Server>(*this)) {
    // A kept-alive connection or a delayed answer holds its thread, so at most 16 connections are
    // served at once and others queue.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(16); };
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        ServerRequest request;
        request.method = req.method;
        request.path = req.path;
        // Cut from the raw target, so the query stays as it was sent: "/a?x=1" gives "x=1". No
        // question mark and nothing after it both give an empty query.
        size_t question = req.target.find('?');
        request.query = question == std::string::npos ? "" : req.target.substr(question + 1);
        request.body = req.body;
        if (t_stream != nullptr) {
            request.headers = HeadersInWireOrder(t_stream->Consumed());
        }
        request.connection = t_connection;
        ServerAnswer answer = Handle(std::move(request));
        res.status = answer.status;
        for (const engine::HttpHeader& header : answer.headers) {
            res.set_header(header.name, header.value);
        }
        res.set_content(answer.body, answer.contentType);
    };
    // The patterns match every path, leaving the choice to the table in Handle, so handlers can be
    // added while the server runs.
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    m_server->Patch(".*", serve);
    m_server->Put(".*", serve);
    m_server->Delete(".*", serve);
    // Bound before the thread starts, so the port the system picked is known to Url once the
    // constructor returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("the test server could not bind to 127.0.0.1");
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits up to about five seconds for the listening loop, so that a test ending at once has a
    // running server to stop.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TestHttpServer::~TestHttpServer() {
    {
        // The flag is set under the mutex so that a delayed answer can't miss the wake-up between
        // testing the flag and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server->stop();
    m_thread.join();
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void TestHttpServer::On(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(m_mutex);
    // Registering the same method and path again replaces the earlier handler.
    m_handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

void TestHttpServer::On(std::string method, std::string path, ServerAnswer answer) {
    On(std::move(method), std::move(path), [answer](const ServerRequest&) { return answer; });
}

std::vector<ServerRequest> TestHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

size_t TestHttpServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

ServerAnswer TestHttpServer::Handle(ServerRequest request) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // Logged before the handler lookup, so requests that end in a 404 are counted too, and a
        // delayed request is visible before its answer.
        m_requests.push_back(request);
        auto found = m_handlers.find({request.method, request.path});
        if (found != m_handlers.end()) {
            // Copied out so that it runs without the mutex: a handler may itself call On or
            // requests(), and a slow one doesn't hold up other connections.
            handler = found->second;
        }
    }
    if (!handler) {
        ServerAnswer missing;
        missing.status = 404;
        missing.body = "no handler";
        return missing;
    }
    ServerAnswer answer = handler(request);
    if (answer.delaySeconds > 0) {
        // Waits for the delay, or less when the server is stopped meanwhile.
        std::unique_lock lock(m_mutex);
        // The wait releases the mutex, so other requests are served during the delay. The handler
        // has already run by then; only its answer is held back.
        m_stopped.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                           [this] { return m_stopping.load(); });
    }
    return answer;
}

}  // namespace test
