#include "account/UserReviewResponseObject.h"

#include "account/RecordJson.h"
#include "engine/log/Log.h"

namespace skyvane {

UserReviewResponseObject::UserReviewResponseObject(const nlohmann::json* tree) {
    const nlohmann::json* errorValue = record::Field(tree, "error");
    const nlohmann::json* descriptionValue = record::Field(tree, "errorDescription");
    if (errorValue == nullptr || descriptionValue == nullptr) {
        engine::Log::Warning("Not all required fields present in UserReviewResponseObject!");
        error = "Server response corrupted!";
        return;
    }
    error = record::Text(errorValue);
    errorDescription = record::Text(descriptionValue);
}

}  // namespace skyvane
