#include "core/session/SessionManager.h"

#include "core/AuxiliaryMethods.h"
#include "core/popup/PopupManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/time/DateTime.h"

namespace skyvane {

using engine::SceneManager;

engine::Ref<SessionManager> SessionManager::m_instance;

SessionManager* SessionManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<SessionManager>();
    }
    return m_instance.Get();
}

double SessionManager::Now() {
    return AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::UtcNow());
}

void SessionManager::Awake() {
    m_requestForbidden = OnRequestForbidden.Subscribe([this] { OnSessionExpired(); });
    m_sessionStart = Now();
    m_sessionPause = m_sessionStart;
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) {
        HandleApplicationPause();
    } else {
        HandleApplicationResume();
    }
}

void SessionManager::HandleApplicationPause() {
    m_sessionPause = Now();
}

void SessionManager::HandleApplicationResume() {
    // Data held over a long pause may be stale; the front scene fetches it afresh.
    if (Now() - m_sessionPause >= PauseTimeToEndSession) {
        HandleSessionExpired();
    }
}

void SessionManager::OnSessionExpired() {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    // Under linear retries every forbidden attempt shows the popup again, each replacing the one
    // before; an OK on any of them runs the swap. The texts are fixed English.
    engine::Ref<SessionManager> self = this;
    popups->ShowPopupOk("Ooops!", "Your session has expired, please login again!", "OK", [self] {
        if (self) {
            self->HandleSessionExpired();
        }
    });
}

void SessionManager::HandleSessionExpired() {
    // A "Main" only preloaded behind the front scene stays: it is the front scene's own, and
    // play would wait for ever without it.
    if (SceneManager::GetSceneByName("Main").isLoaded()) {
        SceneManager::UnloadSceneAsync("Main");
    }
    if (!SceneManager::GetSceneByName("WeatherApp").IsValid()) {
        SceneManager::LoadSceneAsync("WeatherApp", engine::LoadSceneMode::Additive);
    }
}

}  // namespace skyvane
