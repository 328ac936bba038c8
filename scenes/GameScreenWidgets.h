#pragma once
// The building blocks of the game scene "Main". Its screens stand in the world at one world unit
// per canvas unit (the navigator sizes the camera to the 1080 by 1920 reference), each a
// world-space canvas with the navigator's controller of its kind. The labels, buttons and
// toggles of the first-run scenes serve here too (scenes/FirstRunWidgets.h).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class LoadingScript;
class ScreenController;
}  // namespace skyvane

namespace engine {
struct AnimatorController;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace scenes::game {

inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kScreenHeight = 1920.0f;

// The canvases' sorting orders: screens, then the overlay with the balances and the navbar, then
// the screens opened on top of others; the popups draw above all at 100.
inline constexpr int kScreenOrder = 0;
// The tutorials' bubbles: over the screens and what floats over them, under the balances.
inline constexpr int kTutorialOrder = 35;
inline constexpr int kOverlayOrder = 40;
inline constexpr int kOnTopOrder = 60;

// A screen of a floor, standing side by side with its neighbours.
engine::GameObject& SliderScreen(const std::string& name, engine::Vector3 position);
// A screen that stands apart and is reached by a jump.
engine::GameObject& IsolatedScreen(const std::string& name, engine::Vector3 position,
                                   int sortingOrder = kScreenOrder);

// Where a panel lies: over the sky, which may show through a little, or over other texts, which
// must not.
enum class PanelPlace { OverSky, OverTexts };
// The picture of a white rounded panel, nine-sliced.
const char* PanelPicture(PanelPlace place);
// A white rounded panel, nine-sliced, that does not catch the pointer.
engine::Image& Panel(engine::GameObject& parent, std::string name, engine::Vector2 position,
                     engine::Vector2 size, PanelPlace place = PanelPlace::OverSky);
// A screen's title: a bold white localized label near the top.
engine::Text& Heading(engine::GameObject& parent, const std::string& key,
                      engine::Vector2 position = engine::Vector2(0.0f, 800.0f));
// A round white button showing an icon, calling the action when pressed.
engine::GameObject& IconButton(engine::GameObject& parent, std::string name, const char* picture,
                               engine::Vector2 position, float size, std::function<void()> action);

// The back arrows at the top left of the game's screens: the general screens' in their corner
// ("Btn_Back"), and the smaller way home of the screens still waiting for their modes
// ("Btn_BackHome").
enum class BackArrow { Corner, Home };
// A back arrow on the screen, calling the action when pressed.
engine::GameObject& BackButton(engine::GameObject& screen, BackArrow arrow,
                               std::function<void()> action);
// What the back key does on the screen, for a button that does the same.
std::function<void()> BackKeyOf(engine::GameObject& screen);
// A jump to the target by its navigator.
std::function<void()> JumpTo(skyvane::ScreenController& target);

// A white row of a menu, pressed as a whole: a picture at its left (none for a null picture), a
// localized label after it. The picture is the child "Icon", the label "Label".
engine::GameObject& RowButton(engine::GameObject& parent, std::string name, const std::string& key,
                              const char* picture, engine::Vector2 position, engine::Vector2 size,
                              std::function<void()> action);
// One choice of a short exclusive set, in the group: a pill with a localized label that turns
// yellow while it is on.
engine::Toggle& ChipToggle(engine::GameObject& parent, std::string name, const std::string& key,
                           engine::Vector2 position, engine::Vector2 size,
                           engine::ToggleGroup& group, std::function<void(bool)> changed);

// A colour given as hexadecimal ("1F2437"), with an alpha.
engine::Color Hex(const char* hex, float alpha = 1.0f);
// An empty widget at a position with a size, to group others.
engine::GameObject& Widget(engine::GameObject& parent, std::string name, engine::Vector2 position,
                           engine::Vector2 size);
// A red dot in the corner of whatever it marks, hidden until its screen shows it.
engine::GameObject& Badge(engine::GameObject& parent, std::string name, engine::Vector2 position);

// A busy indicator: a spinner that shows while any loading is counted in.
skyvane::LoadingScript& BusyIndicator(engine::GameObject& parent, std::string name,
                                      engine::Vector2 position, float size);

// A vertical list that scrolls inside the area: returns its content, where rows go.
engine::RectTransform& ScrollList(engine::GameObject& parent, std::string name,
                                  engine::Vector2 position, engine::Vector2 size, float spacing,
                                  engine::ScrollRect** scrollOut = nullptr);

// Fades an object in (0.25 s) while its "canvasIsVisible" is set, and out (0.3 s) when cleared.
std::shared_ptr<const engine::AnimatorController> CanvasFadeAnimations();

}  // namespace scenes::game
