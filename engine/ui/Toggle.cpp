/*
 * Switches a toggle's value and keeps its graphic and its group in step with it. Clicks and both
 * setters end in Set, which consults the group before switching off and tells it after switching
 * on. m_group is the group chosen, m_registeredWith the one joined; they differ while the toggle
 * is disabled, because OnDisable leaves the group and OnEnable joins it again.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    m_group = group;
    // A disabled toggle only remembers the group here; OnEnable does the joining.
    if (!isActiveAndEnabled()) {
        return;
    }
    JoinGroup(group);
    if (group != nullptr && m_isOn) {
        group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(m_group.Get());
    if (ToggleGroup* group = m_registeredWith.Get(); group != nullptr && m_isOn) {
        group->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    JoinGroup(nullptr);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    JoinGroup(nullptr);
}

void Toggle::Set(bool value, bool notify) {
    if (m_isOn == value) {
        return;
    }
    ToggleGroup* group = m_registeredWith.Get();
    // An inactive group, or a toggle that is itself inactive, is switched without the group's
    // rules.
    if (group != nullptr && (!group->isActiveAndEnabled() || !isActiveAndEnabled())) {
        group = nullptr;
    }
    if (group != nullptr && !value && !group->allowSwitchOff()) {
        bool othersOn = false;
        // This toggle still counts as on here, since m_isOn has not changed yet, so it must be
        // left out of the search.
        for (Toggle* member : group->ActiveToggles()) {
            othersOn = othersOn || member != this;
        }
        if (!othersOn) {
            // The last one on stays on: nothing changed, so nobody is told.
            return;
        }
    }
    // Stored before the group is told: while the group switches the others off, their own Set must
    // find this one on, or a group without allowSwitchOff would refuse them.
    m_isOn = value;
    if (group != nullptr && m_isOn) {
        group->NotifyToggleOn(*this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_graphic.Get()) {
        graphic->SetEnabled(m_isOn);
    }
}

void Toggle::JoinGroup(ToggleGroup* group) {
    ToggleGroup* current = m_registeredWith.Get();
    if (current == group) {
        return;
    }
    if (current != nullptr) {
        current->UnregisterToggle(*this);
    }
    m_registeredWith = group;
    if (group != nullptr) {
        group->RegisterToggle(*this);
    }
}

}  // namespace engine
