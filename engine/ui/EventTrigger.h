#pragma once
// An event trigger turns pointer events into listener calls that a scene sets up, for widgets
// whose reaction is plain wiring (a stepper button that starts repeating while held and stops
// on release). Each entry names an event and holds the listeners it calls with the event data.
//
// The trigger takes only the events it has entries for: one with just pointer-down and
// pointer-up entries leaves drags to the scroll view around it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        ControlEvent<PointerEventData&> callback;
    };

    // Adds an entry for the event; entries of one event are called in the order they were added.
    Entry& AddEntry(EventTriggerType eventID);
    const std::vector<std::unique_ptr<Entry>>& triggers() const { return m_triggers; }
    void ClearEntries() { m_triggers.clear(); }

    bool HandlesEvent(EventTriggerType eventID) const override;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    void Run(EventTriggerType eventID, PointerEventData& eventData);

    std::vector<std::unique_ptr<Entry>> m_triggers;
};

}  // namespace engine
