#pragma once
// Watches two inputs of the main scene on its own: a second press of the back key within
// 450 ms of the last one asks whether to quit the game (the press also reaches the active
// screen's back handler, through the navigator), and a tap on a quiz cloud in the world starts
// that cloud's action.
#include "engine/core/Component.h"
#include "engine/time/DateTime.h"
#include "engine/world/LayerMask.h"

namespace skyvane {

class TouchHandlerScript : public engine::Component {
public:
    // Set in the scene.
    engine::LayerMask quizzCloudLayerMask;

protected:
    void Update() override;

private:
    void HandleBackKey();
    void HandleQuizCloudTap();

    // The last press that did not open the quit question.
    engine::DateTime m_lastEscapePressed = engine::DateTime::MinValue();
    double m_escapeDoubleTapMSIntervalToQuit = 450.0;
};

}  // namespace skyvane
