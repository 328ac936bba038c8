#pragma once
// The tutorial steps of the game scene's screens: each a bubble with its text, a button to go on
// (unless the step is claimed by the control it points at), a skip button and the skip
// question, over an overlay that the step dims while it shows.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace skyvane {
class ScreenController;
class TutorialScreen;
}  // namespace skyvane

namespace scenes::game {

// One tutorial step: a bubble with the step's text, its own buttons and a skip question.
struct TutorialLook {
    std::string category;
    int number = 0;
    bool last = false;
    std::string textKey;
    engine::Vector2 bubble;
    // Whether the step has its own button to go on (the second step is claimed by playing).
    bool claimButton = true;
    engine::Vector2 bubbleSize = engine::Vector2(920.0f, 340.0f);
    // The point, in the screen's frame, of what the step speaks of: the bubble's tail grows from
    // the edge that faces it and points at it. The bubble is placed clear of it.
    std::optional<engine::Vector2> target = std::nullopt;
    // Room kept free on the bubble's left for a picture the caller adds (the text moves right).
    float pictureRoom = 0.0f;
};

// A step of the category and number under `tutorials`, dimming `dimmed` and blocking the
// screen's slides while it shows. A step whose text the screen writes itself has no key.
skyvane::TutorialScreen& TutorialStep(engine::GameObject& tutorials, engine::GameObject& dimmed,
                                      skyvane::ScreenController& screen, const TutorialLook& look);

}  // namespace scenes::game
