#pragma once
// Puts the localized text of its key into the label on its object at the first frame. A key
// without a text leaves the label's own text in place.
#include <string>

#include "engine/core/Component.h"

namespace skyvane {

class LanguageTextElement : public engine::Component {
public:
    // Set in the scene: the string-table key.
    std::string key;

    void UpdateText();

protected:
    void Start() override;
};

}  // namespace skyvane
