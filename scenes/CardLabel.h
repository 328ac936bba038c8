#pragma once
// The labels of the game's 3D cards: a world-space canvas on one side of a card, in the card's
// units at ten canvas units to one, with a label that shrinks its type to keep to its box.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/world/Card.h"

namespace scenes::game {

// A world-space canvas at a place and size of the side, drawn at the given canvas order; its
// holder (the canvas's parent) is the object that shows with that side.
engine::GameObject& CardCanvas(engine::Card& card, std::string name, engine::CardSide side,
                               engine::Vector2 position, engine::Vector2 size, int sortingOrder);

// The label at a place and size of the side, drawn at the given canvas order.
engine::Text& CardLabel(engine::Card& card, std::string name, engine::CardSide side,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color colour, int sortingOrder);

}  // namespace scenes::game
