// skyvane-standin --port P [--seed N] [--minutes-per-hour M] [--min-app-version V]
// Serves the stand-in backend on 127.0.0.1 until it is interrupted or terminated. The first
// line on stdout names the address, so that scripts can start it on port 0 and read the port.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "standin/Standin.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr << "skyvane-standin: " << problem << "\n"
              << "usage: skyvane-standin --port P [--seed N] [--minutes-per-hour M] "
                 "[--min-app-version V]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    standin::Options options;
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag != "--port" && flag != "--seed" && flag != "--minutes-per-hour" &&
            flag != "--min-app-version") {
            return Usage("unknown flag " + flag);
        }
        if (i + 1 >= argc) {
            return Usage(flag + " needs a value");
        }
        std::string value = argv[++i];
        if (flag == "--port") {
            std::optional<std::int64_t> port = standin::ParseInt(value);
            if (!port || *port < 0 || *port > 65535) {
                return Usage("bad port " + value);
            }
            options.port = static_cast<int>(*port);
            havePort = true;
        } else if (flag == "--seed") {
            std::optional<std::int64_t> seed = standin::ParseInt(value);
            if (!seed || *seed < 0) {
                return Usage("bad seed " + value);
            }
            options.seed = static_cast<std::uint64_t>(*seed);
        } else if (flag == "--min-app-version") {
            if (value.empty()) {
                return Usage("bad minimum app version");
            }
            options.minAppVersion = value;
        } else {
            std::optional<double> minutes = standin::ParseNumber(value);
            if (!minutes || *minutes <= 0) {
                return Usage("bad minutes per hour " + value);
            }
            options.minutesPerHour = *minutes;
        }
    }
    if (!havePort) {
        return Usage("--port is required (0 picks a free one)");
    }

    // The signals are taken by this thread alone: the server's threads must not see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    standin::Standin server(options);
    if (!server.Start()) {
        std::cerr << "skyvane-standin: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on " << server.Url() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
