/*
 * Answers permission checks at once and permission requests later, from Tick. A request is queued
 * with a weak view of the caller's handle; Tick picks an answer through AnswerFor, updates the
 * stored state and then calls the matching callback. Without scripting everything is granted and
 * the stored states and answers are not consulted.
 */
#include "engine/device/Permissions.h"

#include <memory>

namespace engine {

namespace {
Permissions* g_current = nullptr;
}

Permissions& Permissions::Current() {
    if (g_current == nullptr) {
        static Permissions desktop;
        return desktop;
    }
    return *g_current;
}

void Permissions::SetCurrent(Permissions* permissions) {
    g_current = permissions;
}

PermissionState Permissions::Check(std::string_view permission) const {
    if (!m_scripted) {
        return PermissionState::Granted;
    }
    auto it = m_states.find(permission);
    return it == m_states.end() ? PermissionState::MayAsk : it->second;
}

CallbackHandle Permissions::RequestUserPermission(std::string_view permission,
                                                  PermissionCallbacks callbacks) {
    m_requests.emplace_back(permission);
    auto token = std::make_shared<char>(0);
    // The queue holds only a weak pointer, and the returned handle becomes the token's sole owner,
    // so dropping the handle expires the entry.
    m_pending.push_back(Pending{std::string(permission), std::move(callbacks), token});
    return CallbackHandle(std::move(token));
}

PermissionAnswer Permissions::AnswerFor(const std::string& permission) const {
    if (!m_scripted) {
        return PermissionAnswer::Granted;
    }
    // The system answers without a dialog for a permission already decided.
    switch (Check(permission)) {
        case PermissionState::Granted:
            return PermissionAnswer::Granted;
        case PermissionState::RefusedForGood:
            return PermissionAnswer::DeniedAndDontAskAgain;
        case PermissionState::MayAsk:
            break;
    }
    // Reached only while the permission may still be asked for; a state already decided wins over
    // a scripted answer.
    auto it = m_answers.find(permission);
    return it == m_answers.end() ? PermissionAnswer::Denied : it->second;
}

void Permissions::Tick() {
    // Due requests leave the queue before any callback runs, because a callback may request again
    // and grow m_pending, which would invalidate the iterator. Such a new request waits for the
    // next Tick.
    std::vector<std::pair<Pending, PermissionAnswer>> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        PermissionAnswer answer = AnswerFor(it->permission);
        if (it->alive.expired()) {
            it = m_pending.erase(it);
        } else if (answer == PermissionAnswer::NoAnswer) {
            ++it;  // the dialog stays open
        } else {
            due.emplace_back(std::move(*it), answer);
            it = m_pending.erase(it);
        }
    }
    for (auto& [pending, answer] : due) {
        std::function<void(const std::string&)>* callback = nullptr;
        switch (answer) {
            case PermissionAnswer::Granted:
                if (m_scripted) {
                    // The state is stored before the callback runs, so a Check inside it already
                    // sees the grant. Unscripted, Check grants without looking at the states.
                    SetState(pending.permission, PermissionState::Granted);
                }
                callback = &pending.callbacks.granted;
                break;
            case PermissionAnswer::Denied:
                // A plain denial leaves the state alone, so a later request can ask again.
                callback = &pending.callbacks.denied;
                break;
            case PermissionAnswer::DeniedAndDontAskAgain:
                SetState(pending.permission, PermissionState::RefusedForGood);
                callback = &pending.callbacks.deniedAndDontAskAgain;
                break;
            case PermissionAnswer::NoAnswer:
                break;
        }
        // An earlier callback of this batch may have dropped a later handle.
        if (callback != nullptr && *callback && !pending.alive.expired()) {
            (*callback)(pending.permission);
        }
    }
}

void Permissions::SetState(std::string_view permission, PermissionState state) {
    // The map's transparent comparison finds a string_view directly; a string is built only for a
    // new entry.
    auto it = m_states.find(permission);
    if (it == m_states.end()) {
        m_states.emplace(std::string(permission), state);
    } else {
        it->second = state;
    }
}

// The answer stays until replaced and serves every later request, as well as one already waiting
// on NoAnswer, which the next Tick then settles.
void Permissions::SetAnswer(std::string_view permission, PermissionAnswer answer) {
    auto it = m_answers.find(permission);
    if (it == m_answers.end()) {
        m_answers.emplace(std::string(permission), answer);
    } else {
        it->second = answer;
    }
}

}  // namespace engine
