#pragma once
// A toggle is a switch the player taps on and off; its graphic (a check mark) shows while it is
// on. In a ToggleGroup it is one of a set of exclusive choices.
//
// Switching a toggle raises onValueChanged with the new value when the value really changes.
// In a group, switching one on first switches the others off (each raising its own event, so
// the one switched off is heard first); switching the only one off is refused unless the group
// allows it. SetIsOnWithoutNotify changes the value, and the group's others, silently.
#include "engine/core/Object.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ControlEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // The check mark: drawn only while the toggle is on.
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    ToggleGroup* group() const { return m_group.Get(); }
    // Joins the group (null: leaves it). Joining while on switches the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    // Registers with or leaves the group without changing which group is set.
    void JoinGroup(ToggleGroup* group);

    bool m_isOn = false;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    Ref<ToggleGroup> m_registeredWith;
};

}  // namespace engine
