#pragma once
// The pieces the result screens' builders share: a one-line label, the patch of sky behind a sky
// condition, a canvas in front of a screen for what comes over it, and a holder of the
// subscriptions the scene makes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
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

// A canvas in front of the screens at a screen's place, for what shows over that screen.
engine::GameObject& CanvasInFront(const std::string& name, engine::Vector3 position);

// Keeps the subscriptions the scene makes for as long as their object lives.
class SceneSubscriptions : public engine::Component {
public:
    std::vector<engine::Subscription> kept;
};

}  // namespace scenes::game
