#pragma once
// How the services read a finished request: a failure (no answer, a network failure, or an error
// status without an "error" text), a body that is no JSON, or a tree to build the record from.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"
#include "engine/core/Routine.h"
#include "engine/http/WebRequest.h"

namespace skyvane {

struct ServiceReply {
    enum class Kind { Failed, Unreadable, Read };

    Kind kind = Kind::Failed;
    // Failed: the request's error text. Unreadable: the reader's message.
    std::string message;
    nlohmann::json json;
};

ServiceReply ReadServiceReply(const engine::WebRequest* request);

// Sends the request with the linear retries of the services (six repeats, no first delay) and
// reads the request the chain ends with into the reply.
engine::Routine SendLinearForReply(CustomRequest request, ServiceReply& reply);

}  // namespace skyvane
