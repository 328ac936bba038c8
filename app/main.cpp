/*
 * Turns the command line into a configuration and runs the program with it; help ends with status
 * 0 on stdout, a parse error with status 2 on stderr, otherwise RunProgram's result is the status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(arguments);
    switch (parsed.outcome) {
        case app::ParseResult::Outcome::Help:
            std::fputs(parsed.message.c_str(), stdout);
            return 0;
        case app::ParseResult::Outcome::Error:
            std::fprintf(stderr, "%s\n", parsed.message.c_str());
            return 2;
        case app::ParseResult::Outcome::Run:
            break;
    }
    return app::RunProgram(parsed.config);
}
