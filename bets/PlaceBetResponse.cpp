#include "bets/PlaceBetResponse.h"

#include "core/AuxiliaryMethods.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

PlaceBetResponse::PlaceBetResponse(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    auto name = json.find("error");
    if (name != json.end() && name->is_string()) {
        AuxiliaryMethods::JSONObjectGetField(json, "error", error);
        isError = true;
        auto code = ErrorNameToCodeMap.find(engine::ToUpper(*error));
        errorCode = code != ErrorNameToCodeMap.end() ? code->second : ErrorCode::UnknownError;
    }
    if (json.contains("errorDescription")) {
        AuxiliaryMethods::JSONObjectGetField(json, "errorDescription", errorDescription);
    }
}

}  // namespace skyvane
