#pragma once
// Ends the player's session in the game scene. The request layer raises OnRequestForbidden on
// every answer with status 403; the manager then shows the expiry popup, whose OK swaps "Main"
// for the front scene "WeatherApp", through whose play button the player goes back in. Coming
// back after a pause of ten minutes or more does the same swap at once, without the popup.
// The stored token and the held profile stay as they are.
//
// It lives with its copy of "Managers" (it is not persistent), so every reload of that scene
// starts a new one with fresh times.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace skyvane {

class SessionManager : public engine::Component {
public:
    using RequestForbidden = engine::Event<>;

    // Seconds of pause after which a resume swaps the scenes.
    static constexpr double PauseTimeToEndSession = 600.0;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static SessionManager* Instance();

    // The moment the manager woke, in whole Unix seconds.
    double SessionStart() const { return m_sessionStart; }
    // The moment the application was last paused (at first the moment it woke).
    double SessionPause() const { return m_sessionPause; }

    // Raised by the request layer on every 403; the manager's own handler is its only one.
    RequestForbidden OnRequestForbidden;

    // Unloads "Main" when it is there and adds "WeatherApp" when it is not.
    void HandleSessionExpired();
    void HandleApplicationPause();
    void HandleApplicationResume();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSessionExpired();
    static double Now();

    static engine::Ref<SessionManager> m_instance;
    engine::Subscription m_requestForbidden;
    double m_sessionStart = 0.0;
    double m_sessionPause = 0.0;
};

}  // namespace skyvane
