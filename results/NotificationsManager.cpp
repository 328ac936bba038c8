/*
 * Keeps the two cached lists of claimable notifications in step with the backend. A list fetch
 * starts when a profile is first found, when a scheduler's time has passed, when a claim leaves
 * the bet cache empty or when a caller asks. Its reply goes through the two setters, which store a
 * list and then raise its event. Claims and mistake fixes are handed to NotificationsService with
 * a handler, so their results come through callbacks, not return values.
 */
#include "results/NotificationsManager.h"

#include <utility>

#include "core/Neighbours.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "results/NotificationsService.h"
#include "results/ResolvedBetNotification.h"

namespace skyvane {

engine::Ref<NotificationsManager> NotificationsManager::m_instance;

namespace {

bool HasProfile() {
    return Neighbours::Current().CurrentUserProfile().has_value();
}

// Without a profile there is nobody to ask for: the caller hears nothing found at once.
template <typename Callback>
bool AnsweredWithoutProfile(const Callback& cb) {
    // True means cb has had its answer and the calling method must return; std::nullopt fits the
    // optional parameter of either callback type.
    if (HasProfile()) {
        return false;
    }
    if (cb) {
        cb(std::nullopt);
    }
    return true;
}

// The services call their callback unconditionally; a caller may pass none.
template <typename Callback>
auto CalledIfSet(Callback cb) {
    // Calling an empty std::function throws std::bad_function_call, hence the test inside. The
    // auto parameter lets one wrapper serve both the celebrity and the simulated results.
    return [cb = std::move(cb)](auto result) {
        if (cb) {
            cb(result);
        }
    };
}

}  // namespace

std::string NotificationsManager::NotificationsConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/notifications";
}

NotificationsManager* NotificationsManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<NotificationsManager>();
    }
    return m_instance.Get();
}

void NotificationsManager::Awake() {
    // A time put into either scheduler before Awake is dropped here.
    NextNotificationFetch = NotificationFetchScheduler();
    NextCelebrityNotificationFetch = NotificationFetchScheduler();
    StartRoutine(FetchOnceProfileExists());
}

engine::Routine NotificationsManager::FetchOnceProfileExists() {
    // GetCurrentNotifications sends nothing without a profile, so calling it straight from Awake
    // could lose the first fetch.
    engine::WaitUntil wait{[] { return HasProfile(); }};
    co_await std::move(wait);
    GetCurrentNotifications();
}

void NotificationsManager::Update() {
    CheckScheduler(NextNotificationFetch);
    CheckScheduler(NextCelebrityNotificationFetch);
}

void NotificationsManager::CheckScheduler(NotificationFetchScheduler& scheduler) {
    engine::DateTime next = scheduler.NextFetchTime;
    // The minimum date-time stands for no pending fetch and must be ruled out, or an idle
    // scheduler would count as overdue in each frame. With 12:00:10 set, the first Update after
    // that moment fetches.
    if (next > engine::DateTime::MinValue() && next < engine::DateTime::Now()) {
        GetCurrentNotifications();
        // Reset even when no profile was held and nothing went out.
        scheduler.Reset();
    }
}

void NotificationsManager::SetCurrentNotifications(NotificationList notifications) {
    // Stored before the event is raised, so a listener that reads CurrentNotifications finds the
    // new list.
    m_notifications = std::move(notifications);
    OnCurrentNotificationsUpdate.Raise(*m_notifications);
}

void NotificationsManager::SetCurrentCelebrityNotifications(
    CelebrityNotificationList notifications) {
    m_celebrityNotifications = std::move(notifications);
    OnCurrentCelebrityNotificationsUpdate.Raise(*m_celebrityNotifications);
}

void NotificationsManager::GetCurrentNotifications(NotificationsCallback cb) {
    std::optional<Neighbours::Profile> profile = Neighbours::Current().CurrentUserProfile();
    if (!profile) {
        if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    auto handler = [this, cb = std::move(cb)](NotificationsServerResponse response) {
        NotificationList bets;
        bets.reserve(response.notifications.size());
        for (const ResolvedBetNotificationServer& record : response.notifications) {
            bets.push_back(std::make_shared<ResolvedBetNotification>(record));
        }
        // Both lists are replaced, not merged. A failed request arrives here as an empty response,
        // so it empties them as well.
        SetCurrentNotifications(std::move(bets));
        SetCurrentCelebrityNotifications(std::move(response.celebrityNotifications));
        LastCurrentNotificationsCheck = engine::DateTime::Now();
        if (cb) {
            // Passes the member, not the reply, so cb gets the list as the listeners of the two
            // events left it.
            cb(m_notifications);
        }
    };
    StartRoutine(NotificationsService::RequestNotificationsForUser(
        profile->UserID.value_or(""), NotificationsConn(), std::move(handler)));
}

void NotificationsManager::ClaimNotification(const INotification& notification, ClaimCallback cb) {
    // Copied out because the answer comes later, when the caller's notification may no longer
    // exist.
    std::optional<std::string> claimedID = notification.NotificationID();
    auto handler = [this, claimedID, cb = std::move(cb)](
                       ClaimNotificationServerResponse::ErrorCode code, bool reached,
                       std::optional<ClaimNotificationServerResponse> response) {
        // A claim that never reached the backend leaves the win there to be claimed again, so
        // its notification stays until the next list reply.
        if (reached) {
            DropFromCache(claimedID);
        }
        if (cb) {
            cb(code, reached, response);
        }
    };
    StartRoutine(NotificationsService::RequestClaimNotification(claimedID, NotificationsConn(),
                                                                std::move(handler)));
}

void NotificationsManager::DropFromCache(const std::optional<std::string>& notificationID) {
    NotificationList remaining;
    if (m_notifications) {
        for (const std::shared_ptr<INotification>& held : *m_notifications) {
            // Two empty optionals compare equal, so a claim without an id removes the held
            // notifications that have none.
            if (held->NotificationID() != notificationID) {
                remaining.push_back(held);
            }
        }
    }
    // Taken before the move, after which remaining no longer tells what was kept.
    bool empty = remaining.empty();
    SetCurrentNotifications(std::move(remaining));
    // With A and B held, claiming A leaves B and fetches nothing; claiming B then leaves no bet,
    // so the lists are fetched. Before the first list reply the cache is absent, which also counts
    // as empty here.
    if (empty) {
        GetCurrentNotifications();
    }
}

void NotificationsManager::ClaimCelebrityNotificationForUser(std::string notificationId,
                                                             CelebrityClaimCallback cb) {
    if (AnsweredWithoutProfile(cb)) {
        return;
    }
    auto handler = CalledIfSet(std::move(cb));
    StartRoutine(NotificationsService::RequestClaimCelebrityNotificationForUser(
        std::move(notificationId), NotificationsConn(), std::move(handler)));
}

void NotificationsManager::SimulateNotificationRecalculate(std::int32_t fixOnTemperature,
                                                           std::int32_t fixOnOvercast,
                                                           std::int32_t fixOnWind,
                                                           std::string notificationID,
                                                           SimulatedCallback cb) {
    if (AnsweredWithoutProfile(cb)) {
        return;
    }
    auto handler = CalledIfSet(std::move(cb));
    StartRoutine(NotificationsService::SimulateNotificationRecalculate(
        fixOnTemperature, fixOnOvercast, fixOnWind, std::move(notificationID), NotificationsConn(),
        std::move(handler)));
}

void NotificationsManager::ApplyItemsToNotification(std::int32_t fixOnTemperature,
                                                    std::int32_t fixOnOvercast,
                                                    std::int32_t fixOnWind,
                                                    std::string notificationID,
                                                    SimulatedCallback cb) {
    if (AnsweredWithoutProfile(cb)) {
        return;
    }
    auto handler = CalledIfSet(std::move(cb));
    // The handler only forwards the reply to cb. Neither cached list is changed by it, so the held
    // notification keeps its data until a setter replaces the list.
    StartRoutine(NotificationsService::ApplyItemsToNotification(
        fixOnTemperature, fixOnOvercast, fixOnWind, std::move(notificationID), NotificationsConn(),
        std::move(handler)));
}

}  // namespace skyvane
