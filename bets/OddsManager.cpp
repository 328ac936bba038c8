/*
 * Passes a candidate bet to the odds service and hands the response to the caller's callback,
 * keeping nothing but the cached manager.
 */
#include "bets/OddsManager.h"

#include <utility>

#include "bets/OddsService.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"

namespace skyvane {

engine::Ref<OddsManager> OddsManager::m_instance;

std::string OddsManager::OddsConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/odds";
}

OddsManager* OddsManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<OddsManager>();
    }
    return m_instance.Get();
}

void OddsManager::GetOddsForBet(const BetDataObject* betData, Callback cb) {
    if (betData == nullptr) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    // Turns the service's plain response into the optional that cb takes. None therefore means a
    // null bet, while a failed request arrives as a response with its error text.
    auto handler = [cb = std::move(cb)](OddsServiceResponse response) {
        if (cb) {
            cb(response);
        }
    };
    StartRoutine(OddsService::RequestGetOddsForBet(OddsConn(), *betData, std::move(handler)));
}

}  // namespace skyvane
