/*
 * Keeps a list of registered toggles and switches them so that they exclude each other. The
 * switching goes through each toggle's own setters, so a call here leads back into Toggle::Set,
 * which reads ActiveToggles and allowSwitchOff to decide whether it may go off. The loops that
 * switch toggles run over the copy made by Members, so toggles joining or leaving from an event
 * handler do not disturb the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Members()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : Members()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = m_allowSwitchOff;
    // Toggle::Set refuses to switch off the last one on, so the permission is lent for the loop
    // and then put back.
    m_allowSwitchOff = true;
    for (Toggle* toggle : Members()) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    m_allowSwitchOff = allowed;
}

// The caller must already be on, otherwise the last of the others would refuse to go off. Members
// that are already off return early from Set and raise nothing.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Members()) {
        if (other == &toggle) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps one entry and the original place in the order.
    if (!HasToggle(toggle)) {
        m_toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& member) {
        // Entries whose toggle no longer exists are cleared out on the same pass.
        return member.Get() == &toggle || member.Get() == nullptr;
    });
}

bool ToggleGroup::HasToggle(const Toggle& toggle) const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [&](const Ref<Toggle>& member) { return member.Get() == &toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = Members();
    if (!m_allowSwitchOff && !members.empty() && !AnyTogglesOn()) {
        members.front()->SetIsOn(true);
    }
    std::vector<Toggle*> on = ActiveToggles();
    // The earliest to join stays on: with the second and third of three on, the third goes off.
    for (std::size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOn(false);
    }
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& member : m_toggles) {
        if (Toggle* toggle = member.Get()) {
            members.push_back(toggle);
        }
    }
    return members;
}

}  // namespace engine
