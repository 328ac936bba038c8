#pragma once
// The push service's one request: POST servicePath + "/registerToken" with
// {"userid", "token"}, linear retries. The token is a device secret of sorts: neither the
// body nor the token is ever written to the log.
#include <functional>
#include <string>

#include "core/push/PushTokenRegisterResponse.h"
#include "engine/core/Routine.h"

namespace skyvane {

class PushService {
public:
    // Calls back exactly once: the answer, or null after a failed answer (a network failure,
    // or an error status without an "error" text) or an unreadable body.
    static engine::Routine RequestRegisterPushToken(
        std::string token, std::string userid, std::string servicePath,
        std::function<void(PushTokenRegisterResponsePtr)> callback);
};

}  // namespace skyvane
