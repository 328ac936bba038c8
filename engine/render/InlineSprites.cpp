/*
 * Keeps one program-wide list of sprites, which Set replaces as a whole and Get returns by
 * reference.
 */
#include "engine/render/InlineSprites.h"

namespace engine {

namespace {

std::vector<SpritePtr>& Sheet() {
    static std::vector<SpritePtr> sprites;
    return sprites;
}

}  // namespace

void InlineSprites::Set(std::vector<SpritePtr> sprites) {
    Sheet() = std::move(sprites);
}

const std::vector<SpritePtr>& InlineSprites::Get() {
    return Sheet();
}

}  // namespace engine
