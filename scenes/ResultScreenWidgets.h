#pragma once
// The pieces the result screens' builders share: a one-line label, and the patch of sky behind a
// sky condition.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
}  // namespace engine

namespace scenes::game {

// A localized label of one line that keeps to its box, shrinking its type for long texts.
engine::Text& LineLabel(engine::GameObject& parent, std::string name, const std::string& key,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color color,
                        engine::TextAlignment alignment = engine::TextAlignment::Center);

// A patch of sky behind a sky condition, so that its white clouds show on a white panel.
engine::Image& SkyPlate(engine::GameObject& parent, std::string name, engine::Vector2 position,
                        engine::Vector2 size);

}  // namespace scenes::game
