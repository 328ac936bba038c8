#pragma once
// Reads a response body as JSON without exceptions, keeping the parser's message for the log
// when the text is no JSON. Services log that message in their "error while parsing" lines and
// then report a null result.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane {

struct JsonBody {
    // Whether the text parsed; when it did not, json is discarded and error says why.
    bool parsed = false;
    nlohmann::json json;
    std::string error;
};

JsonBody ParseJsonBody(std::string_view text);

}  // namespace skyvane
