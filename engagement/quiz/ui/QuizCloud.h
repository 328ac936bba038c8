#pragma once
// A quiz cloud in the world, on a child of the cloud's root object. Tapping it (the touch
// handler's ray cast finds it) tells the quiz scheduler through OnTap and removes the cloud.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace skyvane {

class QuizCloud : public engine::Component {
public:
    using Tap = engine::Event<>;
    using Despawn = engine::Event<>;

    Tap OnTap;
    // Kept for the scheduler's subscription; nothing raises it.
    Despawn OnDespawn;

    // Raises OnTap, then removes the cloud.
    void CloudClick();
    // Destroys the parent object of the cloud's object, when there is one.
    void DestroyCloud();
    void DestroyCloudAndReschedule() {}
};

}  // namespace skyvane
