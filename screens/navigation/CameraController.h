#pragma once
// The navigator: the component of the main scene's one orthographic camera, which moves between
// the screens. Slider screens stand side by side in floors, and the player drags the camera to a
// neighbour on the current floor; isolated screens stand apart and are reached by a jump (a move
// of zero duration). Exactly one screen is the active screen: it is enabled and takes input,
// every other one is disabled but still drawn where it stands.
//
// A move takes effect after the call has returned: the tween that moves the camera switches the
// screens in its start callback, on the next frame even for a jump. There the screen left is
// disabled (OnExit), the target enabled (OnEnter), handed its data (PassAdditionalData), the
// current index set from the target's name and OnScreenChange raised. Until then the current
// index is the old one, though the floor may already be the target's.
//
// Sections: wake-up and start; moves; drags and the snap; neighbour slides; picture fitting.
#include <any>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenListType.h"
#include "screens/navigation/SliderScreenBounds.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace skyvane {

class OrtoSizeBackgroundAdjust;

class CameraController : public engine::Component {
public:
    using ScreenChange = engine::Event<ScreenController*>;

    // Duration of an animated move, in seconds.
    static constexpr float slideSpeed = 0.525f;

    // Animated moves are refused while a popup shows.
    bool DisableSlidingWhenPopupIsActive = true;
    // Turns off the drag following and the back key (the bank overlay sets it).
    bool disableSliding = false;
    // Raised when a new active screen is in place.
    ScreenChange OnScreenChange;

    // Set in the scene.
    std::vector<ListsOfScreens> sliderScreens;
    std::vector<engine::Ref<IsolatedScreenController>> isolatedScreens;
    ScreenListType startingScreenType = ScreenListType::SliderScreens;
    std::vector<int> startingScreenIndex;
    engine::Ref<OrtoSizeBackgroundAdjust> ortoSizeBgAdjust;
    float dragSpeed = 300.0f;
    float minimumCameraBoundary = -2637.0f;
    float maximumCameraBoundary = 3397.0f;

    // The slider screens of every floor in floor order, then the isolated screens.
    std::vector<engine::Ref<ScreenController>> screensCombined;
    float zPosition = 0.0f;
    int currentCameraFloor = 0;
    engine::Vector2 screenSize;
    bool isSliding = false;
    bool isCameraControllerReady = false;

    engine::Camera* CameraComponent() const { return m_cam.Get(); }
    ScreenListType CurrentScreenType() const;
    void SetCurrentScreenType(ScreenListType type);
    int CurrentScreenIndex() const;
    void SetCurrentScreenIndex(int index);
    engine::Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(engine::Vector2 size) { screenSize = size; }
    bool IsCameraControllerReady() const { return isCameraControllerReady; }
    void SetIsCameraControllerReady(bool ready) { isCameraControllerReady = ready; }
    // The per-floor bounds built at start.
    const std::vector<std::vector<SliderScreenBounds>>& SliderScreensBounds() const {
        return m_sliderScreensBounds;
    }

    // The camera size for a safe area: 900 on wide screens (width / height of 0.6 or more),
    // else half the safe height, kept within 960..1200.
    static float OrthographicSizeFor(float safeWidth, float safeHeight);

    // --- Moves ---------------------------------------------------------------------------------
    void SlideToScreen(ScreenController* target);
    // slideSpd is the duration in seconds, 0 a jump; hidePopupImmediately has no effect.
    void SlideToScreen(ScreenController* target, std::any additionalData, float slideSpd,
                       bool hidePopupImmediately);
    // Nothing when the target already is the active screen or the target of the move under way.
    void TeleportToScreen(ScreenController* target);
    // Always jumps, re-entering an active target.
    void TeleportToScreen(ScreenController* target, std::any additionalData,
                          bool hidePopupImmediately);
    // Swaps the world positions of the active screen and the target, then jumps there.
    void SwitchAndTeleportToScreen(ScreenController* target);
    // Makes the floor current with its starting index; the camera does not move.
    void ChangeCameraFloorTo(int setFloorTo);
    void AddIsolatedScreen(IsolatedScreenController* item);
    // Neither disables nor destroys the item: its owner does.
    void RemoveIsolatedScreen(IsolatedScreenController* item);
    ScreenController* GetActiveScreen() const;

    // --- Drags ---------------------------------------------------------------------------------
    void StartDrag(ScreenController* initiatingScreen);
    void StopDrag(ScreenController* initiatingScreen, bool slideToNearest);
    void DragCamera(engine::Vector3 moveVector);
    bool IsDragging() const { return m_isDragging; }

    // --- Neighbour slides on the current floor -------------------------------------------------
    void SlideCameraLeft();
    void SlideCameraLeft(float distance);
    void SlideCameraRight();
    void SlideCameraRight(float distance);

    // Fits a picture to cover the camera view, anchored at the top centre.
    static void MatchImageWithScreen(engine::Image* img);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class PopupCheck { Apply, Skip };

    void Move(ScreenController* target, std::any additionalData, float slideSpd, PopupCheck check);
    void OnSlidingComplete(ScreenController* screenToEnable, const std::any& additionalData);
    engine::Vector2 FindScreenIndexVector(const ScreenController* screen) const;
    void RebuildScreensCombined();
    int SliderScreenCount() const;
    void SlideToNearestSlidingScreen();
    void SlideByNeighbour(int step, float distance);
    const std::vector<engine::Ref<VerticalSliderScreenController>>* CurrentFloor() const;
    void SetCameraX(float x);

    engine::Ref<engine::Camera> m_cam;
    std::vector<std::vector<SliderScreenBounds>> m_sliderScreensBounds;
    bool m_isDragging = false;
    engine::Vector3 m_dragLastPosition;
    engine::Ref<ScreenController> m_screenStartingDrag;
    // The target of the last move asked for, until that move takes effect.
    engine::Ref<ScreenController> m_pendingTarget;
    // The tween of the last move, killed by the next one.
    engine::Tween m_cameraTween;
    // x: the current list (a ScreenListType, or -1 for none); y: the index in it.
    engine::Vector2 m_currentScreenIndex;
};

// Switching a screen off and on, as the navigator does it.
void DisableScreen(ScreenController* screen);
void EnableScreen(ScreenController* screen);

}  // namespace skyvane
