#include "scenes/GameScreenWidgets.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace scenes::game {

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;

namespace {

GameObject& ScreenObject(const std::string& name, Vector3 position, int sortingOrder) {
    GameObject& object = GameObject::Create(name);
    engine::RectTransform& rect = engine::GetRectTransform(object);
    rect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    rect.SetPosition(position);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::GraphicRaycaster>();
    object.AddComponent<engine::AspectRatioFitter>();
    return object;
}

}  // namespace

GameObject& SliderScreen(const std::string& name, Vector3 position) {
    GameObject& object = ScreenObject(name, position, kScreenOrder);
    object.AddComponent<skyvane::VerticalSliderScreenController>();
    return object;
}

GameObject& IsolatedScreen(const std::string& name, Vector3 position, int sortingOrder) {
    GameObject& object = ScreenObject(name, position, sortingOrder);
    object.AddComponent<skyvane::IsolatedScreenController>();
    return object;
}

Image& Panel(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    Image& panel = engine::AddWidget<Image>(parent, std::move(name));
    panel.SetSprite(engine::Resources::LoadSprite("UI/Panel"));
    panel.SetType(Image::Type::Sliced);
    panel.SetRaycastTarget(false);
    Place(panel.rectTransform(), position, size);
    return panel;
}

engine::Text& Heading(GameObject& parent, const std::string& key, Vector2 position) {
    engine::Text& heading = first_run::Label(parent, "Title", key, position,
                                             Vector2(860.0f, 110.0f), 72.0f, first_run::kWhite);
    heading.SetFontStyle(engine::FontStyle::Bold);
    return heading;
}

GameObject& IconButton(GameObject& parent, std::string name, const char* picture, Vector2 position,
                       float size, std::function<void()> action) {
    // The icons are drawn in the body colour, so a white disc keeps them readable on any sky.
    Image& disc = engine::AddWidget<Image>(parent, std::move(name));
    disc.SetSprite(engine::Resources::LoadSprite("UI/Game/IconDisc"));
    disc.SetPreserveAspect(true);
    Place(disc.rectTransform(), position, Vector2(size, size));
    GameObject& object = disc.gameObject();
    Image& icon = engine::AddWidget<Image>(object, "Icon");
    icon.SetSprite(engine::Resources::LoadSprite(picture));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    Place(icon.rectTransform(), Vector2(0.0f, 4.0f), Vector2(size * 0.62f, size * 0.62f));
    object.AddComponent<engine::Button>().onClick.AddListener(object, std::move(action));
    return object;
}

}  // namespace scenes::game
