/*
 * Runs the local push client one Tick at a time. Repair requests and injected messages wait in
 * vectors until Tick, which works in a fixed order: service object, repairs, token, messages. A
 * repair's result therefore decides whether the token and the messages go out in that same Tick.
 */
#include "engine/device/PushClient.h"

#include <cstdint>
#include <random>

#include "engine/core/Engine.h"

namespace engine {

namespace {

PushClient* g_current = nullptr;

// 128 bits from the operating system's random source, in hex, under a prefix that marks the
// token as the desktop's own.
std::string GenerateToken() {
    std::random_device source;
    std::string token = "desktop-";
    constexpr char kHex[] = "0123456789abcdef";
    // Four 32-bit words give 32 hex digits, lowest nibble first: the word 0x1234ABCD adds
    // "dcba4321".
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        for (int nibble = 0; nibble < 8; ++nibble) {
            token += kHex[(bits >> (nibble * 4)) & 0xF];
        }
    }
    return token;
}

}  // namespace

std::string_view PushDependencyStatusName(PushDependencyStatus status) {
    switch (status) {
        case PushDependencyStatus::Available:
            return "Available";
        case PushDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case PushDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case PushDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case PushDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

PushClient& PushClient::Current() {
    // With nothing installed, callers share one desktop client built on first need;
    // SetCurrent(nullptr) leads back to it, its state intact. An installed client is not owned
    // here and must outlive its use.
    if (g_current == nullptr) {
        static PushClient desktop;
        return desktop;
    }
    return *g_current;
}

void PushClient::SetCurrent(PushClient* client) {
    g_current = client;
}

CallbackHandle PushClient::FixDependencies(std::function<void(PushDependencyStatus)> onDone) {
    CallbackHandle handle;
    m_repairs.emplace_back(std::move(onDone), handle);
    return handle;
}

void PushClient::KeepServiceObject() {
    if (Engine::CurrentOrNull() == nullptr || m_serviceObject) {
        return;
    }
    GameObject& object = GameObject::Create(std::string(kServiceObjectName));
    DontDestroyOnLoad(object);
    m_serviceObject = &object;
}

void PushClient::Tick() {
    KeepServiceObject();
    if (!m_repairs.empty()) {
        m_status = m_repairResult;
        // Moving the list out lets a callback call FixDependencies again: the new request waits
        // for the next Tick instead of changing the vector under the loop.
        auto repairs = std::move(m_repairs);
        m_repairs.clear();
        for (auto& repair : repairs) {
            repair.Call(m_status);
        }
    }
    if (m_status != PushDependencyStatus::Available) {
        return;  // messages wait until the client works
    }
    if (m_token.empty() && onTokenReceived.HasHandlers()) {
        // Stored before the raise, so a handler that reads token() already sees it.
        m_token = GenerateToken();
        onTokenReceived.Raise(m_token);
    }
    if (!m_inbox.empty()) {
        auto messages = std::move(m_inbox);
        m_inbox.clear();
        for (const PushMessage& message : messages) {
            onMessageReceived.Raise(message);
        }
    }
}

}  // namespace engine
