#pragma once
// A toggle group makes its toggles exclusive: at most one is on, and unless allowSwitchOff is
// set exactly one is on once the group has started (the first registered one when none is).
// Toggles belong to the group while they are active and enabled, in the order they joined.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    // Switches every toggle off, even without allowSwitchOff; `notify` raises their events.
    void SetAllTogglesOff(bool notify = true);

    // Switches every member but `toggle` off; toggles call it when one goes on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Whether the toggle is a member.
    bool HasToggle(const Toggle& toggle) const;

protected:
    void Start() override;

private:
    // One toggle on when switching off is not allowed; never more than one.
    void EnsureValidState();
    std::vector<Toggle*> Members() const;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
