#pragma once
// The program's command line and config file. The command line is strict: an unknown flag or a
// bad value is an error naming it, and the program exits with status 2.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppConfig.h"

namespace app {

struct ParseResult {
    enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
    std::string message;  // the error line, or the usage text
    engine::AppConfig config;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace app
