#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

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

const Rect kNoRect;

// The hit test of one canvas. It walks the canvas's tree in the reverse of the drawing order
// (later children first, an object's children before the object) and carries down what the
// parents decide: their placement, whether their canvas groups let the pointer through, and
// whether their masks hold the point (a mask that does not cuts off its whole branch). This is
// Graphic::Raycast for every graphic at once, without walking up the parents for each one.
class CanvasHitTest {
public:
    CanvasHitTest(const Canvas& canvas, Vector2 screenPoint)
        : m_canvas(canvas),
          m_screenPoint(screenPoint),
          m_origin(screenPoint, 0.0f),
          m_direction(Vector3::forward) {
        m_camera = canvas.eventCamera();
        if (m_camera != nullptr) {
            m_origin = m_camera->ScreenToWorldPoint(m_origin);
            m_direction = m_camera->rotation() * Vector3::forward;
        }
    }

    Camera* camera() const { return m_camera; }

    GameObject* Run() {
        const GameObject& root = m_canvas.gameObject();
        Matrix4x4 parentWorld =
            root.parent() != nullptr ? LocalToWorldOf(*root.parent()) : Matrix4x4::identity;
        Rect parentRect;
        if (const RectTransform* rect = FindRectTransform(root)) {
            if (const RectTransform* up = rect->parentRect()) {
                parentRect = up->rect();
            }
        }
        return Visit(root, parentWorld, parentRect, GroupsAbove(root));
    }

private:
    // Whether the canvas groups above the canvas (not on it) let the pointer through.
    static bool GroupsAbove(const GameObject& root) {
        return root.parent() == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*root.parent());
    }

    // parentRect: the rectangle of the nearest placed ancestor, empty when that one is not a
    // widget, which is what a RectTransform measures its anchors against.
    GameObject* Visit(const GameObject& object, const Matrix4x4& parentWorld,
                      const Rect& parentRect, bool parentBlocks) {
        if (!object.activeSelf()) {
            return nullptr;
        }
        bool blocks = parentBlocks;
        bool ignoresParents = false;
        bool groupsBlock = true;
        bool clips = false;
        const Transform* own = nullptr;
        const RectTransform* rect = nullptr;
        for (const auto& component : object.components()) {
            const Component& raw = *component;
            const ComponentKind& kind = KindOf(raw);
            if (kind.transform) {
                own = static_cast<const Transform*>(&raw);
                rect = kind.rectTransform ? static_cast<const RectTransform*>(&raw) : nullptr;
            }
            if (!raw.enabled()) {
                continue;
            }
            if (kind.canvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(raw);
                groupsBlock = groupsBlock && group.blocksRaycasts();
                ignoresParents = ignoresParents || group.ignoreParentGroups();
            } else if (kind.mask) {
                clips = true;
            } else if (kind.canvas) {
                const auto& nested = static_cast<const Canvas&>(raw);
                if (&nested != &m_canvas && nested.overrideSorting()) {
                    return nullptr;  // hit as a canvas of its own
                }
            }
        }
        blocks = (ignoresParents || blocks) && groupsBlock;

        // The placement RectTransform derives, computed here from the parent's rectangle
        // carried down instead of one walk up the parents per widget.
        Matrix4x4 world = parentWorld;
        Rect ownRect;
        const Rect* childrenParentRect = &parentRect;
        if (rect != nullptr) {
            Vector2 size =
                Vector2::Scale(parentRect.size(), rect->anchorMax() - rect->anchorMin()) +
                rect->sizeDelta();
            ownRect = Rect(-Vector2::Scale(rect->pivot(), size), size);
            Vector2 anchor = rect->anchorMin() +
                             Vector2::Scale(rect->anchorMax() - rect->anchorMin(), rect->pivot());
            Vector2 reference = parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
            Vector3 localPosition(reference + rect->anchoredPosition(),
                                  rect->anchoredPosition3D().z);
            world = parentWorld *
                    Matrix4x4::TRS(localPosition, rect->localRotation(), rect->localScale());
            childrenParentRect = &ownRect;
        } else if (own != nullptr) {
            world = parentWorld * own->localToParentMatrix();
            childrenParentRect = &kNoRect;
        }
        bool haveLocal = false;
        bool onPlane = false;
        Vector2 local;
        auto localPoint = [&]() {
            if (!haveLocal) {
                haveLocal = true;
                onPlane = LocalPoint(world, local);
            }
            return onPlane;
        };

        bool childrenVisible =
            !clips || (rect != nullptr && localPoint() && ownRect.Contains(local));
        if (childrenVisible) {
            const auto& children = object.children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (GameObject* hit = Visit(**child, world, *childrenParentRect, blocks)) {
                    return hit;
                }
            }
        }
        if (!blocks) {
            return nullptr;
        }
        const auto& components = object.components();
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            if (!KindOf(**component).graphic) {
                continue;
            }
            const auto& graphic = static_cast<const Graphic&>(**component);
            if (!graphic.enabled() || !graphic.raycastTarget()) {
                continue;
            }
            if (rect == nullptr) {
                // Not placed as a widget: ask the graphic itself.
                if (graphic.Raycast(m_screenPoint, m_camera)) {
                    return const_cast<GameObject*>(&object);
                }
                continue;
            }
            if (localPoint() && ownRect.Contains(local)) {
                return const_cast<GameObject*>(&object);
            }
        }
        return nullptr;
    }

    // Where the screen point's ray meets the plane of an object placed by `world`.
    bool LocalPoint(const Matrix4x4& world, Vector2& local) const {
        Matrix4x4 inverse = world.inverse();
        Vector3 origin = inverse.MultiplyPoint3x4(m_origin);
        Vector3 direction = inverse.MultiplyVector(m_direction);
        if (std::fabs(direction.z) < 1e-6f) {
            return false;
        }
        float distance = -origin.z / direction.z;
        local = Vector2(origin.x + direction.x * distance, origin.y + direction.y * distance);
        return true;
    }

    const Canvas& m_canvas;
    Vector2 m_screenPoint;
    Camera* m_camera = nullptr;
    Vector3 m_origin;
    Vector3 m_direction;
};

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& found) {
    if (!object.activeSelf()) {
        return;
    }
    for (const auto& component : object.components()) {
        if (component->enabled() && KindOf(*component).canvas) {
            auto& canvas = static_cast<Canvas&>(*component);
            if (&canvas.sortingCanvas() == &canvas && GraphicRaycaster::AcceptsPointer(canvas)) {
                // Setting the mode again places an overlay canvas on the screen as it is now,
                // as the canvas's own list does before it is used.
                canvas.SetRenderMode(canvas.renderMode());
                found.push_back(&canvas);
            }
        }
    }
    for (const auto& child : object.children()) {
        CollectCanvases(*child, found);
    }
}

// The canvases hit as canvases of their own, topmost first: the reverse of
// Canvas::CanvasesInDrawOrder (overlay over world-space, higher sortingOrder over lower, later
// over earlier in load and hierarchy order), found without a dynamic_cast per component, less
// those whose raycasters are switched off.
std::vector<Canvas*> CanvasesTopFirst() {
    std::vector<Canvas*> canvases;
    Engine& engine = Engine::Current();
    for (const auto& root : engine.PersistentScene().roots) {
        CollectCanvases(*root, canvases);
    }
    for (const auto& scene : engine.Scenes()) {
        for (const auto& root : scene->roots) {
            CollectCanvases(*root, canvases);
        }
    }
    auto rank = [](Canvas* canvas) {
        bool overlay = canvas->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay;
        return std::pair{overlay ? 1 : 0, canvas->sortingOrder()};
    };
    std::stable_sort(canvases.begin(), canvases.end(),
                     [&](Canvas* a, Canvas* b) { return rank(a) < rank(b); });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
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
    for (Canvas* canvas : CanvasesTopFirst()) {
        CanvasHitTest test(*canvas, screenPoint);
        if (GameObject* hit = test.Run()) {
            return {hit, test.camera(), screenPoint};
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
