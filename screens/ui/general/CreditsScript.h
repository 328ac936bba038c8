#pragma once
// A credits label shown only to the player whose display name carries both of its words.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace skyvane {

class CreditsScript : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine ShowForNamedPlayer();
};

}  // namespace skyvane
