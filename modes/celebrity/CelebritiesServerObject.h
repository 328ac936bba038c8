#pragma once
// The reply of the closest-celebrity request: the first celebrity of its list.
#include <optional>

#include <nlohmann/json.hpp>

#include "modes/celebrity/CelebrityObject.h"

namespace skyvane {

struct CelebritiesServerObject {
    CelebritiesServerObject() = default;
    // A reply without "celebrities" logs a warning; an empty list gives no celebrity.
    explicit CelebritiesServerObject(const nlohmann::json& json);

    std::optional<CelebrityObject> celebrity;
};

}  // namespace skyvane
