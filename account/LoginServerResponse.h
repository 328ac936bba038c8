#pragma once
// The login answer: {"playerId": "..."} on success, {"error": "..."} on failure.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

class LoginServerResponse {
public:
    enum class ErrorCode { None = 0, UnknownError = 1, AppVersionTooLow = 2 };

    // No tree: every default (no success, no error).
    explicit LoginServerResponse(const nlohmann::json* tree);
    // Nothing in the game calls these two.
    explicit LoginServerResponse(bool success);
    LoginServerResponse(bool success, std::string userid);

    bool success = false;
    // The player id.
    std::optional<std::string> userid;
    // The error text as sent.
    std::optional<std::string> error;
    // The error texts, compared after upper-casing: "NONE", "UNKNOWNERROR", "APPVERSIONTOOLOW".
    std::map<std::string, ErrorCode> ErrorStringToEnum;
    ErrorCode errorCode = ErrorCode::None;

private:
    void FillErrorTable();
};

using LoginServerResponsePtr = std::shared_ptr<const LoginServerResponse>;

}  // namespace skyvane
