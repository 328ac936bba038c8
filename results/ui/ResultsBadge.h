#pragma once
// The dot that tells, away from the claim screen, that bet results wait. The screens that light
// it only ever switch it on; this redraws it on every change of the claimable bet notifications,
// so that it goes off once the last result is claimed. It sits on an object that stays active,
// since the dot itself is hidden most of the time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"

namespace skyvane {

class ResultsBadge : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> badge;

protected:
    void Start() override;

private:
    engine::Routine WaitForNotifications();

    engine::Subscription m_notificationsSubscription;
};

}  // namespace skyvane
