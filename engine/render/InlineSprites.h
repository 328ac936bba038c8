#pragma once
// The sprite sheet of the labels' inline sprites: <sprite=N> shows picture N of it. The game has
// one sheet for every label (cash, gems, expected win, in this order), set up at start-up; an
// index without a picture shows nothing.
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

class InlineSprites {
public:
    static void Set(std::vector<SpritePtr> sprites);
    static const std::vector<SpritePtr>& Get();
};

}  // namespace engine
