#include "account/LoginServerResponse.h"

#include <cctype>

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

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
    if (const nlohmann::json* playerId = FieldOf(tree, "playerId")) {
        userid = TextOf(playerId).value_or("");
        success = true;
    }
    if (std::optional<std::string> text = TextOf(FieldOf(tree, "error"))) {
        error = text;
        success = false;
        std::string upper = *text;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        auto found = ErrorStringToEnum.find(upper);
        errorCode = found == ErrorStringToEnum.end() ? ErrorCode::UnknownError : found->second;
        return;
    }
    success = true;
}

LoginServerResponse::LoginServerResponse(bool success) : success(success) {
    FillErrorTable();
}

LoginServerResponse::LoginServerResponse(bool success, std::string userid)
    : success(success), userid(std::move(userid)) {
    FillErrorTable();
}

}  // namespace skyvane
