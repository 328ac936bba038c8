/*
 * Turns a JSON document into request bytes by dumping it to text and copying the characters.
 */
#include "core/requests/JsonBody.h"

#include <string>

#include "core/json/Tree.h"

namespace skyvane {

RequestBody JsonRequestBody(const nlohmann::ordered_json& document) {
    std::string text = wire::CompactText(document);
    return RequestBody(text.begin(), text.end());
}

}  // namespace skyvane
