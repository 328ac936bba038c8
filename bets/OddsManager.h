#pragma once
// The odds manager, one object of the "Managers" scene: the front of the odds service that the
// place-bet screen asks each time the player settles a new combination.
#include <functional>
#include <optional>
#include <string>

#include "bets/BetDataObject.h"
#include "bets/OddsServiceResponse.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class OddsManager : public engine::Component {
public:
    using Callback = std::function<void(const std::optional<OddsServiceResponse>&)>;

    // The backend host and "/skyvane/odds".
    static std::string OddsConn();

    // The manager of the loaded scenes, cached; null while no loaded scene holds one.
    static OddsManager* Instance();

    // Without a bet cb gets none at once and nothing is sent.
    void GetOddsForBet(const BetDataObject* betData, Callback cb);

private:
    static engine::Ref<OddsManager> m_instance;
};

}  // namespace skyvane
