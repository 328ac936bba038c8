#pragma once
// The push service's answer to a token registration: {"success": bool, "error": string}, either
// key possibly absent.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct PushTokenRegisterResponse {
    PushTokenRegisterResponse() = default;
    explicit PushTokenRegisterResponse(const nlohmann::json& tree);

    bool success = false;
    std::optional<std::string> error;
};

using PushTokenRegisterResponsePtr = std::shared_ptr<const PushTokenRegisterResponse>;

}  // namespace skyvane
