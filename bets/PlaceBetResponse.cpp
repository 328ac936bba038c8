/*
 * Reads a reply's two error texts, then derives the flag and the code from the first; without it
 * they stay false and None.
 */
#include "bets/PlaceBetResponse.h"

#include "core/json/RecordReader.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

PlaceBetResponse::PlaceBetResponse(const nlohmann::json& json) {
    using R = PlaceBetResponse;
    static const wire::Field<R> kFields[] = {
        {"error", &R::error, wire::Optional, wire::WrittenText},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields);
    if (error) {
        isError = true;
        // Case does not matter: "NotEnoughCash" is looked up as "NOTENOUGHCASH".
        auto code = ErrorNameToCodeMap.find(engine::ToUpper(*error));
        errorCode = code != ErrorNameToCodeMap.end() ? code->second : ErrorCode::UnknownError;
    }
}

}  // namespace skyvane
