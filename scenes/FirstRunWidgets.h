#pragma once
// The building blocks of the first-run and front scenes: a camera, a screen canvas of the
// 1080 by 1920 reference placed in front of it, a sky, and localized labels, buttons, toggles
// and a spinner. Controls are named by the scenes after the operation they call.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace scenes::first_run {

inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kScreenHeight = 1920.0f;

extern const engine::Color kBodyText;
extern const engine::Color kMutedText;
extern const engine::Color kWhite;

// The scene's own main camera, looking at the canvases.
engine::GameObject& MainCamera();
// A world-space canvas of the reference size, drawn in front of the camera.
engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder = 0);
// A full-screen sky with the vertical gradient of the two colours (given as hexadecimal).
engine::Image& Sky(engine::GameObject& parent, const char* top, const char* bottom);

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::SpritePtr sprite,
                       engine::Vector2 position, engine::Vector2 size);
// A label whose text is the localized text of the key (set at its first frame, and at once).
engine::Text& Label(engine::GameObject& parent, std::string name, const std::string& key,
                    engine::Vector2 position, engine::Vector2 size, float fontSize,
                    engine::Color color);
// Shrinks the label's own type by the factor and enlarges the label by it, so that it looks as
// before while the absolute sizes of its rich text ("<size=5>") read that much larger.
void ScaleRichSizes(engine::Text& label, float factor);
// A button with a localized label that calls the action when pressed.
engine::GameObject& ActionButton(engine::GameObject& parent, std::string name,
                                 const std::string& key, engine::Vector2 position,
                                 engine::Vector2 size, std::function<void()> action,
                                 const char* picture = "UI/Button");
// A row that switches on when tapped, in the group, with a localized label and a check mark.
engine::Toggle& ChoiceToggle(engine::GameObject& parent, std::string name, const std::string& key,
                             engine::Vector2 position, engine::ToggleGroup& group,
                             std::function<void(bool)> changed);
// A turning busy indicator.
engine::GameObject& Spinner(engine::GameObject& parent, engine::Vector2 position, float size);

}  // namespace scenes::first_run
