#pragma once
// The countdowns of the result rows and cards: a tick called at once and then every second on a
// named timer of its component, until the tick reports that it is done. The timer ends with its
// component, so a destroyed row never ticks again.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace skyvane {

enum class Tick { Again, Done };

inline void RunEverySecond(engine::Component& owner, const std::string& name,
                           std::function<Tick()> tick) {
    owner.CancelInvoke(name);
    if (tick() == Tick::Done) {
        return;
    }
    owner.InvokeRepeating(name, 1.0, 1.0, [&owner, name, tick] {
        if (tick() == Tick::Done) {
            owner.CancelInvoke(name);
        }
    });
}

}  // namespace skyvane
