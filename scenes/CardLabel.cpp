/*
 * Puts a canvas on one side of a card and, in CardLabel, a text that fills it. CardCanvas makes
 * the side's holder and a canvas under it; CardLabel calls it first, then stretches its text over
 * the result, so place and size are set on the canvas alone.
 */
#include "scenes/CardLabel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/RectPlacement.h"

namespace scenes::game {

engine::GameObject& CardCanvas(engine::Card& card, std::string name, engine::CardSide side,
                               engine::Vector2 position, engine::Vector2 size, int sortingOrder) {
    engine::GameObject& holder = card.AddLabel(std::move(name), side);
    engine::GameObject& canvasObject = holder.AddChild("Canvas");
    engine::RectTransform& rect = engine::GetRectTransform(canvasObject);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    rect.SetLocalPosition(engine::Vector3(position.x, position.y, 0.0f));
    // Ten times the size at a tenth of the scale leaves the size in card units unchanged: 2 by 1
    // becomes 20 by 10 canvas units, drawn as 2 by 1 again.
    rect.SetSizeDelta(size * 10.0f);
    rect.SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
    return canvasObject;
}

engine::Text& CardLabel(engine::Card& card, std::string name, engine::CardSide side,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color colour, int sortingOrder) {
    // The name is copied here because it is moved into the text below.
    engine::GameObject& canvasObject = CardCanvas(card, name, side, position, size, sortingOrder);
    auto& label = engine::AddWidget<engine::Text>(canvasObject, std::move(name));
    Stretch(label.rectTransform());
    label.SetFontSize(fontSize);
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(fontSize * 0.5f);
    label.SetFontSizeMax(fontSize);
    label.SetColor(colour);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace scenes::game
