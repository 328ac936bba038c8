#pragma once
// The body of a request that carries JSON.
#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"

namespace skyvane {

// A request body: the document dumped compact as UTF-8, invalid sequences replaced.
RequestBody JsonRequestBody(const nlohmann::ordered_json& document);

}  // namespace skyvane
