#pragma once
// The version label: the localized word "version" and the application's version text.
#include "engine/core/Component.h"

namespace skyvane {

class VersionTextScript : public engine::Component {
public:
    void UpdateText();

protected:
    void Start() override { UpdateText(); }
};

}  // namespace skyvane
