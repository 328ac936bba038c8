#pragma once
// A later call back to the caller of a device facility (a permission answer, a repaired push
// client). The caller keeps the handle; dropping it cancels the call, so a component that is
// destroyed before the answer arrives is never called. Move-only, like Subscription.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] CallbackHandle {
public:
    CallbackHandle() = default;
    explicit CallbackHandle(std::shared_ptr<void> token) : m_token(std::move(token)) {}
    CallbackHandle(CallbackHandle&&) noexcept = default;
    CallbackHandle& operator=(CallbackHandle&&) noexcept = default;
    CallbackHandle(const CallbackHandle&) = delete;
    CallbackHandle& operator=(const CallbackHandle&) = delete;

    // Cancels the call if it has not happened yet.
    void Reset() { m_token.reset(); }

private:
    std::shared_ptr<void> m_token;
};

// The facility's side: the function and a weak view of the caller's handle.
template <typename... Args>
class PendingCallback {
public:
    PendingCallback(std::function<void(Args...)> function, CallbackHandle& handle)
        : m_function(std::move(function)) {
        auto token = std::make_shared<char>(0);
        m_alive = token;
        handle = CallbackHandle(std::move(token));
    }

    bool IsCancelled() const { return m_alive.expired(); }
    // Calls the function unless the handle was dropped; at most once.
    void Call(Args... args) {
        if (!m_alive.expired() && m_function) {
            auto function = std::move(m_function);
            m_function = nullptr;
            function(args...);
        }
    }

private:
    std::function<void(Args...)> m_function;
    std::weak_ptr<void> m_alive;
};

}  // namespace engine
