#pragma once
// Runs the built program with arguments and collects its exit status and everything it wrote on
// stdout and stderr. For tests of the program as a player or a script would start it.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status;  // the exit status; -1 when the program did not exit normally
    std::string output;
};

inline ProgramRun RunProgram(const std::string& arguments) {
    std::string command = std::string(SKYVANE_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe == nullptr) {
        return {-1, output};
    }
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The lines of the output that begin with `start`, without it, in order.
inline std::vector<std::string> LinesStartingWith(const std::string& output,
                                                  const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(start)) {
            lines.push_back(line.substr(start.size()));
        }
    }
    return lines;
}

// The "--trace" lines of loads and unloads of named scenes, in order. (Objects made before the
// first scene, such as the push client's, sit in an untitled scene that the first load ends.)
inline std::vector<std::string> SceneTrace(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("trace: scene ") && !line.ends_with(" Untitled")) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Whether the wanted entries come in this order, others between them allowed.
inline bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    auto at = seen.begin();
    for (const std::string& entry : wanted) {
        at = std::find(at, seen.end(), entry);
        if (at == seen.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

}  // namespace testing_support
