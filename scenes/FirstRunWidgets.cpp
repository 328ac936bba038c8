/*
 * Makes the common interface pieces and gives them one look and one way of handling touches and
 * languages. Picture and Label are the base: Spinner is built on Picture, and ActionButton and
 * ChoiceToggle put a Label on a sliced background. Pictures, skies, labels and check marks take no
 * touches, so a tap on them goes to the control behind. MainCamera and ScreenCanvas must agree on
 * the height of the view for a canvas to fill it.
 */
#include "scenes/FirstRunWidgets.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/shell/LoadinImageRotator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"
#include "scenes/RectPlacement.h"
#include "screens/widgets/LanguageTextElement.h"

namespace scenes::first_run {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

// Channels run from 0 to 1, so the hexadecimal bytes are divided by 255: 0x1F is 31, giving about
// 0.12.
const Color kBodyText{0x1F / 255.0f, 0x24 / 255.0f, 0x37 / 255.0f, 1.0f};
const Color kMutedText{0x6B / 255.0f, 0x73 / 255.0f, 0x93 / 255.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

namespace {

// The camera's view is 10 units high; the canvases are scaled to fill it.
constexpr float kWorldUnitsPerCanvasUnit = 10.0f / kScreenHeight;

}  // namespace

GameObject& MainCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    engine::GetTransform(object).SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto& camera = object.AddComponent<engine::Camera>();
    // This is half the view's height, so the view is 10 units high, the figure used in
    // kWorldUnitsPerCanvasUnit; change both together.
    camera.orthographicSize = 5.0f;
    camera.clearColor = ::AuxiliaryMethods::HexToColor("4867C3");
    return object;
}

GameObject& ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject& root = GameObject::Create(name);
    RectTransform& rect = engine::GetRectTransform(root);
    rect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    // The 1920 units of height come out as 10 world units and the 1080 of width as 5.625.
    rect.SetLocalScale(Vector3(kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit, 1.0f));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasGroup>();
    return root;
}

Image& Sky(GameObject& parent, const char* top, const char* bottom) {
    Image& sky = engine::AddWidget<Image>(parent, "Sky");
    Stretch(sky.rectTransform());
    sky.SetRaycastTarget(false);
    // Each sky gets its own material because the colours are stored in it; with a shared one, all
    // skies would take the last pair set.
    auto material = std::make_shared<engine::Material>(
        engine::MakeShader(std::string(engine::kVerticalGradientShader)));
    material->SetColor("_TopColor", ::AuxiliaryMethods::HexToColor(top));
    material->SetColor("_BottomColor", ::AuxiliaryMethods::HexToColor(bottom));
    sky.SetMaterial(std::move(material));
    return sky;
}

Image& Picture(GameObject& parent, std::string name, engine::SpritePtr sprite, Vector2 position,
               Vector2 size) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Place(image.rectTransform(), position, size);
    return image;
}

Text& Label(GameObject& parent, std::string name, const std::string& key, Vector2 position,
            Vector2 size, float fontSize, Color color) {
    Text& label = engine::AddWidget<Text>(parent, std::move(name));
    // An empty key means that the caller supplies the text: the label starts blank and gets no
    // LanguageTextElement below.
    label.SetText(key.empty() ? "" : skyvane::LocalizationManager::GetLocalizedValue(key));
    label.SetFontSize(fontSize);
    label.SetEnableAutoSizing(true);
    // Long translations shrink to as little as half the size, say from 48 to 24, to stay within
    // the box.
    label.SetFontSizeMin(fontSize * 0.5f);
    label.SetFontSizeMax(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetRaycastTarget(false);
    // An empty font name keeps the font the label was made with.
    if (std::string font = skyvane::LocalizationManager::GetFontForCurrentLanguage();
        !font.empty()) {
        label.SetFont(std::move(font));
    }
    if (!key.empty()) {
        label.gameObject().AddComponent<skyvane::LanguageTextElement>().key = key;
    }
    Place(label.rectTransform(), position, size);
    return label;
}

// With factor 2, type of 48 in a box of 400 by 100 becomes 24 in 200 by 50, drawn at scale 2. The
// scale is set, not multiplied, so the label must still be at scale 1, and the factor must not be
// zero. The box must be sized by its size delta alone, not stretched to its parent.
void ScaleRichSizes(Text& label, float factor) {
    label.SetFontSize(label.fontSize() / factor);
    label.SetFontSizeMin(label.fontSizeMin() / factor);
    label.SetFontSizeMax(label.fontSizeMax() / factor);
    RectTransform& rect = label.rectTransform();
    rect.SetSizeDelta(rect.sizeDelta() * (1.0f / factor));
    rect.SetLocalScale(Vector3(factor, factor, 1.0f));
}

GameObject& ActionButton(GameObject& parent, std::string name, const std::string& key,
                         Vector2 position, Vector2 size, std::function<void()> action,
                         const char* picture) {
    Image& background = engine::AddWidget<Image>(parent, std::move(name));
    background.SetSprite(engine::Resources::LoadSprite(picture));
    background.SetType(Image::Type::Sliced);
    Place(background.rectTransform(), position, size);
    GameObject& object = background.gameObject();
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(object, std::move(action));
    Text& text =
        Label(object, "Label", key, Vector2(0.0f, 6.0f), Vector2(0.0f, 0.0f), 48.0f, kBodyText);
    Stretch(text.rectTransform());
    // On a stretched rect this is the difference from the parent's size: 30 less on each side, so
    // a button 760 wide has a text 700 wide.
    text.rectTransform().SetSizeDelta(Vector2(-60.0f, 0.0f));
    text.SetFontStyle(engine::FontStyle::Bold);
    return object;
}

engine::Toggle& ChoiceToggle(GameObject& parent, std::string name, const std::string& key,
                             Vector2 position, engine::ToggleGroup& group,
                             std::function<void(bool)> changed) {
    Image& background = engine::AddWidget<Image>(parent, std::move(name));
    background.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    background.SetType(Image::Type::Sliced);
    Place(background.rectTransform(), position, Vector2(840.0f, 150.0f));
    GameObject& object = background.gameObject();
    Text& text = Label(object, "Label", key, Vector2(-40.0f, 0.0f), Vector2(640.0f, 110.0f), 52.0f,
                       kBodyText);
    text.SetAlignment(engine::TextAlignment::Left);
    Image& check = engine::AddWidget<Image>(object, "Checkmark");
    check.SetColor(::AuxiliaryMethods::HexToColor("FFCB06"));
    check.SetRaycastTarget(false);
    // The mark stands clear of the text: the label ends at 280 and the mark runs from 305 to 375,
    // inside the row's half width of 420.
    Place(check.rectTransform(), Vector2(340.0f, 0.0f), Vector2(70.0f, 70.0f));
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check);
    // Switched off without notice and before the listener is added, so building the row does not
    // run the changed handler.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    toggle.onValueChanged.AddListener(object, std::move(changed));
    return toggle;
}

GameObject& Spinner(GameObject& parent, Vector2 position, float size) {
    Image& spinner = Picture(parent, "Loading", engine::Resources::LoadSprite("UI/Spinner"),
                             position, Vector2(size, size));
    spinner.gameObject().AddComponent<skyvane::LoadinImageRotator>().rotationSpeed = 4.0f;
    return spinner.gameObject();
}

}  // namespace scenes::first_run
