/*
 * Turns the login answer's JSON tree into a result: the tree constructor fills the text-to-code
 * table, reads both optional fields through one record table, then derives success and errorCode
 * from whether an error text came. The other two constructors fill the same table but take success
 * from the caller and leave errorCode at None.
 */
#include "account/LoginServerResponse.h"

#include <cctype>

#include "core/json/RecordReader.h"

namespace skyvane {

namespace {

// A "playerId" that is no text still names a player, with an empty id.
void SetPlayerId(LoginServerResponse& response, std::optional<std::string> id) {
    response.userid = id.value_or("");
}

}  // namespace

void LoginServerResponse::FillErrorTable() {
    ErrorStringToEnum = {{"NONE", ErrorCode::None},
                         {"UNKNOWNERROR", ErrorCode::UnknownError},
                         {"APPVERSIONTOOLOW", ErrorCode::AppVersionTooLow}};
}

LoginServerResponse::LoginServerResponse(const nlohmann::json* tree) {
    FillErrorTable();
    if (tree == nullptr) {
        return;
    }
    using R = LoginServerResponse;
    static const wire::Field<R> kFields[] = {
        {"playerId", &SetPlayerId, wire::Optional, wire::Text},
        {"error", &R::error, wire::Optional, wire::Text},
    };
    wire::ReadRecord(tree, *this, kFields);
    // An error text wins over the player id.
    success = !error.has_value();
    if (error) {
        std::string upper = *error;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // The lookup takes the upper-cased copy, so "AppVersionTooLow" is found as
        // "APPVERSIONTOOLOW"; a text outside the table gives UnknownError. Even "none" leaves
        // success false, with errorCode None.
        auto found = ErrorStringToEnum.find(upper);
        errorCode = found == ErrorStringToEnum.end() ? ErrorCode::UnknownError : found->second;
    }
}

LoginServerResponse::LoginServerResponse(bool success) : success(success) {
    FillErrorTable();
}

LoginServerResponse::LoginServerResponse(bool success, std::string userid)
    : success(success), userid(std::move(userid)) {
    FillErrorTable();
}

}  // namespace skyvane
