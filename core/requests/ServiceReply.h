#pragma once
// How the services read a finished request: a failure (no answer, a network failure, or, where
// the service holds to it, an error status without an "error" text), a body that is no JSON, or a
// tree to build the record from.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"
#include "engine/core/Routine.h"
#include "engine/http/WebRequest.h"

namespace skyvane {

// What an answer with a status of 400 or more and no "error" text is to a service.
enum class ErrorStatus {
    // A failure, as a lost connection is: the rule of the services that move money or claims.
    Fails,
    // An answer like any other, whose body is read: the account and wager-limit services build
    // their records from it, which then lack their keys.
    IsRead,
};

struct ServiceReply {
    enum class Kind { Failed, Unreadable, Read };

    Kind kind = Kind::Failed;
    // Failed: the request's error text. Unreadable: the reader's message.
    std::string message;
    nlohmann::json json;
    // The request failed at network level (or there was none): only then did no answer come.
    bool networkFailure = true;
    long responseCode = 0;
};

ServiceReply ReadServiceReply(const engine::WebRequest* request,
                              ErrorStatus errorStatus = ErrorStatus::Fails);

// Sends the request with the linear retries of the services (six repeats, no first delay) and
// reads the request the chain ends with into the reply.
engine::Routine SendLinearForReply(CustomRequest request, ServiceReply& reply,
                                   ErrorStatus errorStatus = ErrorStatus::Fails);

}  // namespace skyvane
