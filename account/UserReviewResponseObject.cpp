#include "account/UserReviewResponseObject.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

UserReviewResponseObject::UserReviewResponseObject(const nlohmann::json* tree) {
    const nlohmann::json* errorValue = FieldOf(tree, "error");
    const nlohmann::json* descriptionValue = FieldOf(tree, "errorDescription");
    if (errorValue == nullptr || descriptionValue == nullptr) {
        engine::Log::Warning("Not all required fields present in UserReviewResponseObject!");
        error = "Server response corrupted!";
        return;
    }
    error = TextOf(errorValue);
    errorDescription = TextOf(descriptionValue);
}

}  // namespace skyvane
