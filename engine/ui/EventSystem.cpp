#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr int kDefaultDragThreshold = 10;

struct PointerState {
    PointerEventData data;
    bool pressed = false;  // between a press and its release
    Ref<GameObject> press;
    Ref<GameObject> rawPress;
    Ref<GameObject> drag;
    // The objects the pointer is over, from the widget hit up to its root.
    std::vector<Ref<GameObject>> hovered;
};

struct EventSystemState {
    int dragThreshold = kDefaultDragThreshold;
    PointerState pointer;
};

EventSystemState g_state;

// Lives in the engine's hook list; see Input for the same scheme.
struct AttachToken {};
std::weak_ptr<AttachToken> g_attached;
Engine* g_attachedEngine = nullptr;

void EnsureAttached() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr || (!g_attached.expired() && g_attachedEngine == engine)) {
        return;
    }
    g_state = EventSystemState{};
    // The pointer must be latched before the events read it.
    Input::Attach();
    auto token = std::make_shared<AttachToken>();
    g_attached = token;
    g_attachedEngine = engine;
    engine->AddFrameHook(FramePhase::Input, [token] { EventSystem::ProcessFrame(); });
}

std::vector<GameObject*> ChainOf(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at != nullptr; at = at->parent()) {
        chain.push_back(at);
    }
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// Moves the hover from the objects entered so far to the chain of `hit`: exit to every object
// left (innermost first), enter to every object newly under the pointer (outermost first), so
// a parent is entered before its child and left after it.
void UpdateHover(PointerState& pointer, GameObject* hit) {
    std::vector<GameObject*> newChain = ChainOf(hit);
    std::vector<Ref<GameObject>> previous = std::move(pointer.hovered);
    pointer.hovered.clear();
    PointerEventData& data = pointer.data;
    for (const Ref<GameObject>& old : previous) {
        GameObject* object = old.Get();
        if (object != nullptr && !Contains(newChain, object)) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
    }
    std::vector<GameObject*> oldChain;
    for (const Ref<GameObject>& old : previous) {
        if (GameObject* object = old.Get()) {
            oldChain.push_back(object);
        }
    }
    data.pointerEnter = hit;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!Contains(oldChain, *it)) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                *it, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        }
    }
    for (GameObject* object : newChain) {
        pointer.hovered.emplace_back(object);
    }
}

void Press(PointerState& pointer, const RaycastResult& hit) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.pointerPressRaycast = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.passDragToParent = false;
    data.pointerDrag = nullptr;
    pointer.pressed = true;

    UpdateHover(pointer, hit.gameObject);

    GameObject* pressTarget = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit.gameObject, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (pressTarget == nullptr) {
        pressTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
    }
    pointer.press = pressTarget;
    pointer.rawPress = hit.gameObject;
    data.pointerPress = pressTarget;
    data.rawPointerPress = hit.gameObject;

    GameObject* dragTarget = ExecuteEvents::GetEventHandler<IDragHandler>(hit.gameObject);
    pointer.drag = dragTarget;
    data.pointerDrag = dragTarget;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        dragTarget,
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

// Begins the drag on the drag object, handing it upwards while the objects pass it on.
void BeginDrag(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* target = pointer.drag.Get();
    while (target != nullptr) {
        data.pointerDrag = target;
        data.passDragToParent = false;
        ExecuteEvents::Execute<IBeginDragHandler>(
            target, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        if (!data.passDragToParent) {
            break;
        }
        target = ExecuteEvents::GetEventHandler<IDragHandler>(target->parent());
    }
    data.passDragToParent = false;
    pointer.drag = target;
    data.pointerDrag = target;
    data.dragging = target != nullptr;
}

void Drag(PointerState& pointer, int threshold) {
    PointerEventData& data = pointer.data;
    if (!pointer.drag) {
        return;
    }
    bool moving = data.delta.sqrMagnitude() > 0.0f;
    if (!data.dragging) {
        float limit = static_cast<float>(threshold);
        bool farEnough = !data.useDragThreshold ||
                         (data.position - data.pressPosition).sqrMagnitude() >= limit * limit;
        if (!moving || !farEnough) {
            return;
        }
        BeginDrag(pointer);
        if (!data.dragging) {
            return;
        }
    }
    if (!moving) {
        return;
    }
    GameObject* press = pointer.press.Get();
    if (press != nullptr && press != pointer.drag.Get()) {
        // Another object took the gesture: the pressed one lets go without a click.
        data.pointerPress = press;
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        pointer.press.Reset();
        pointer.rawPress.Reset();
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    data.pointerDrag = pointer.drag.Get();
    ExecuteEvents::Execute<IDragHandler>(pointer.drag.Get(),
                                         [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void Release(PointerState& pointer, const RaycastResult& hit) {
    PointerEventData& data = pointer.data;
    GameObject* press = pointer.press.Get();
    data.pointerPress = press;
    data.rawPointerPress = pointer.rawPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(
        press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
    if (press != nullptr && press == clickTarget && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging) {
        data.pointerDrag = pointer.drag.Get();
        ExecuteEvents::Execute<IEndDragHandler>(
            pointer.drag.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    pointer.pressed = false;
    pointer.press.Reset();
    pointer.rawPress.Reset();
    pointer.drag.Reset();
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A finger that lifts is over nothing.
    UpdateHover(pointer, nullptr);
    data.pointerEnter = nullptr;
}

}  // namespace

IEventSystemHandler::IEventSystemHandler() {
    EnsureAttached();
}

int EventSystem::pixelDragThreshold() {
    EnsureAttached();
    return g_state.dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    EnsureAttached();
    g_state.dragThreshold = std::max(0, pixels);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    EnsureAttached();
    std::vector<Canvas*> canvases = Canvas::CanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Camera* camera = (*canvas)->eventCamera();
        std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->Raycast(screenPoint, camera)) {
                return {&(*graphic)->gameObject(), camera, screenPoint};
            }
        }
    }
    return {nullptr, nullptr, screenPoint};
}

bool EventSystem::IsPointerOverGameObject() {
    EnsureAttached();
    return g_state.pointer.pressed && g_state.pointer.data.pointerCurrentRaycast.isValid();
}

void EventSystem::Attach() {
    EnsureAttached();
}

void EventSystem::ProcessFrame() {
    EnsureAttached();
    PointerState& pointer = g_state.pointer;
    bool pressedNow = Input::GetMouseButtonDown(0);
    bool releasedNow = Input::GetMouseButtonUp(0);
    Vector2 scroll = Input::mouseScrollDelta();
    if (!pressedNow && !releasedNow && !pointer.pressed && scroll.sqrMagnitude() == 0.0f) {
        return;
    }
    PointerEventData& data = pointer.data;
    Vector3 position = Input::mousePosition();
    data.pointerId = 0;
    data.position = Vector2(position.x, position.y);
    data.delta = pressedNow ? Vector2::zero : Input::pointerDelta();
    data.scrollDelta = scroll;
    RaycastResult hit = Raycast(data.position);
    data.pointerCurrentRaycast = hit;

    if (pressedNow) {
        Press(pointer, hit);
    } else if (pointer.pressed) {
        UpdateHover(pointer, hit.gameObject);
    }
    if (pointer.pressed) {
        Drag(pointer, g_state.dragThreshold);
    }
    if (releasedNow && pointer.pressed) {
        Release(pointer, hit);
    }
    if (scroll.sqrMagnitude() > 0.0f) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            hit.gameObject, [&](IScrollHandler& handler) { handler.OnScroll(data); });
    }
}

}  // namespace engine
