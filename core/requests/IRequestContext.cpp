#include "core/requests/IRequestContext.h"

#include "core/session/SessionManager.h"

namespace skyvane {

namespace {

class EmptyRequestContext final : public IRequestContext {
public:
    std::optional<std::string> AuthToken() const override { return std::nullopt; }
    std::optional<engine::GeoPosition> LocationInfo() const override { return std::nullopt; }
    std::optional<engine::GeoPosition> WeatherStationLocation() const override {
        return std::nullopt;
    }
};

IRequestContext* g_current = nullptr;

}  // namespace

bool IRequestContext::RaiseRequestForbidden() {
    SessionManager* session = SessionManager::Instance();
    if (session == nullptr || !session->OnRequestForbidden.HasHandlers()) {
        return false;
    }
    session->OnRequestForbidden.Raise();
    return true;
}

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
