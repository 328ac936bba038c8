#pragma once
// The base of the item-choice and card scenes: the screens that own one hold the concrete scene
// and drive it through these four steps.
#include "engine/core/Component.h"

namespace skyvane {

class Scenario : public engine::Component {
public:
    virtual void Prepare() = 0;
    virtual void Go() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
};

}  // namespace skyvane
