#pragma once
// A button that opens its link in the system browser.
#include <string>

#include "engine/core/Component.h"

namespace skyvane {

class OpenLinkButton : public engine::Component {
public:
    std::string url;

    void Btn_OpenLink();
};

}  // namespace skyvane
