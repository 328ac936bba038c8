#pragma once
// One stand-in server: every registered area on one port of 127.0.0.1, served on the server's
// own threads from Start until Stop (or destruction). Tests make one with port 0 and read the
// free port it found.
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "standin/StandinCore.h"

namespace standin {

class Standin {
public:
    explicit Standin(Options options = {});
    ~Standin();
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    // Binds and starts serving; false when the port cannot be had. Returns once requests are
    // accepted.
    bool Start();
    void Stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = {}) const;
    Context& context() { return *m_context; }

private:
    httplib::Server m_server;
    std::unique_ptr<Context> m_context;
    std::thread m_thread;
    int m_port = 0;
    socket_t m_listener = INVALID_SOCKET;
};

}  // namespace standin
