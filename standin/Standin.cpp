#include "standin/Standin.h"

#include <sys/socket.h>

#include <chrono>
#include <utility>

namespace standin {

namespace {

constexpr int kListenBacklog = 128;
constexpr std::size_t kRequestsPerConnection = 100000;

}  // namespace

Standin::Standin(Options options) : m_context(std::make_unique<Context>(m_server, options)) {
    // An answer goes out in several writes; with Nagle's algorithm a reused connection waits
    // for the client's delayed acknowledgement before each answer's last part, tens of ms.
    m_server.set_tcp_nodelay(true);
    // The game keeps its connection for all its requests; httplib would close it after five.
    m_server.set_keep_alive_max_count(kRequestsPerConnection);
    m_server.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        m_listener = socket;
    });
    for (const Area& area : Areas()) {
        area.registration(*m_context);
    }
    // Everything else gets the backend's refusal, so a path the game gets wrong shows at once.
    m_server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 404 && response.body.empty()) {
            SendError(response, 404, "NotFound");
        }
    });
}

Standin::~Standin() {
    Stop();
}

bool Standin::Start() {
    if (m_thread.joinable()) {
        return true;
    }
    const std::string host = "127.0.0.1";
    int wanted = m_context->options.port;
    if (wanted == 0) {
        m_port = m_server.bind_to_any_port(host);
    } else {
        m_port = m_server.bind_to_port(host, wanted) ? wanted : -1;
    }
    if (m_port <= 0) {
        m_port = 0;
        return false;
    }
    // httplib listens with a backlog of 5, which drops a burst of connections (the game opens
    // several at its start) for a second; listening again on the bound socket widens it.
    ::listen(m_listener, kListenBacklog);
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Standin::Stop() {
    if (m_thread.joinable()) {
        m_server.stop();
        m_thread.join();
    }
}

std::string Standin::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace standin
