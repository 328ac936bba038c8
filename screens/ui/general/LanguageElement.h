#pragma once
// One row of the language list; choosing another language asks, stores it and restarts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class LanguageElement : public engine::Component {
public:
    engine::Ref<engine::Image> languageImage;
    engine::Ref<engine::Text> languageNameText;
    engine::Ref<engine::GameObject> checkMark;
    std::string internalName;

    void Setup(const std::string& displayName, const std::string& internalName,
               engine::SpritePtr imageToSet, bool isChoosen);
    void SelectLanguage();
    void SetLangAndRestart();

private:
    engine::SpritePtr m_flag;
};

}  // namespace skyvane
