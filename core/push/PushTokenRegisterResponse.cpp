#include "core/push/PushTokenRegisterResponse.h"

#include "core/requests/JsonFields.h"

namespace skyvane {

PushTokenRegisterResponse::PushTokenRegisterResponse(const nlohmann::json& tree) {
    const nlohmann::json* successValue = FieldOf(tree, "success");
    success = successValue != nullptr && successValue->is_boolean() && successValue->get<bool>();
    error = TextOf(tree, "error");
}

}  // namespace skyvane
