#pragma once
// What a service keeps of a finished backend request once the request layer's callback has
// returned: whether it counts as failed (a network failure, or an error status without an
// "error" text), the failure's text, the body and the redirect target.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/http/WebRequest.h"

namespace skyvane {

struct ServiceAnswer {
    // A null request (nothing was sent) is a failure.
    static ServiceAnswer From(const engine::WebRequest* request);

    bool failed = true;
    std::string errorText;
    std::string body;
    // The "Location" answer header, when there was one.
    std::optional<std::string> location;
};

// An answer read as a tree: failed when the server gave none, no tree when its body is no JSON.
struct TreeReading {
    bool failed = true;
    std::optional<nlohmann::json> tree;
};
TreeReading ReadTree(const ServiceAnswer& answer);

// The address without its query and fragment, for log lines: a query may carry a token.
std::string WithoutQuery(std::string_view url);

}  // namespace skyvane
