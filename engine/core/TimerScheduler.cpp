/*
 * Keeps the timers of all components in one list and runs the due ones in the order they were
 * added. Cancelled and spent timers are only marked, and Run erases them after its loop, so
 * actions can call Add and Cancel freely. Each owner's m_timerCount follows its unmarked timers
 * and lets Cancel and Has skip the search at zero.
 */
#include "engine/core/TimerScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/Clock.h"

namespace engine {

void TimerScheduler::Add(Component& owner, const std::string& name, double delay, double period,
                         bool repeating, std::function<void()> action) {
    auto timer = std::make_unique<Timer>();
    timer->owner = &owner;
    timer->name = name;
    timer->due = m_clock.time() + std::max(0.0, delay);
    timer->period = period;
    timer->repeating = repeating;
    timer->frame = m_clock.frameCount();
    timer->action = std::move(action);
    m_timers.push_back(std::move(timer));
    ++owner.m_timerCount;
}

void TimerScheduler::Cancel(Component& owner, const std::string* name) {
    if (owner.m_timerCount == 0) {
        return;
    }
    for (auto& timer : m_timers) {
        // Timers already marked are skipped, so the owner's count is never lowered twice for one
        // timer.
        if (!timer->cancelled && timer->owner == &owner &&
            (name == nullptr || timer->name == *name)) {
            timer->cancelled = true;
            --owner.m_timerCount;
            m_needsCompact = true;
        }
    }
}

bool TimerScheduler::Has(const Component& owner, const std::string* name) const {
    if (owner.m_timerCount == 0) {
        return false;
    }
    for (const auto& timer : m_timers) {
        if (!timer->cancelled && timer->owner == &owner &&
            (name == nullptr || timer->name == *name)) {
            return true;
        }
    }
    return false;
}

void TimerScheduler::Run() {
    // Timers added by actions land beyond this count and are left for a later frame.
    std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = m_timers[i].get();
        if (timer->cancelled || timer->frame >= m_clock.frameCount() ||
            m_clock.time() < timer->due - 1e-9) {
            continue;
        }
        if (timer->repeating) {
            // Counting from the due time avoids drift: due 1.0 with period 0.5, run at 1.2, is
            // next due at 1.5.
            timer->due = timer->period > 0 ? timer->due + timer->period : m_clock.time();
            timer->frame = m_clock.frameCount();
        } else {
            // Marked before the action runs, so the action can add a timer of the same name and
            // Has does not report the spent one.
            timer->cancelled = true;
            --timer->owner->m_timerCount;
            m_needsCompact = true;
        }
        // The action may add or cancel timers; the timer itself stays put until compaction.
        auto action = timer->action;
        action();
    }
    if (m_needsCompact) {
        m_needsCompact = false;
        std::erase_if(m_timers,
                      [](const std::unique_ptr<Timer>& timer) { return timer->cancelled; });
    }
}

}  // namespace engine
