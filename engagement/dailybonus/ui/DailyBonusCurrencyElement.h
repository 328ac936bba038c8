#pragma once
// One cell of a daily-bonus roller: the picture of one symbol.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"

namespace skyvane {

class DailyBonusCurrencyElement : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> image;

    void Setup(engine::SpritePtr spriteToSet);
};

}  // namespace skyvane
