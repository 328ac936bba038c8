#pragma once
// A slider screen: one of the screens standing side by side on a floor. While it is the active
// screen (only then is it enabled) it watches the pointer and turns a sideways drag of more than
// m_horizontalDragThreshold pixels into a camera drag; a release hands the camera back to the
// navigator's snap. A popup, stopSliding or a vertical scroll view being dragged pauses this,
// and canGoLeft / canGoRight block one direction (tutorials keep the player on a screen so).
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class ScrollRectEventsTrigger;

class VerticalSliderScreenController : public ScreenController {
public:
    bool canDragSliders = true;
    // Set in the scene: the screen's vertical scroll views whose drags pause camera drags.
    std::vector<engine::Ref<ScrollRectEventsTrigger>> scrollRect;
    bool canGoLeft = true;
    bool canGoRight = true;
    // Set in the scene: this screen never starts camera drags.
    bool stopSliding = false;

    void Setup(engine::Vector2 screenSize, int screenIndex, int sliderScreensCount) override;
    void SetSlideToLeft(bool slidingShouldWork) { canGoLeft = slidingShouldWork; }
    void SetSlideToRight(bool slidingShouldWork) { canGoRight = slidingShouldWork; }
    // For buttons: a neighbour slide, when that direction is allowed.
    void SlideToTheLeft();
    void SlideToTheRight();

protected:
    void Awake() override;
    void Update() override;

private:
    float m_horizontalDragThreshold = 20.0f;
    engine::Vector3 m_lastPointerDownPosition;
    std::vector<engine::Subscription> m_scrollSubscriptions;
};

}  // namespace skyvane
