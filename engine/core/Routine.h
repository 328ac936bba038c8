#pragma once
// Routines: C++20 coroutines that a component starts and the engine advances once per frame.
//
// A `Routine` owns its coroutine frame and destroys it in its destructor; destroying a suspended
// routine means it was cancelled. `Component::StartRoutine` hands a routine to the engine, which
// runs it at once up to its first wait. Awaiting another `Routine` runs it inline (at once, up
// to its first wait) and goes on as soon as it ends, in the same step.
//
// Every wait suspends until at least the next frame's routine step:
//   co_await NextFrame{};                 the next frame
//   co_await WaitForSeconds{s};           game time has moved by s (s <= 0: the next frame)
//   co_await WaitForSecondsRealtime{s};   real (unscaled) time has moved by s
//   co_await WaitUntilWallClock{ticks};   the wall clock (UTC ticks) has reached the deadline
//   co_await WaitUntil{pred};             pred() holds; first tested on the next frame
//   co_await WaitWhile{pred};             pred() no longer holds; first tested on the next frame
//   co_await WaitForEndOfFrame{};         the end-of-frame step of this frame
//   co_await operation;                   a shared_ptr to an AsyncOperation is done
//   co_await handle;                      a started routine (RoutineHandle) has ended
// A routine stops for good when its owner is destroyed or its object deactivated, or through
// StopRoutine/StopAllRoutines; nothing it awaited resumes it afterwards.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;
struct RoutineRoot;

struct NextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntilWallClock {
    std::int64_t utcTicks;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};

// A started routine, to stop it or to wait for its end. Reads as finished once it is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRoot> root) : m_root(std::move(root)) {}
    bool IsRunning() const;
    std::weak_ptr<RoutineRoot> Root() const { return m_root; }

private:
    std::weak_ptr<RoutineRoot> m_root;
};

namespace detail {
enum class WaitKind {
    None,
    NextFrame,
    GameTime,
    RealTime,
    WallClock,
    Until,
    While,
    EndOfFrame,
    Operation,
    RoutineEnd
};

struct Wait {
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;  // the frame the wait began in
    bool beganAtEndOfFrame = false;
    double deadline = 0;  // seconds for GameTime and RealTime
    std::int64_t wallTicks = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    // Waits resume the innermost routine; the root record knows which one is suspended.
    struct WaitAwaiter {
        detail::Wait wait;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineRoot* root = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter{nested.m_handle}; }
        NestedAwaiter await_transform(Routine& nested) { return NestedAwaiter{nested.m_handle}; }
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitUntilWallClock wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(RoutineHandle handle);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        template <typename T>
        requires std::is_base_of_v<AsyncOperation, T> WaitAwaiter
        await_transform(const std::shared_ptr<T>& operation) {
            return await_transform(std::static_pointer_cast<AsyncOperation>(operation));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

// The engine's record of one started routine: owns the outermost frame and knows the wait of
// the innermost suspended one.
struct RoutineRoot : std::enable_shared_from_this<RoutineRoot> {
    Component* owner = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> resumePoint;
    detail::Wait wait;
    bool finished = false;
    bool cancelled = false;
    bool running = false;  // its code or its wait's test is on the stack
    std::vector<std::weak_ptr<RoutineRoot>> awaiters;
    // The routine this one waits for the end of, which lists it among its awaiters.
    std::weak_ptr<RoutineRoot> awaited;

    ~RoutineRoot();
};

// Advances every started routine; one per engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(Component* owner);
    // Stops the routines of several owners together (an object tree going inactive or away):
    // all are marked stopped before any ends, so none of them goes on because another ended.
    void StopAllOf(const std::vector<Component*>& owners);
    // Resumes every routine whose wait is over; `endOfFrame` selects the end-of-frame waits.
    void Step(bool endOfFrame);
    std::size_t Count() const { return m_roots.size(); }

    // True while the end-of-frame step runs, so that a wait begun in it ends in the next frame.
    bool InEndOfFrameStep() const { return m_inEndOfFrame; }

private:
    void Resume(const std::shared_ptr<RoutineRoot>& root);
    void Finish(const std::shared_ptr<RoutineRoot>& root);
    bool IsOver(RoutineRoot& root, bool endOfFrame);
    bool TestPredicate(RoutineRoot& root, bool expected);
    void Compact();
    std::vector<std::shared_ptr<RoutineRoot>> m_roots;
    bool m_inEndOfFrame = false;
    bool m_needsCompact = false;
};

}  // namespace engine
