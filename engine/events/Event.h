#pragma once
// A multicast event. Subscribing returns a Subscription whose destruction unsubscribes, so an
// object that dies can never be called by an event that outlives it.
//
// Raising calls the handlers that were subscribed when the raise began, in subscription order.
// A handler removed during a raise and not yet called is skipped; one added during a raise is
// first called by the next raise. Handlers may subscribe and unsubscribe freely while raised.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventEntryBase {
    bool removed = false;
};
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Remove(EventEntryBase* entry) = 0;
};
}  // namespace detail

// Ends a subscription when destroyed or reset. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list, detail::EventEntryBase* entry)
        : m_list(std::move(list)), m_entry(entry) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_list = std::move(other.m_list);
            m_entry = std::exchange(other.m_entry, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_entry != nullptr) {
            if (auto list = m_list.lock()) {
                list->Remove(m_entry);
            }
            m_entry = nullptr;
        }
        m_list.reset();
    }
    bool IsActive() const { return m_entry != nullptr && !m_list.expired(); }

private:
    std::weak_ptr<detail::EventListBase> m_list;
    detail::EventEntryBase* m_entry = nullptr;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_list(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        Entry* raw = entry.get();
        m_list->entries.push_back(std::move(entry));
        return Subscription(m_list, raw);
    }

    void Raise(Args... args) {
        // Keep the list alive: a handler may destroy the object that owns this event.
        std::shared_ptr<List> list = m_list;
        std::vector<std::shared_ptr<Entry>> snapshot = list->entries;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (!entry->removed) {
                entry->handler(args...);
            }
        }
    }

    bool HasHandlers() const {
        for (const auto& entry : m_list->entries) {
            if (!entry->removed) {
                return true;
            }
        }
        return false;
    }

    // Drops every handler; their subscriptions become inert.
    void Clear() {
        for (auto& entry : m_list->entries) {
            entry->removed = true;
        }
        m_list->entries.clear();
    }

private:
    struct Entry : detail::EventEntryBase {
        Handler handler;
    };
    struct List : detail::EventListBase {
        std::vector<std::shared_ptr<Entry>> entries;
        void Remove(detail::EventEntryBase* target) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->get() == target) {
                    (*it)->removed = true;
                    entries.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<List> m_list;
};

}  // namespace engine
