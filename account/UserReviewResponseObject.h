#pragma once
// The answer to a review rating: {"error", "errorDescription"}; an empty error means success.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct UserReviewResponseObject {
    UserReviewResponseObject() = default;
    // Both keys are required; without one the warning "Not all required fields present in
    // UserReviewResponseObject!" is logged and error becomes "Server response corrupted!".
    explicit UserReviewResponseObject(const nlohmann::json* tree);

    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
};

using UserReviewResponsePtr = std::shared_ptr<const UserReviewResponseObject>;

}  // namespace skyvane
