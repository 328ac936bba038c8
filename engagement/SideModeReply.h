#pragma once
// The one request shape of the side modes' services: a CustomRequest sent with six linear
// repeats and no first delay (at most seven tries, the first at once), its finished request
// read into a SideModeReply that outlives the request. A service co_awaits SendWithRetries and
// then looks at the reply: `failed` first (the value it gives for a network failure), then
// whether the body could be read as JSON.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"
#include "engine/core/Routine.h"

namespace skyvane {

struct SideModeReply {
    // Nothing to read: no request, a network failure, or a status of 400 or more whose body
    // has no non-empty "error" text.
    bool failed = true;
    // The finished request's error text ("HTTP 502 Bad Gateway" for a failed status).
    std::string errorText;
    // The parsed body; discarded when it is no JSON.
    nlohmann::json body = nlohmann::json(nlohmann::json::value_t::discarded);
    // The reader's message for a body that is no JSON.
    std::string parseError;

    bool Readable() const { return !body.is_discarded(); }
};

// Parses outside text without exceptions; a body that is no JSON comes back discarded with
// the reader's message.
nlohmann::json ParseOutsideJson(std::string_view text, std::string& message);

// Sends the request with the services' retries and fills the reply when the chain ends.
engine::Routine SendWithRetries(CustomRequest request, SideModeReply& reply);

}  // namespace skyvane
