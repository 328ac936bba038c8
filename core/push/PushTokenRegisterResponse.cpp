#include "core/push/PushTokenRegisterResponse.h"

#include "account/RecordJson.h"

namespace skyvane {

PushTokenRegisterResponse::PushTokenRegisterResponse(const nlohmann::json& tree) {
    const nlohmann::json* successValue = record::Field(&tree, "success");
    success = successValue != nullptr && successValue->is_boolean() && successValue->get<bool>();
    error = record::Text(record::Field(&tree, "error"));
}

}  // namespace skyvane
