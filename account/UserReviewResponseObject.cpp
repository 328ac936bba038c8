/*
 * Fills the rating's answer from its JSON tree through a table of fields, and turns an incomplete
 * answer into an error text, so that it cannot pass for a success.
 */
#include "account/UserReviewResponseObject.h"

#include "core/json/RecordReader.h"

namespace skyvane {

UserReviewResponseObject::UserReviewResponseObject(const nlohmann::json* tree) {
    using R = UserReviewResponseObject;
    static const wire::Field<R> kFields[] = {
        {"error", &R::error, wire::Required, wire::Text},
        {"errorDescription", &R::errorDescription, wire::Required, wire::Text},
    };
    if (!wire::ReadRecord(tree, *this, kFields,
                          "Not all required fields present in UserReviewResponseObject!")) {
        // Replaces even an error that was read, as when only errorDescription is missing.
        error = "Server response corrupted!";
    }
}

}  // namespace skyvane
