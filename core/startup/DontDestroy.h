#pragma once
// Marks its object, and so everything the scene puts under it, to survive scenes loaded alone.
// The restart finds the object by its name, "DontDestroy", and destroys it before it reloads
// the managers, so one copy exists after every reload.
#include "engine/core/Component.h"

namespace skyvane {

class DontDestroy : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace skyvane
