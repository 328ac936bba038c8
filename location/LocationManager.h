#pragma once
// The player's place in the game. The manager checks that the device location service can be
// used, reads the device position when it starts, every minute and on every focus change, and
// asks the location service for the station closest to each position read (a read asked for
// while another, or its station request, is under way joins it, and the checks and the first
// tick ask for none while a station read within the minute stands: a start sends one request).
// Every accepted answer, changed or not, becomes WeatherStationLocation and is raised through
// OnWeatherStationChange, so the weather, the pictures and the celebrity data refresh with it.
//
// The check polls the device service every 0.2 s of real time within its budget. When the
// service cannot be used the player is sent back to the permission scene; the position reads
// and the station requests go on regardless, and simply find nothing while the service is off.
//
// The object persists across scenes loaded alone and bears the name "LocationManager", because
// the restart destroys it by name.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"
#include "location/LocationService.h"
#include "location/WeatherStationData.h"

namespace skyvane {

class LocationManager : public engine::Component {
public:
    using WeatherStationChange = engine::Event<const WeatherStationData&>;

    // Set in the scene: the check's budget and the time between two periodic reads, in seconds.
    float maxWaitTimeSecForLocationEstablish = 15.0f;
    float locationUpdateIntervalSeconds = 60.0f;
    // What is left of the budget of the running check.
    float actualTimeLeftForLocationEstablish = 0.0f;
    // Desired accuracy in metres when the device service is started.
    static constexpr int locationAccuracyDistance = 10;
    // Lower-case country codes whose players skip the front weather scene.
    std::vector<std::string> countriesWithoutWeatherApp = {"it"};

    // The backend's base address followed by "/skyvane/location".
    static std::string LocationServiceConn();

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static LocationManager* Instance();

    bool IsLocationServiceEnabled() const { return m_isLocationServiceEnabled; }
    bool LocationServiceCheckDone() const { return m_locationServiceCheckDone; }
    // The last device position; all zero until the first read reported one.
    const engine::LocationInfo& LocationInfo() const { return m_locationInfo; }
    bool IsLocationInfoUpdating() const { return m_isLocationInfoUpdating; }
    // The accepted nearest station; none until the first accepted answer, never cleared.
    const std::optional<WeatherStationData>& WeatherStationLocation() const {
        return m_weatherStationLocation;
    }
    bool IsClosestWeatherStationLocationUpdating() const {
        return m_isClosestWeatherStationLocationUpdating;
    }

    // Raised with the station after every accepted closest-station answer.
    WeatherStationChange OnWeatherStationChange;

    // Starts a check of the device service; a check still polling goes on and shares the
    // budget.
    void InitializeLocationService();
    // Starts a position read, whose position goes to a closest-station request; nothing while a
    // read or a station request is under way.
    void UpdateLocationInformation();
    // Looks a station up by id; calls back exactly once, with none after a failure.
    void GetWeatherStationDetails(const std::string& locationID,
                                  LocationService::StationCallback callback);
    // True without a station, or when the station's lower-cased country is in the list.
    bool IsCountryWithoutWeatherApp() const;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Routine CheckLocationService();
    void ReportLocationServiceCheck(bool enabled);
    engine::Routine GetDeviceLocationData();
    void StoreLocationInfo(const engine::LocationInfo& info);
    void UpdateClosestWeatherStation();
    void OnClosestWeatherStation(std::optional<WeatherStationData> station);
    void SetWeatherStationLocation(const WeatherStationData& station);
    // A station is held for a position read less than the periodic interval ago.
    bool HasFreshStation() const;

    static engine::Ref<LocationManager> m_instance;
    bool m_isLocationServiceEnabled = false;
    bool m_locationServiceCheckDone = false;
    engine::LocationInfo m_locationInfo;
    bool m_isLocationInfoUpdating = false;
    engine::DateTime m_lastLocationUpdateTime = engine::DateTime::MinValue();
    std::optional<WeatherStationData> m_weatherStationLocation;
    bool m_isClosestWeatherStationLocationUpdating = false;
    // When the last position read started, and the read of the held station's position.
    engine::DateTime m_readStartTime = engine::DateTime::MinValue();
    engine::DateTime m_stationReadTime = engine::DateTime::MinValue();
};

}  // namespace skyvane
