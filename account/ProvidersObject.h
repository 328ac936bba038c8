#pragma once
// The login providers: a top-level array of {"name", "displayMethod", "redirect"}.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct Provider {
    Provider() = default;
    // All three keys are required; without one the warning "Provider object does not have all
    // required fields!" is logged and every field stays absent.
    explicit Provider(const nlohmann::json& tree);

    // "guest", "facebook", "google", ...
    std::optional<std::string> name;
    std::optional<std::string> displayMethod;
    // The full address that starts the provider's login in the browser, or the migration.
    std::optional<std::string> redirect;
};

class ProvidersObject {
public:
    ProvidersObject() = default;
    // A tree that is no non-empty array gives no providers and the warning "Cannot get
    // providers!"; otherwise one provider per element, incomplete ones included.
    explicit ProvidersObject(const nlohmann::json* tree);

    std::vector<Provider> providers;
};

using ProvidersPtr = std::shared_ptr<const ProvidersObject>;

}  // namespace skyvane
