#include "location/LocationManager.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/startup/GameLoaderManager.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

using engine::DeviceLocationService;
using engine::LocationServiceStatus;
using engine::Log;

namespace {

constexpr float kPollSeconds = 0.2f;
// A starting service gets three more seconds in a position read before its last fix is taken.
constexpr int kPositionReadWaits = 3;

std::string StatusName(LocationServiceStatus status) {
    return std::string(engine::LocationServiceStatusName(status));
}

}  // namespace

engine::Ref<LocationManager> LocationManager::m_instance;

std::string LocationManager::LocationServiceConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/location";
}

LocationManager* LocationManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<LocationManager>();
    }
    return m_instance.Get();
}

void LocationManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    InitializeLocationService();
}

void LocationManager::Update() {
    engine::DateTime now = engine::DateTime::Now();
    const bool firstTick = m_lastLocationUpdateTime == engine::DateTime::MinValue();
    if (firstTick || now >= m_lastLocationUpdateTime +
                                engine::TimeSpan::FromSeconds(locationUpdateIntervalSeconds)) {
        m_lastLocationUpdateTime = now;
        // The first tick is the start's read; the wake-up check's read, when it came first,
        // stands for it.
        if (!firstTick || !HasFreshStation()) {
            UpdateLocationInformation();
        }
    }
}

void LocationManager::OnApplicationFocus(bool /*hasFocus*/) {
    UpdateLocationInformation();
}

void LocationManager::InitializeLocationService() {
    m_isLocationServiceEnabled = false;
    m_locationServiceCheckDone = false;
    actualTimeLeftForLocationEstablish = maxWaitTimeSecForLocationEstablish;
    StartRoutine(CheckLocationService());
}

engine::Routine LocationManager::CheckLocationService() {
    DeviceLocationService& service = DeviceLocationService::Current();
    service.Start(static_cast<float>(locationAccuracyDistance));
    Log::Info("Location status: " + StatusName(service.status()));
    if (service.status() == LocationServiceStatus::Failed) {
        Log::Info("Location is disabled: " + StatusName(service.status()));
        ReportLocationServiceCheck(false);
        co_return;
    }
    if (service.status() == LocationServiceStatus::Running) {
        Log::Info("Location is enabled!");
        ReportLocationServiceCheck(true);
        co_return;
    }
    Log::Info("Starting location service for permissions testing");
    // The budget is counted down in float steps, as the scene's setting is a float: 15 s give
    // 76 polls.
    while (DeviceLocationService::Current().status() != LocationServiceStatus::Running &&
           actualTimeLeftForLocationEstablish > 0.0f) {
        actualTimeLeftForLocationEstablish -= kPollSeconds;
        co_await engine::WaitForSecondsRealtime{kPollSeconds};
    }
    LocationServiceStatus status = DeviceLocationService::Current().status();
    if (status == LocationServiceStatus::Running) {
        ReportLocationServiceCheck(true);
        co_return;
    }
    Log::Info("Location service is not running after waiting for it to initialize: " +
              StatusName(status));
    ReportLocationServiceCheck(false);
}

void LocationManager::ReportLocationServiceCheck(bool enabled) {
    m_isLocationServiceEnabled = enabled;
    if (enabled) {
        // A check's read is for the first position once the service runs. A station accepted
        // within the periodic interval already answers for it, and the timer brings the next.
        if (!HasFreshStation()) {
            UpdateLocationInformation();
        }
    } else {
        Log::Warning("Location permission is not grantend, going to location service error scene");
        if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
            loader->StartRoutine(loader->BackToLocationScreenAsync());
        }
    }
    m_locationServiceCheckDone = true;
}

void LocationManager::UpdateLocationInformation() {
    // A read asked for while another is under way, or while its station is still being asked
    // for, would bring the same position and the same station again: it joins that one.
    if (m_isLocationInfoUpdating || m_isClosestWeatherStationLocationUpdating) {
        return;
    }
    m_readStartTime = engine::DateTime::Now();
    StartRoutine(GetDeviceLocationData());
}

bool LocationManager::HasFreshStation() const {
    return m_weatherStationLocation.has_value() &&
           engine::DateTime::Now() <
               m_stationReadTime + engine::TimeSpan::FromSeconds(locationUpdateIntervalSeconds);
}

engine::Routine LocationManager::GetDeviceLocationData() {
    m_isLocationInfoUpdating = true;
    DeviceLocationService& service = DeviceLocationService::Current();
    if (!service.isEnabledByUser() || service.status() == LocationServiceStatus::Failed) {
        m_isLocationInfoUpdating = false;
        co_return;
    }
    if (service.status() == LocationServiceStatus::Stopped) {
        service.Start(static_cast<float>(locationAccuracyDistance));
    }
    int waitsLeft = kPositionReadWaits;
    while (DeviceLocationService::Current().status() == LocationServiceStatus::Initializing &&
           waitsLeft > 0) {
        Log::Info("Waiting for additional second for location service to start");
        --waitsLeft;
        co_await engine::WaitForSeconds{1.0};
    }
    DeviceLocationService& now = DeviceLocationService::Current();
    if (now.status() == LocationServiceStatus::Running) {
        Log::Info("Got fresh location data");
        StoreLocationInfo(now.lastData());
    } else if (waitsLeft == 0) {
        Log::Info("Out of time for location service to start");
        StoreLocationInfo(now.lastData());
    } else {
        // The service stopped or failed while it was starting: no position this time.
        m_isLocationInfoUpdating = false;
    }
}

void LocationManager::StoreLocationInfo(const engine::LocationInfo& info) {
    m_isLocationInfoUpdating = false;
    if (info.latitude == 0.0f && info.longitude == 0.0f) {
        // A read that ended without a fix (phones report 0,0) is no position: asking for the
        // station there would put the player in the Gulf of Guinea.
        return;
    }
    m_locationInfo = info;
    UpdateClosestWeatherStation();
}

void LocationManager::UpdateClosestWeatherStation() {
    m_isClosestWeatherStationLocationUpdating = true;
    engine::Ref<LocationManager> self = this;
    StartRoutine(LocationService::RequestGetClosestLocation(
        m_locationInfo.latitude, m_locationInfo.longitude, LocationServiceConn(),
        [self](std::optional<WeatherStationData> station) {
            if (self) {
                self->OnClosestWeatherStation(std::move(station));
            }
        }));
}

void LocationManager::OnClosestWeatherStation(std::optional<WeatherStationData> station) {
    m_isClosestWeatherStationLocationUpdating = false;
    // A station without coordinates is the backend's "nothing near": the held one stays.
    if (!station || station->coord.lat == 0.0f || station->coord.lon == 0.0f) {
        return;
    }
    SetWeatherStationLocation(*station);
}

void LocationManager::SetWeatherStationLocation(const WeatherStationData& station) {
    m_weatherStationLocation = station;
    // Reads never overlap, so the station answers the last read started.
    m_stationReadTime = m_readStartTime;
    // A copy, so that a handler that replaces the station cannot change what the others get.
    WeatherStationData raised = station;
    OnWeatherStationChange.Raise(raised);
}

void LocationManager::GetWeatherStationDetails(const std::string& locationID,
                                               LocationService::StationCallback callback) {
    StartRoutine(LocationService::RequestGetLocationDetails(locationID, LocationServiceConn(),
                                                            std::move(callback)));
}

bool LocationManager::IsCountryWithoutWeatherApp() const {
    if (!m_weatherStationLocation) {
        return true;
    }
    if (m_weatherStationLocation->country.empty()) {
        return false;
    }
    std::string country = engine::ToLower(m_weatherStationLocation->country);
    return std::find(countriesWithoutWeatherApp.begin(), countriesWithoutWeatherApp.end(),
                     country) != countriesWithoutWeatherApp.end();
}

}  // namespace skyvane
