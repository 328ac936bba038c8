#pragma once
// The game scene's screens whose logic comes with their own modes: until then each stands as an
// empty screen of its own type, so that the navbar and the balances can tell them apart. Each
// type moves to a file of its own when its screen is built.
#include <any>

#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class PendingScreen : public ScreenScriptBase {
public:
    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}
};

class BetTimeSlotScreen : public PendingScreen {};
class PlaceBetScreen : public PendingScreen {};
class BetCheckScreen : public PendingScreen {};
class BetDetailsScreen : public PendingScreen {};
class ClaimBetScreen : public PendingScreen {};
class ShopScreen : public PendingScreen {};
class UpgradeWagerLimitScreen : public PendingScreen {};
class CelebrityScreen : public PendingScreen {};
class CelebrityClaimBetScreen : public PendingScreen {};
class QuickModeScreen : public PendingScreen {};
class LeaderboardScreen : public PendingScreen {};
class AnnouncementsScreen : public PendingScreen {};

}  // namespace skyvane
