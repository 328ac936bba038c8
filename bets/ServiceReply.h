#pragma once
// How the bets, odds and notifications services read a finished request: a failure (no answer,
// a network failure, or an error status without an "error" text), a body that is no JSON, or a
// tree to build the record from. And how they write their bodies.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"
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

}  // namespace skyvane
