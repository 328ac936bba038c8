/*
 * Drives the camera between screens and switches input from the one left to the one entered. Awake
 * picks the starting index, sizes the camera and sets up the screens; Start relies on that when it
 * measures the slider screens, turns each one off and enables the active one. The slide and
 * teleport calls meet in Move, while the neighbour slides run a tween of their own; both finish in
 * OnSlidingComplete. A drag runs from StartDrag through Update and DragCamera to StopDrag, which
 * slides to a neighbour or back. The active screen is not stored but looked up from
 * m_currentScreenIndex and currentCameraFloor, so changing either changes what GetActiveScreen
 * returns.
 */
#include "screens/navigation/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "core/popup/PopupManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "screens/layout/OrtoSizeBackgroundAdjust.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

namespace {

std::string VectorText(engine::Vector2 value) {
    return "(" + AuxiliaryMethods::FloatToString(value.x) + ", " +
           AuxiliaryMethods::FloatToString(value.y) + ")";
}

// Accepts null, so callers can pass an empty reference or the result of GetActiveScreen directly.
// The canvas group, raycaster and script are each optional. There is no test for a screen already
// in the wanted state: a repeated call runs OnEnter or OnExit again.
void SetScreenEnabled(ScreenController* screen, bool enabled) {
    if (screen == nullptr) {
        return;
    }
    if (engine::CanvasGroup* group = screen->ScreenCanvasGroup()) {
        group->SetInteractable(enabled);
        group->SetBlocksRaycasts(enabled);
    }
    screen->SetEnabled(enabled);
    if (auto* raycaster = screen->GetComponent<engine::GraphicRaycaster>()) {
        raycaster->SetEnabled(enabled);
    }
    // The script is told last, so OnEnter runs with input already on and OnExit with it already
    // off.
    if (auto* script = screen->GetComponent<ScreenScriptBase>()) {
        if (enabled) {
            engine::Log::Trace("screen entered " + screen->gameObject().name);
            script->OnEnter();
        } else {
            script->OnExit();
        }
    }
}

float WorldX(const engine::Component& component) {
    return engine::GetTransform(component.gameObject()).position().x;
}

}  // namespace

void DisableScreen(ScreenController* screen) {
    SetScreenEnabled(screen, false);
}

void EnableScreen(ScreenController* screen) {
    SetScreenEnabled(screen, true);
}

// --- Wake-up and start -----------------------------------------------------------------------

float CameraController::OrthographicSizeFor(float safeWidth, float safeHeight) {
    // A height of zero would divide by zero; the ratio of 1 used instead leads to the wide-screen
    // size of 900.
    float ratio = safeHeight > 0 ? safeWidth / safeHeight : 1.0f;
    if (ratio < 0.6f) {
        // A safe area of 1080 x 2340 has a ratio of about 0.46 and gives 1170. At 1080 x 1920 the
        // half height is exactly 960, and at 1440 x 3200 the half height of 1600 is cut to 1200.
        return engine::Mathf::Clamp(std::max(safeHeight * 0.5f, 960.0f), 960.0f, 1200.0f);
    }
    return 900.0f;
}

void CameraController::Awake() {
    m_cam = GetComponent<engine::Camera>();
    // Kept because Move builds its destination from the target's x and y and this z, so the camera
    // never takes on the depth of a screen.
    zPosition = engine::GetTransform(gameObject()).position().z;
    int floor = currentCameraFloor;
    // A floor without an entry in startingScreenIndex starts at its first screen.
    int startIndex = floor >= 0 && floor < static_cast<int>(startingScreenIndex.size())
                         ? startingScreenIndex[floor]
                         : 0;
    m_currentScreenIndex = {static_cast<float>(startingScreenType), static_cast<float>(startIndex)};

    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    engine::Rect safe = engine::Screen::safeArea();
    engine::Log::Info("Initial screen index: " + VectorText(m_currentScreenIndex));
    engine::Log::Info("Screen height x width: " + std::to_string(engine::Screen::height()) + ", " +
                      std::to_string(engine::Screen::width()));
    engine::Log::Info("Aspect ratio: " + AuxiliaryMethods::FloatToString(width / height));
    engine::Log::Info("Safe height x width: " + AuxiliaryMethods::FloatToString(safe.height) +
                      ", " + AuxiliaryMethods::FloatToString(safe.width));
    engine::Log::Info("Safe aspect ratio: " +
                      AuxiliaryMethods::FloatToString(safe.width / safe.height));

    float size = OrthographicSizeFor(safe.width, safe.height);
    if (m_cam) {
        m_cam->orthographicSize = size;
    }
    // A fixed size, independent of the device; it has to be set before the Setup calls below,
    // which give it to the screens' rects.
    screenSize = {1080.0f, 1920.0f};
    engine::Log::Info("Screen size: " + VectorText(screenSize));
    if (ortoSizeBgAdjust) {
        ortoSizeBgAdjust->Setup(size);
    }

    // The combined list must exist before the loop, because a screen's place in it is the index
    // passed to Setup.
    RebuildScreensCombined();
    int sliderCount = SliderScreenCount();
    for (std::size_t i = 0; i < screensCombined.size(); ++i) {
        if (ScreenController* screen = screensCombined[i].Get()) {
            screen->Setup(screenSize, static_cast<int>(i), sliderCount);
        }
    }
    isCameraControllerReady = true;
}

void CameraController::Start() {
    // NOTE: slider screens must not move after this; the drags and snaps measure against it.
    m_sliderScreensBounds.clear();
    for (const ListsOfScreens& floor : sliderScreens) {
        // One list is added per floor, in the order of sliderScreens, so currentCameraFloor can
        // index both.
        std::vector<SliderScreenBounds>& bounds = m_sliderScreensBounds.emplace_back();
        for (const auto& screen : floor.screenList) {
            // An empty slot gets an entry too. Skipping it would shift the later ones, and an
            // index into the bounds would no longer match the same index in screenList.
            SliderScreenBounds entry;
            entry.screen = screen.Get();
            if (screen) {
                engine::RectTransform& rect = engine::GetRectTransform(screen->gameObject());
                entry.screenCenter = rect.position();
                // A screen 1080 wide with its centre at x = 1080 gets the bounds 540 and 1620.
                float halfWidth = rect.rect().width * 0.5f;
                entry.horizontalBounds = {entry.screenCenter.x - halfWidth,
                                          entry.screenCenter.x + halfWidth};
            }
            bounds.push_back(entry);
        }
    }
    // Everything goes off first and the active screen comes on afterwards, so at start-up even the
    // first screen's script gets an OnExit before its OnEnter.
    for (const auto& screen : screensCombined) {
        DisableScreen(screen.Get());
    }
    if (ScreenController* active = GetActiveScreen()) {
        EnableScreen(active);
        OnScreenChange.Raise(active);
    }
}

void CameraController::Update() {
    if (disableSliding) {
        return;
    }
    if (m_isDragging) {
        // A popup that shows up under the finger ends the drag: the camera goes back to the
        // screen the drag began on rather than following a finger the player cannot see.
        PopupManager* popups = PopupManager::Instance();
        if (popups != nullptr && popups->IsPopupActive()) {
            m_isDragging = false;
            // The check is skipped because the popup that ended the drag is still active and would
            // otherwise refuse this move, leaving the camera between two screens.
            Move(m_screenStartingDrag.Get(), {}, slideSpeed, PopupCheck::Skip);
            return;
        }
        engine::Vector3 pointer = engine::Input::mousePosition();
        // Last minus current makes the camera move against the finger, so the screens seem to
        // follow it. A finger going from x = 500 to 480 gives 20; with a dragSpeed of 300 and a
        // frame of 0.016 s the camera moves 96 units to the right.
        engine::Vector3 delta = m_dragLastPosition - pointer;
        DragCamera({delta.x * dragSpeed * static_cast<float>(engine::Time::deltaTime()), 0, 0});
        m_dragLastPosition = pointer;
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (ScreenController* active = GetActiveScreen()) {
            active->OnBackButton();
        }
    }
}

// --- Index -----------------------------------------------------------------------------------

ScreenListType CameraController::CurrentScreenType() const {
    return static_cast<ScreenListType>(static_cast<int>(m_currentScreenIndex.x));
}

void CameraController::SetCurrentScreenType(ScreenListType type) {
    m_currentScreenIndex.x = static_cast<float>(type);
}

int CameraController::CurrentScreenIndex() const {
    return static_cast<int>(m_currentScreenIndex.y);
}

void CameraController::SetCurrentScreenIndex(int index) {
    m_currentScreenIndex.y = static_cast<float>(index);
}

// Returns null when the floor is out of range, which can happen because ChangeCameraFloorTo stores
// its argument unchecked. Callers must test for it. The pointer leads into sliderScreens itself
// and lasts only while that vector is left unchanged.
const std::vector<engine::Ref<VerticalSliderScreenController>>* CameraController::CurrentFloor()
    const {
    if (currentCameraFloor < 0 || currentCameraFloor >= static_cast<int>(sliderScreens.size())) {
        return nullptr;
    }
    return &sliderScreens[currentCameraFloor].screenList;
}

// Returns null for a negative type or index, an index past the end of its list, a floor out of
// range or an empty slot. Slider indexes count within the current floor, so the same index names
// another screen once the floor changes.
ScreenController* CameraController::GetActiveScreen() const {
    int type = static_cast<int>(m_currentScreenIndex.x);
    int index = static_cast<int>(m_currentScreenIndex.y);
    if (type < 0 || index < 0) {
        return nullptr;
    }
    if (type == static_cast<int>(ScreenListType::IsolatedScreens)) {
        return index < static_cast<int>(isolatedScreens.size()) ? isolatedScreens[index].Get()
                                                                : nullptr;
    }
    if (type == static_cast<int>(ScreenListType::SliderScreens)) {
        const auto* floor = CurrentFloor();
        return floor != nullptr && index < static_cast<int>(floor->size()) ? (*floor)[index].Get()
                                                                           : nullptr;
    }
    return nullptr;
}

// Compares object names, not pointers, so names have to be unique among the current floor and the
// isolated screens; the first match wins, with the floor searched first. The third screen of the
// floor gives (0, 2) and the first isolated one (1, 0). A slider screen on another floor is not
// found, which is why Move sets the floor beforehand. Null or no match gives (-1, -1), for which
// GetActiveScreen returns null.
engine::Vector2 CameraController::FindScreenIndexVector(const ScreenController* screen) const {
    if (screen != nullptr) {
        const std::string& name = screen->gameObject().name;
        if (const auto* floor = CurrentFloor()) {
            for (std::size_t i = 0; i < floor->size(); ++i) {
                if ((*floor)[i] && (*floor)[i]->gameObject().name == name) {
                    return {0.0f, static_cast<float>(i)};
                }
            }
        }
        for (std::size_t i = 0; i < isolatedScreens.size(); ++i) {
            if (isolatedScreens[i] && isolatedScreens[i]->gameObject().name == name) {
                return {1.0f, static_cast<float>(i)};
            }
        }
    }
    return {-1.0f, -1.0f};
}

// Empty slots keep their place. With the isolated screens last, adding or removing one never
// shifts a slider screen's position.
void CameraController::RebuildScreensCombined() {
    screensCombined.clear();
    for (const ListsOfScreens& floor : sliderScreens) {
        for (const auto& screen : floor.screenList) {
            screensCombined.emplace_back(screen.Get());
        }
    }
    for (const auto& screen : isolatedScreens) {
        screensCombined.emplace_back(screen.Get());
    }
}

// Counts empty slots as well, so the result is also the position of the first isolated screen in
// screensCombined.
int CameraController::SliderScreenCount() const {
    int count = 0;
    for (const ListsOfScreens& floor : sliderScreens) {
        count += static_cast<int>(floor.screenList.size());
    }
    return count;
}

// --- Moves -----------------------------------------------------------------------------------

void CameraController::SlideToScreen(ScreenController* target) {
    SlideToScreen(target, {}, slideSpeed, false);
}

void CameraController::SlideToScreen(ScreenController* target, std::any additionalData,
                                     float slideSpd, bool /*hidePopupImmediately*/) {
    Move(target, std::move(additionalData), slideSpd, PopupCheck::Apply);
}

// Starts the move and returns; the switch of screens waits for the tween's start callback. A null
// target is ignored before anything changes, so a drag or an earlier move carries on.
void CameraController::Move(ScreenController* target, std::any additionalData, float slideSpd,
                            PopupCheck check) {
    if (target == nullptr) {
        return;
    }
    // Jumps get past a popup because their duration is not above 0: a slide of 0.525 s is refused,
    // one of 0 goes through.
    if (check == PopupCheck::Apply && slideSpd > 0 && DisableSlidingWhenPopupIsActive) {
        PopupManager* popups = PopupManager::Instance();
        if (popups != nullptr && popups->IsPopupActive()) {
            return;
        }
    }
    // Must be read before the loop changes the floor. With index 1 on floor 0 and a target on
    // floor 1, a later lookup would return floor 1's second screen, and the wrong screen would be
    // disabled.
    engine::Ref<ScreenController> leave = GetActiveScreen();
    // An isolated target matches nothing here and leaves the floor as it was.
    for (std::size_t floor = 0; floor < sliderScreens.size(); ++floor) {
        for (const auto& screen : sliderScreens[floor].screenList) {
            if (screen.Get() == target) {
                currentCameraFloor = static_cast<int>(floor);
                break;
            }
        }
    }
    // Only logged: the move goes ahead, since DisableScreen accepts null.
    if (!leave) {
        engine::Log::Error("NULL ACTIVE SCRN");
    }
    engine::Vector3 targetPosition = engine::GetTransform(target->gameObject()).position();
    engine::Vector3 destination(targetPosition.x, targetPosition.y, zPosition);
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_windowSlideSides();
    }
    // A move made during a drag ends it: the screen it began on may be left now and would never
    // see the release, and a drag left on holds the back key and follows a hovering pointer.
    m_isDragging = false;
    // The camera answers to the last move alone: an older slide still under way would carry it
    // back to its own target while the new screen has the input.
    m_cameraTween.Kill(engine::TweenEnd::Stop);
    // The callback runs after this call has returned, when any of these objects may be gone; a Ref
    // can be tested then, a raw pointer could not.
    engine::Ref<CameraController> self = this;
    engine::Ref<ScreenController> enter = target;
    // Until the callback clears it, this makes StartDrag refuse new drags and the one-argument
    // TeleportToScreen ignore a repeated request for the same target.
    m_pendingTarget = target;
    m_cameraTween = engine::Tween::Move(gameObject(), destination, slideSpd);
    m_cameraTween.OnStart([self, leave, enter, data = std::move(additionalData)] {
        if (!self) {
            return;
        }
        // Clears the mark only if it is still this move's own; one set by a later move has to
        // stay.
        if (self->m_pendingTarget == enter) {
            self->m_pendingTarget = nullptr;
        }
        // Off before on: when a drag snaps back to the screen it began on, both are the same
        // screen, and the reverse order would leave it disabled.
        DisableScreen(leave.Get());
        self->OnSlidingComplete(enter.Get(), data);
    });
}

// Runs as the tween starts, so during an animated move the new screen already takes input while
// the camera is still travelling.
void CameraController::OnSlidingComplete(ScreenController* screenToEnable,
                                         const std::any& additionalData) {
    EnableScreen(screenToEnable);
    // An empty std::any means there is nothing to hand over, and PassAdditionalData is then not
    // called at all. A script that needs the data cannot count on it in OnEnter, which has already
    // run.
    if (additionalData.has_value() && screenToEnable != nullptr) {
        if (auto* script = screenToEnable->GetComponent<ScreenScriptBase>()) {
            script->PassAdditionalData(additionalData);
        }
    }
    // Set before the event is raised, so handlers that call GetActiveScreen get the new screen.
    m_currentScreenIndex = FindScreenIndexVector(screenToEnable);
    isSliding = false;
    OnScreenChange.Raise(GetActiveScreen());
}

void CameraController::TeleportToScreen(ScreenController* target) {
    // A move that is under way counts as done: two calls before its frame (the home screen's
    // entry and its daily-bonus handler) would enter the screen twice.
    if (target == GetActiveScreen() || (m_pendingTarget && target == m_pendingTarget.Get())) {
        return;
    }
    // A duration of zero also takes the move past the popup check.
    SlideToScreen(target, {}, 0.0f, false);
}

void CameraController::TeleportToScreen(ScreenController* target, std::any additionalData,
                                        bool /*hidePopupImmediately*/) {
    SlideToScreen(target, std::move(additionalData), 0.0f, false);
}

// Brings the target to where the active screen stands, so a camera centred there has no distance
// to cover. With the active screen at x = 0 and the target at 5000, the target ends at 0 and the
// active one at 5000.
void CameraController::SwitchAndTeleportToScreen(ScreenController* target) {
    ScreenController* active = GetActiveScreen();
    if (active == nullptr || active == target || target == nullptr) {
        return;
    }
    engine::Transform& activePlace = engine::GetTransform(active->gameObject());
    engine::Transform& targetPlace = engine::GetTransform(target->gameObject());
    // Copied first, because the next line overwrites it.
    engine::Vector3 activePosition = activePlace.position();
    activePlace.SetPosition(targetPlace.position());
    targetPlace.SetPosition(activePosition);
    // Comes after the swap because Move reads the target's position at the time of the call.
    TeleportToScreen(target);
}

// The list type is left alone, and a floor without a starting index keeps the current index.
void CameraController::ChangeCameraFloorTo(int setFloorTo) {
    currentCameraFloor = setFloorTo;
    if (setFloorTo >= 0 && setFloorTo < static_cast<int>(startingScreenIndex.size())) {
        SetCurrentScreenIndex(startingScreenIndex[setFloorTo]);
    }
}

// Sets the screen up here because the loop in Awake covers only the screens listed at that time.
// screenSize must already have its value.
void CameraController::AddIsolatedScreen(IsolatedScreenController* item) {
    if (item == nullptr) {
        return;
    }
    isolatedScreens.emplace_back(item);
    RebuildScreensCombined();
    // The item was added just above, so the search succeeds. With five slider screens and two
    // earlier isolated ones its index is 7.
    auto at = std::find(screensCombined.begin(), screensCombined.end(),
                        static_cast<ScreenController*>(item));
    item->Setup(screenSize, static_cast<int>(at - screensCombined.begin()), SliderScreenCount());
}

// An item that is not in the list leaves both lists with the same contents; otherwise the isolated
// screens after it move down one place.
void CameraController::RemoveIsolatedScreen(IsolatedScreenController* item) {
    auto at = std::find(isolatedScreens.begin(), isolatedScreens.end(), item);
    if (at != isolatedScreens.end()) {
        isolatedScreens.erase(at);
    }
    RebuildScreensCombined();
}

// --- Drags and the snap ----------------------------------------------------------------------

void CameraController::StartDrag(ScreenController* initiatingScreen) {
    // No drag begins while a move is yet to take effect: the screen that asks is about to be left.
    if (m_isDragging || m_pendingTarget) {
        return;
    }
    // Without a fresh starting point the first Update would measure from the end of the previous
    // drag and make the camera leap.
    m_dragLastPosition = engine::Input::mousePosition();
    m_isDragging = true;
    m_screenStartingDrag = initiatingScreen;
}

// A release counts only while a drag is on. If a popup or another move has ended it, the release
// is ignored and cannot start a second move.
void CameraController::StopDrag(ScreenController* initiatingScreen, bool slideToNearest) {
    if (!m_isDragging) {
        return;
    }
    m_isDragging = false;
    if (slideToNearest) {
        SlideToNearestSlidingScreen();
        DisableScreen(initiatingScreen);
    } else {
        SlideToScreen(initiatingScreen, {}, slideSpeed, false);
    }
}

void CameraController::SetCameraX(float x) {
    engine::Transform& place = engine::GetTransform(gameObject());
    engine::Vector3 position = place.position();
    position.x = x;
    place.SetPosition(position);
}

// moveVector is the camera's own movement, so a negative x means towards the screens on the left.
// Isolated screens cannot be dragged.
void CameraController::DragCamera(engine::Vector3 moveVector) {
    if (CurrentScreenType() != ScreenListType::SliderScreens) {
        return;
    }
    float cameraX = engine::GetTransform(gameObject()).position().x;
    // The scene-wide limits apply first; the centres of the floor's end screens can narrow them
    // further below.
    float newX =
        engine::Mathf::Clamp(cameraX + moveVector.x, minimumCameraBoundary, maximumCameraBoundary);
    const std::vector<SliderScreenBounds>* bounds =
        currentCameraFloor >= 0 &&
                currentCameraFloor < static_cast<int>(m_sliderScreensBounds.size())
            ? &m_sliderScreensBounds[currentCameraFloor]
            : nullptr;
    if (bounds != nullptr && !bounds->empty()) {
        int index = CurrentScreenIndex();
        int last = static_cast<int>(bounds->size()) - 1;
        // On the first screen the camera stops at that screen's centre: with the centre at 0, a
        // newX of -40 becomes 0. The index does not change during a drag, so the test concerns the
        // screen the drag began on.
        if (moveVector.x < 0 && index <= 0) {
            newX = std::max(newX, bounds->front().screenCenter.x);
        }
        // The same stop at the right end, for the last screen of the floor.
        if (moveVector.x > 0 && index >= last) {
            newX = std::min(newX, bounds->back().screenCenter.x);
        }
    }
    SetCameraX(newX);
}

// Picks the target by how far the camera has been dragged from the centre of the screen the drag
// began on, then slides there.
void CameraController::SlideToNearestSlidingScreen() {
    if (CurrentScreenType() != ScreenListType::SliderScreens || isSliding) {
        return;
    }
    // Position within its floor of the screen the drag began on; it stays 0 if that screen is not
    // found.
    int s = 0;
    for (const auto& floor : m_sliderScreensBounds) {
        bool found = false;
        for (std::size_t i = 0; i < floor.size(); ++i) {
            if (floor[i].screen && floor[i].screen == m_screenStartingDrag) {
                s = static_cast<int>(i);
                found = true;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    const auto* floor = CurrentFloor();
    // A negative floor is already ruled out, since CurrentFloor returns null for it; only the
    // upper end needs testing before the bounds are indexed.
    if (floor == nullptr || floor->empty() ||
        currentCameraFloor >= static_cast<int>(m_sliderScreensBounds.size())) {
        return;
    }
    const std::vector<SliderScreenBounds>& bounds = m_sliderScreensBounds[currentCameraFloor];
    int count = static_cast<int>(floor->size());
    float cameraX = engine::GetTransform(gameObject()).position().x;
    ScreenController* target = nullptr;
    if (CurrentScreenIndex() >= 0) {
        if (s >= static_cast<int>(bounds.size())) {
            return;
        }
        float centre = bounds[s].screenCenter.x;
        // The band that counts as not having left reaches a tenth of the half width to each side.
        // For a centre of 1080 with bounds 540 and 1620 it runs from 1026 to 1134: a camera at
        // 1100 goes back, one at 1140 goes on to the next screen.
        float bandLeft = centre + (bounds[s].horizontalBounds.x - centre) / 10.0f;
        float bandRight = centre + (bounds[s].horizontalBounds.y - centre) / 10.0f;
        if (cameraX >= bandLeft && cameraX <= bandRight) {
            target = m_screenStartingDrag.Get();
        } else if (cameraX < bandLeft) {
            // The clamp keeps the ends in place: from the first screen, -1 becomes 0 and the
            // camera returns to it.
            target = (*floor)[engine::Mathf::Clamp(s - 1, 0, count - 1)].Get();
        } else {
            target = (*floor)[engine::Mathf::Clamp(s + 1, 0, count - 1)].Get();
        }
    } else {
        // Without a current screen the nearest centre wins; the neighbours of the screen the drag
        // began on are favoured, their distances counting half.
        float best = 0.0f;
        for (int i = 0; i < count && i < static_cast<int>(bounds.size()); ++i) {
            float distance = std::fabs(bounds[i].screenCenter.x - cameraX);
            // With centres at 0, 1080 and 2160, the camera at 1500 and s = 1, the distances are
            // 1500, 420 and 660 halved to 330, so the third screen wins although the second is
            // nearer.
            if (i > 0 && (i == s - 1 || i == s + 1)) {
                distance *= 0.5f;
            }
            // The first screen sets the starting value, so best is never compared while it still
            // holds its initial 0.
            if (i == 0 || distance < best) {
                best = distance;
                target = (*floor)[i].Get();
            }
        }
    }
    // The target is null when the chosen slot is empty; Move then does nothing.
    SlideToScreen(target, {}, slideSpeed, false);
}

// --- Neighbour slides ------------------------------------------------------------------------

void CameraController::SlideCameraLeft() {
    const auto* floor = CurrentFloor();
    int index = CurrentScreenIndex();
    if (isSliding || CurrentScreenType() != ScreenListType::SliderScreens || index <= 0 ||
        floor == nullptr || index >= static_cast<int>(floor->size()) + 1 || !(*floor)[index - 1]) {
        return;
    }
    // Measured from the camera and not from the current screen, so a camera standing off centre
    // still arrives exactly at the neighbour. The sign is dropped because SlideByNeighbour adds
    // the direction.
    float distance =
        std::fabs(WorldX(*(*floor)[index - 1]) - engine::GetTransform(gameObject()).position().x);
    ScreenController* current = GetActiveScreen();
    engine::Log::Info("Slide camera left from " +
                      (current != nullptr ? current->gameObject().name : std::string("none")) +
                      ", distance " + AuxiliaryMethods::FloatToString(distance));
    SlideCameraLeft(distance);
}

void CameraController::SlideCameraRight() {
    const auto* floor = CurrentFloor();
    int index = CurrentScreenIndex();
    // The size is cast to int before 1 is taken off, so an empty floor gives -1 and the test
    // returns; an unsigned size would wrap round to a huge number.
    if (isSliding || CurrentScreenType() != ScreenListType::SliderScreens || floor == nullptr ||
        index < 0 || index >= static_cast<int>(floor->size()) - 1 || !(*floor)[index + 1]) {
        return;
    }
    float distance =
        std::fabs(WorldX(*(*floor)[index + 1]) - engine::GetTransform(gameObject()).position().x);
    ScreenController* current = GetActiveScreen();
    engine::Log::Info("Slide camera right from " +
                      (current != nullptr ? current->gameObject().name : std::string("none")) +
                      ", distance " + AuxiliaryMethods::FloatToString(distance));
    SlideCameraRight(distance);
}

void CameraController::SlideCameraLeft(float distance) {
    SlideByNeighbour(-1, distance);
}

void CameraController::SlideCameraRight(float distance) {
    SlideByNeighbour(1, distance);
}

// step is -1 for left and 1 for right, and distance must be positive. The index moves by one
// screen whatever the distance is, so the caller has to pass the real gap to the neighbour.
void CameraController::SlideByNeighbour(int step, float distance) {
    const auto* floor = CurrentFloor();
    int index = CurrentScreenIndex();
    if (CurrentScreenType() == ScreenListType::IsolatedScreens || distance <= 0 || isSliding ||
        floor == nullptr) {
        return;
    }
    if ((step < 0 && index <= 0) || (step > 0 && index >= static_cast<int>(floor->size()) - 1)) {
        return;
    }
    // Taken before the index changes; after the next line the same call returns the target.
    engine::Ref<ScreenController> origin = GetActiveScreen();
    SetCurrentScreenIndex(index + step);
    engine::Ref<ScreenController> target = GetActiveScreen();
    // Blocks further neighbour slides and snaps until OnSlidingComplete clears it when the tween
    // starts.
    isSliding = true;
    engine::Ref<CameraController> self = this;
    // A relative move: a step of -1 with a distance of 1080 shifts the camera by -1080 and leaves
    // y and z alone.
    engine::Tween::MoveBy(gameObject(), {static_cast<float>(step) * distance, 0, 0}, slideSpeed)
        .OnStart([self, origin, target] {
            if (!self) {
                return;
            }
            DisableScreen(origin.Get());
            self->OnSlidingComplete(target.Get(), {});
        });
}

// --- Picture fitting -------------------------------------------------------------------------

void CameraController::MatchImageWithScreen(engine::Image* img) {
    if (img == nullptr) {
        return;
    }
    engine::RectTransform* rect = engine::FindRectTransform(img->gameObject());
    if (rect == nullptr) {
        return;
    }
    // Anchors and pivot are set before the sprite is checked, so an image without a picture is
    // still placed at the top centre.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    const engine::SpritePtr& sprite = img->sprite();
    engine::Camera* camera = engine::Camera::main();
    // A sprite height of zero would make the division below fail.
    if (!sprite || sprite->rect.height <= 0 || camera == nullptr) {
        return;
    }
    float d = sprite->rect.width / sprite->rect.height;
    // orthographicSize is half the height of the view, so a size of 960 means a view 1920 high; at
    // an aspect of 0.5625 it is 1080 wide.
    float h = std::floor(2.0f * camera->orthographicSize);
    float w = std::floor(h * camera->aspect());
    float screenRatio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Only one side grows, so the view is covered and the picture keeps its proportions. For a
    // 1080 x 1920 view, a 500 x 1000 picture (0.5) becomes 1080 x 2160 and a square one 1920 x
    // 1920. Equal ratios change nothing.
    if (d < screenRatio) {
        h = std::floor(w / d);
    } else if (d > screenRatio) {
        w = std::floor(d * h);
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

}  // namespace skyvane
