#pragma once
// The pointer events a component can receive. A component takes part by deriving from the
// handler interfaces of the events it wants, next to Component:
//
//   class Knob : public Component, public IPointerDownHandler, public IDragHandler { ... };
//
// An event goes to the nearest object, from the widget under the pointer upwards through its
// parents, that has an active and enabled component handling it, and to every such component of
// that object in component order. Enter and exit are the exception: they go to each object of
// the chain that the pointer entered or left.
//
// Having any handler attaches the event system to the running engine.

namespace engine {

class PointerEventData;

// The pointer events, one per handler interface.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
    // Whether this handler takes the event now; a component that implements an interface but
    // has nothing to do for it (an event trigger without an entry for it) says no, so the event
    // goes on to the next object up.
    virtual bool HandlesEvent(EventTriggerType) const { return true; }

protected:
    IEventSystemHandler();
    IEventSystemHandler(const IEventSystemHandler&) = delete;
    IEventSystemHandler& operator=(const IEventSystemHandler&) = delete;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::PointerEnter;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::PointerExit;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::PointerDown;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::PointerUp;
    // Goes to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::PointerClick;
    // A release over the object that took the press, without a drag that another object took.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::InitializePotentialDrag;
    // At the press, to the object that would take a drag; it may turn useDragThreshold off.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::BeginDrag;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::Drag;
    // Every frame in which the pointer moves during a drag (the frame of its begin included).
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::EndDrag;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler : public virtual IEventSystemHandler {
public:
    static constexpr EventTriggerType kEvent = EventTriggerType::Scroll;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
