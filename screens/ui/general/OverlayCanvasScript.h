#pragma once
// The game scene's overlay canvas (balances, navbar, bank button). It stays invisible and lets
// the pointer through until a profile exists, and toggles the bank overlay over whatever screen
// shows, stopping the navigator's drags and back key while the bank is open. Closing the bank
// over the place-bet screen's open item deck reopens the deck.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace skyvane {

class CameraController;
class PlaceBetScreen;

class OverlayCanvasScript : public engine::Component {
public:
    // Set in the scene; each may be unset.
    engine::Ref<engine::Animator> celebrityOverlay;
    engine::Ref<engine::GameObject> bankOverlay;
    std::vector<engine::Ref<engine::GameObject>> scenario3DItems;
    std::vector<engine::Ref<engine::GameObject>> navigationBarObjects;
    // The place-bet screen's item-deck canvas and the screen's logic.
    engine::Ref<engine::GameObject> items3DCanvas;
    engine::Ref<PlaceBetScreen> placeBetScreenScript;

    // Opens the bank overlay when it is closed, closes it when it is open; nothing without one.
    void Btn_GoToBank();
    bool WasShown() const { return wasShown; }

protected:
    void Awake() override;

private:
    engine::Routine ShowOnceProfileExists();
    void OpenBank();
    void CloseBank();
    static void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects,
                             bool active);

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<CameraController> m_cam;
    bool wasShown = false;
};

}  // namespace skyvane
