/*
 * Answers each question by looking up a manager and copying the few fields the caller needs into a
 * plain value. The managers are found through Find at the time of the call, so nothing is cached
 * here and a later call can get a different answer. Where the manager or its data is absent,
 * questions return none and requests do nothing.
 */
#include "app/GameNeighbours.h"

#include <utility>

#include "account/UserProfileManager.h"
#include "engagement/quiz/ui/QuizCloud.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "location/LocationManager.h"
#include "modes/celebrity/CelebrityManager.h"
#include "results/NotificationsManager.h"
#include "weather/WeatherDataManager.h"

namespace skyvane {

namespace {

// Records are also built where no engine runs (tools, tests); then no manager exists.
template <typename Manager>
Manager* Find() {
    // The engine is tested first, so that Instance is not called without one. The result can still
    // be null, which the callers check.
    return engine::Engine::CurrentOrNull() == nullptr ? nullptr : Manager::Instance();
}

}  // namespace

std::optional<std::string> GameNeighbours::AuthToken() const {
    UserProfileManager* profiles = Find<UserProfileManager>();
    if (profiles == nullptr) {
        return std::nullopt;
    }
    return profiles->AuthToken();
}

std::optional<Neighbours::Profile> GameNeighbours::CurrentUserProfile() const {
    UserProfileManager* profiles = Find<UserProfileManager>();
    // Two cases give none: no manager, or a manager that holds no profile yet. The test must
    // precede the dereference below.
    if (profiles == nullptr || !profiles->CurrentUserProfile()) {
        return std::nullopt;
    }
    const UserProfileDataObject& profile = *profiles->CurrentUserProfile();
    return Profile{profile.UserID, profile.DisplayName};
}

void GameNeighbours::UpdateUserProfile() {
    if (UserProfileManager* profiles = Find<UserProfileManager>()) {
        profiles->UpdateUserProfile();
    }
}

void GameNeighbours::UpdateUserProfileDelayed(double delay) {
    if (UserProfileManager* profiles = Find<UserProfileManager>()) {
        profiles->UpdateUserProfileDelayed(static_cast<float>(delay));
    }
}

// Without a manager cb is not called at all. Otherwise it gets nullopt when the answer or its
// table is missing, which keeps a failure apart from an empty list.
void GameNeighbours::GetUsersBasicData(const std::string& usersString, NamesCallback cb) {
    UserProfileManager* profiles = Find<UserProfileManager>();
    if (profiles == nullptr) {
        return;
    }
    profiles->GetUsersBasicData(usersString, [cb = std::move(cb)](UsersBasicDataPtr users) {
        if (!users || !users->usersTable) {
            cb(std::nullopt);
            return;
        }
        std::vector<PublicName> names;
        // Null users are left out, so a table of three with one null gives two names. Callers must
        // match names by user id, not by position.
        for (const UserProfilePtr& user : *users->usersTable) {
            if (user) {
                names.push_back(PublicName{user->UserID, user->DisplayName});
            }
        }
        cb(std::move(names));
    });
}

std::optional<engine::GeoPosition> GameNeighbours::LocationInfo() const {
    LocationManager* location = Find<LocationManager>();
    if (location == nullptr) {
        return std::nullopt;
    }
    // The position is passed on as the manager holds it; none means only that there is no manager.
    return engine::GeoPosition{location->LocationInfo().latitude,
                               location->LocationInfo().longitude};
}

std::optional<Neighbours::Station> GameNeighbours::WeatherStation() const {
    LocationManager* location = Find<LocationManager>();
    if (location == nullptr || !location->WeatherStationLocation()) {
        return std::nullopt;
    }
    const WeatherStationData& station = *location->WeatherStationLocation();
    return Station{station.id, station.country,
                   engine::GeoPosition{station.coord.lat, station.coord.lon}};
}

// Without a manager the handler is dropped and the empty subscription stays empty, even if a
// manager appears later. The station carried by the event is not passed on; a handler that needs
// it can ask WeatherStation.
engine::Subscription GameNeighbours::OnWeatherStationChange(std::function<void()> handler) {
    LocationManager* location = Find<LocationManager>();
    if (location == nullptr) {
        return {};
    }
    return location->OnWeatherStationChange.Subscribe(
        [handler = std::move(handler)](const WeatherStationData&) { handler(); });
}

std::optional<Neighbours::SunTimes> GameNeighbours::CurrentSunTimes() const {
    WeatherDataManager* weather = Find<WeatherDataManager>();
    if (weather == nullptr || !weather->CurrentWeather()) {
        return std::nullopt;
    }
    return SunTimes{weather->CurrentWeather()->sunrise, weather->CurrentWeather()->sunset};
}

std::optional<Neighbours::Celebrity> GameNeighbours::CurrentCelebrity() const {
    const CelebrityManager* celebrities = Find<CelebrityManager>();
    if (celebrities == nullptr) {
        return std::nullopt;
    }
    Celebrity state;
    // Ready means that the manager has finished initializing or already has a celebrity. Ready
    // with no celebrityID filled in therefore means initialization ended without one, while a
    // missing manager gives none for the whole answer.
    state.ready = celebrities->celebrityInitializationState ==
                      CelebrityManager::CelebrityInitializationState::Initialized ||
                  celebrities->CurrentCelebrity().has_value();
    if (const std::optional<CelebrityObject>& celebrity = celebrities->CurrentCelebrity()) {
        state.celebrityID = celebrity->celebrityID;
    }
    return state;
}

std::optional<double> GameNeighbours::CelebrityBetFreeze() const {
    CelebrityManager* celebrities = Find<CelebrityManager>();
    if (celebrities == nullptr || !celebrities->CelebrityBet) {
        return std::nullopt;
    }
    return celebrities->CelebrityBet->betFreeze;
}

void GameNeighbours::ScheduleCelebrityNotificationFetch(const engine::DateTime& moment) {
    // Without a manager the moment is dropped, not kept for later.
    if (NotificationsManager* notifications = Find<NotificationsManager>()) {
        notifications->NextCelebrityNotificationFetch.Set(moment);
    }
}

void GameNeighbours::TapQuizCloud(engine::GameObject& tapped) {
    // The search climbs from the tapped object through its parents, so a tap on a child of the
    // cloud counts as a tap on the cloud.
    if (auto* cloud = tapped.GetComponentInParent<QuizCloud>()) {
        cloud->CloudClick();
    }
}

GameNeighbours& GameNeighbours::Game() {
    // Built on the first call and kept until the process ends, so the pointer RunProgram installs
    // stays valid for the whole run.
    static GameNeighbours game;
    return game;
}

}  // namespace skyvane
