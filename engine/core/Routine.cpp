#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    auto root = m_root.lock();
    return root && !root->finished && !root->cancelled;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    if (promise.continuation) {
        return promise.continuation;
    }
    if (promise.root != nullptr) {
        promise.root->finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine ended with an exception");
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().continuation = parent;
    child.promise().root = parent.promise().root;
    return child;
}

void Routine::WaitAwaiter::await_suspend(Handle self) noexcept {
    RoutineRoot* root = self.promise().root;
    if (root == nullptr) {
        return;
    }
    wait.frame = Clock::Current().frameCount();
    Engine* engine = Engine::CurrentOrNull();
    wait.beganAtEndOfFrame = engine != nullptr && engine->Routines().InEndOfFrameStep();
    root->wait = std::move(wait);
    root->resumePoint = self;
}

namespace {
Routine::WaitAwaiter Make(detail::WaitKind kind) {
    Routine::WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    return awaiter;
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Make(detail::WaitKind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    auto awaiter = Make(detail::WaitKind::GameTime);
    awaiter.wait.deadline = Clock::Current().time() + wait.seconds;
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    auto awaiter = Make(detail::WaitKind::RealTime);
    awaiter.wait.deadline = Clock::Current().realtimeSinceStartup() + wait.seconds;
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntilWallClock wait) {
    auto awaiter = Make(detail::WaitKind::WallClock);
    awaiter.wait.wallTicks = wait.utcTicks;
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    auto awaiter = Make(detail::WaitKind::Until);
    awaiter.wait.predicate = std::move(wait.predicate);
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    auto awaiter = Make(detail::WaitKind::While);
    awaiter.wait.predicate = std::move(wait.predicate);
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Make(detail::WaitKind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
    auto target = handle.Root().lock();
    if (!target || target->finished || target->cancelled) {
        // Already over: like any wait, it still ends only on the next frame.
        return Make(detail::WaitKind::NextFrame);
    }
    auto awaiter = Make(detail::WaitKind::RoutineEnd);
    // The target resumes its awaiters when it ends; see RoutineScheduler::Finish.
    if (root != nullptr) {
        target->awaiters.push_back(root->weak_from_this());
        root->awaited = target;
    }
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    auto awaiter = Make(detail::WaitKind::Operation);
    awaiter.wait.operation = std::move(op);
    return awaiter;
}

RoutineRoot::~RoutineRoot() {
    if (top) {
        top.destroy();
    }
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed without resuming anything.
    m_roots.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    auto root = std::make_shared<RoutineRoot>();
    root->owner = owner;
    root->top = routine.Release();
    root->top.promise().root = root.get();
    root->resumePoint = root->top;
    m_roots.push_back(root);
    if (owner != nullptr) {
        ++owner->m_routineCount;
    }
    Resume(root);
    return RoutineHandle(root);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRoot>& root) {
    root->wait = {};
    root->awaited.reset();
    root->running = true;
    std::coroutine_handle<> point = std::exchange(root->resumePoint, {});
    point.resume();
    root->running = false;
    if (root->finished || root->cancelled) {
        Finish(root);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineRoot>& root) {
    if (root->owner != nullptr) {
        --root->owner->m_routineCount;
        root->owner = nullptr;
    }
    if (root->top) {
        root->top.destroy();
        root->top = {};
    }
    root->wait = {};
    m_needsCompact = true;
    // A stopped awaiter leaves the list of the routine it waited for, which may live long.
    if (auto awaited = std::exchange(root->awaited, {}).lock()) {
        std::erase_if(awaited->awaiters, [&root](const std::weak_ptr<RoutineRoot>& weak) {
            auto awaiter = weak.lock();
            return !awaiter || awaiter == root;
        });
    }
    // Whoever waited for this routine goes on at once, in the same step.
    std::vector<std::weak_ptr<RoutineRoot>> awaiters = std::move(root->awaiters);
    for (auto& weak : awaiters) {
        auto awaiter = weak.lock();
        if (awaiter && !awaiter->finished && !awaiter->cancelled && !awaiter->running &&
            awaiter->wait.kind == detail::WaitKind::RoutineEnd) {
            Resume(awaiter);
        }
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto root = handle.Root().lock();
    if (!root || root->finished || root->cancelled) {
        return;
    }
    root->cancelled = true;
    // A routine that stops itself is torn down once it has suspended.
    if (!root->running) {
        Finish(root);
    }
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (owner != nullptr && owner->m_routineCount > 0) {
        StopAllOf(std::vector<Component*>{owner});
    }
}

void RoutineScheduler::StopAllOf(const std::vector<Component*>& owners) {
    std::vector<std::shared_ptr<RoutineRoot>> stopping;
    for (Component* owner : owners) {
        if (owner == nullptr || owner->m_routineCount == 0) {
            continue;
        }
        for (const std::shared_ptr<RoutineRoot>& root : m_roots) {
            if (root->owner == owner && !root->finished && !root->cancelled) {
                root->cancelled = true;
                stopping.push_back(root);
            }
        }
    }
    // Ending a routine resumes its awaiters; the ones stopped here are already marked.
    for (const std::shared_ptr<RoutineRoot>& root : stopping) {
        if (!root->running) {
            Finish(root);
        }
    }
}

bool RoutineScheduler::TestPredicate(RoutineRoot& root, bool expected) {
    // NOTE: the test may stop its own routine (a handler of an event it fires hides the screen).
    // While it runs, the routine counts as running, so stopping it only marks it; the test and
    // the frame it may refer to are torn down after it has returned.
    std::function<bool()> predicate = std::move(root.wait.predicate);
    root.running = true;
    bool holds = predicate() == expected;
    root.running = false;
    if (!root.finished && !root.cancelled) {
        root.wait.predicate = std::move(predicate);
    }
    return holds;
}

bool RoutineScheduler::IsOver(RoutineRoot& root, bool endOfFrame) {
    const detail::Wait& wait = root.wait;
    if (wait.kind == detail::WaitKind::None || wait.kind == detail::WaitKind::RoutineEnd) {
        return false;
    }
    if (wait.kind == detail::WaitKind::EndOfFrame) {
        // A wait begun inside the end-of-frame step ends in the next frame's.
        return endOfFrame &&
               (!wait.beganAtEndOfFrame || wait.frame < Clock::Current().frameCount());
    }
    if (endOfFrame || wait.frame >= Clock::Current().frameCount()) {
        return false;
    }
    Clock& clock = Clock::Current();
    switch (wait.kind) {
        case detail::WaitKind::NextFrame:
            return true;
        // The tolerance absorbs the rounding of many summed frame times.
        case detail::WaitKind::GameTime:
            return clock.time() >= wait.deadline - 1e-9;
        case detail::WaitKind::RealTime:
            return clock.realtimeSinceStartup() >= wait.deadline - 1e-9;
        case detail::WaitKind::WallClock:
            return clock.UtcNowTicks() >= wait.wallTicks;
        case detail::WaitKind::Until:
            return TestPredicate(root, true);
        case detail::WaitKind::While:
            return TestPredicate(root, false);
        case detail::WaitKind::Operation:
            return !wait.operation || wait.operation->isDone();
        default:
            return false;
    }
}

void RoutineScheduler::Step(bool endOfFrame) {
    m_inEndOfFrame = endOfFrame;
    // Routines started during the step are appended and first looked at in the next step.
    std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRoot> root = m_roots[i];
        if (root->finished || root->cancelled || root->running) {
            continue;
        }
        bool over = IsOver(*root, endOfFrame);
        if (root->cancelled) {
            Finish(root);  // stopped by its own wait's test
        } else if (over) {
            Resume(root);
        }
    }
    m_inEndOfFrame = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!m_needsCompact) {
        return;
    }
    m_needsCompact = false;
    std::erase_if(m_roots, [](const std::shared_ptr<RoutineRoot>& root) {
        return root->finished || root->cancelled;
    });
}

}  // namespace engine
