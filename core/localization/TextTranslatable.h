#pragma once
// The base of the components that fill a label placed in a scene from its string key. Each
// registers itself with the localization manager at its first frame; a language change restarts
// the game instead of walking them, because texts already shown are not redone.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace skyvane {

class TextTranslatable : public engine::Component {
public:
    // The language the label's text was made for; "" while it keeps its authored text.
    std::string actualLanguage;
    // Set in the scene.
    std::string stringKey;

    // The text of key, as looked up with the size change Default.
    static std::string GetString(std::string_view key);
    virtual void UpdateText() = 0;

protected:
    void Start() override;
};

}  // namespace skyvane
