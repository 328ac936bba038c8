/*
 * Reads a registration answer from its JSON tree through a static field table that marks both keys
 * as optional.
 */
#include "core/push/PushTokenRegisterResponse.h"

#include "core/json/RecordReader.h"

namespace skyvane {

PushTokenRegisterResponse::PushTokenRegisterResponse(const nlohmann::json& tree) {
    using R = PushTokenRegisterResponse;
    static const wire::Field<R> kFields[] = {
        {"success", &R::success, wire::Optional, wire::Bool},
        {"error", &R::error, wire::Optional, wire::Text},
    };
    wire::ReadRecord(tree, *this, kFields);
}

}  // namespace skyvane
