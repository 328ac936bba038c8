#include "bets/PlaceBetResponse.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

PlaceBetResponse::PlaceBetResponse(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    if (const nlohmann::json* name = FieldOf(json, "error"); name && name->is_string()) {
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
