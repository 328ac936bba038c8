/*
 * Routes each pointer callback to the listeners of the matching entries. Every handler method
 * passes its own event type to Run, which picks the entries from m_triggers and invokes them.
 * HandlesEvent reads the same list, so ExecuteEvents finds this trigger or passes over it
 * according to the entries present at that moment.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// The entry lives on the heap, so the returned reference stays valid while later entries make the
// vector grow; ClearEntries ends its life.
EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType eventID) {
    auto entry = std::make_unique<Entry>();
    entry->eventID = eventID;
    m_triggers.push_back(std::move(entry));
    return *m_triggers.back();
}

bool EventTrigger::HandlesEvent(EventTriggerType eventID) const {
    for (const auto& entry : m_triggers) {
        if (entry->eventID == eventID) {
            return true;
        }
    }
    return false;
}

void EventTrigger::Run(EventTriggerType eventID, PointerEventData& eventData) {
    // A listener may add entries; only those there when the event came are called.
    std::vector<Entry*> entries;
    for (const auto& entry : m_triggers) {
        if (entry->eventID == eventID) {
            // Plain pointers are enough here: adding an entry may move the vector's storage, but
            // not the entries themselves.
            entries.push_back(entry.get());
        }
    }
    for (Entry* entry : entries) {
        entry->callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Run(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Run(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Run(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Run(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Run(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Run(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Run(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Run(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Run(EventTriggerType::EndDrag, eventData);
}
void EventTrigger::OnScroll(PointerEventData& eventData) {
    Run(EventTriggerType::Scroll, eventData);
}

}  // namespace engine
