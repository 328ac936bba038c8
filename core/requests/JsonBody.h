#pragma once
// Reads a response body as JSON without exceptions, keeping the parser's message for the log
// when the text is no JSON. Services log that message in their "error while parsing" lines and
// then report a null result.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"

namespace skyvane {

struct JsonBody {
    // Whether the text parsed; when it did not, json is discarded and error says why.
    bool parsed = false;
    nlohmann::json json;
    std::string error;
};

JsonBody ParseJsonBody(std::string_view text);

// A request body: the document dumped compact as UTF-8, invalid sequences replaced.
RequestBody JsonRequestBody(const nlohmann::ordered_json& document);

}  // namespace skyvane
