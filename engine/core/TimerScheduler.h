#pragma once
// Timers by name on components: Invoke and InvokeRepeating. A timer runs on game time, once per
// frame at most, in the frame loop's timer step right after the routines; a timer added during
// a frame is first looked at in the next one. Timers belong to their component and end with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Component;

class TimerScheduler {
public:
    explicit TimerScheduler(Clock& clock) : m_clock(clock) {}

    // `period` 0 repeats every frame; a negative delay counts as 0.
    void Add(Component& owner, const std::string& name, double delay, double period, bool repeating,
             std::function<void()> action);
    // Cancels the owner's timers of that name, or all of them for a null name.
    void Cancel(Component& owner, const std::string* name);
    bool Has(const Component& owner, const std::string* name) const;
    // Runs every timer that is due; called once per frame.
    void Run();
    // Drops every timer without running any (the engine tearing down).
    void Clear() { m_timers.clear(); }

private:
    struct Timer {
        Component* owner;
        std::string name;
        double due;
        double period;
        bool repeating;
        bool cancelled = false;
        std::int64_t frame;
        std::function<void()> action;
    };

    Clock& m_clock;
    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_needsCompact = false;
};

}  // namespace engine
