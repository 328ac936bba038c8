/*
 * Makes three building blocks for the result screens: a label kept to one line, a tinted plate
 * that lets touches through, and a free-standing canvas. The label and the plate attach to the
 * parent the caller passes, while the canvas takes no parent and is placed by position.
 */
#include "scenes/ResultScreenWidgets.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"

namespace scenes::game {

engine::Text& LineLabel(engine::GameObject& parent, std::string name, const std::string& key,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color color, engine::TextAlignment alignment) {
    engine::Text& label =
        first_run::Label(parent, std::move(name), key, position, size, fontSize, color);
    // These calls follow Label, so they override whatever wrapping and alignment it set.
    label.SetEnableWordWrapping(false);
    label.SetAlignment(alignment);
    return label;
}

engine::Image& SkyPlate(engine::GameObject& parent, std::string name, engine::Vector2 position,
                        engine::Vector2 size) {
    auto& plate = engine::AddWidget<engine::Image>(parent, std::move(name));
    plate.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    plate.SetType(engine::Image::Type::Sliced);
    plate.SetColor(Hex("5D8EBD"));
    plate.SetRaycastTarget(false);
    Place(plate.rectTransform(), position, size);
    return plate;
}

engine::GameObject& CanvasInFront(const std::string& name, engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::RectTransform& rect = engine::GetRectTransform(object);
    rect.SetSizeDelta(engine::Vector2(kScreenWidth, kScreenHeight));
    rect.SetPosition(position);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kOnTopOrder);
    // Buttons placed on this canvas need its own raycaster to receive touches.
    object.AddComponent<engine::GraphicRaycaster>();
    return object;
}

}  // namespace scenes::game
