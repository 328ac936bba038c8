#include "core/requests/IRequestContext.h"

namespace skyvane {

namespace {

class EmptyRequestContext final : public IRequestContext {
public:
    std::optional<std::string> AuthToken() const override { return std::nullopt; }
    std::optional<engine::GeoPosition> LocationInfo() const override { return std::nullopt; }
    std::optional<engine::GeoPosition> WeatherStationLocation() const override {
        return std::nullopt;
    }
    bool RaiseRequestForbidden() override { return false; }
};

IRequestContext* g_current = nullptr;

}  // namespace

IRequestContext& IRequestContext::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    static EmptyRequestContext empty;
    return empty;
}

void IRequestContext::SetCurrent(IRequestContext* context) {
    g_current = context;
}

}  // namespace skyvane
