#include "core/shell/IOSWebViewHandler.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"

namespace skyvane {

engine::Ref<IOSWebViewHandler> IOSWebViewHandler::m_instance;

IOSWebViewHandler* IOSWebViewHandler::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<IOSWebViewHandler>();
    }
    return m_instance.Get();
}

void IOSWebViewHandler::OpenURL(const std::string& url) {
    if (engine::Application::isEditor()) {
        engine::Log::Info("Cannot open WebView in editor");
        return;
    }
    // FIXME: there is no in-app web view on the desktop; the link opens in the system browser.
    engine::Application::OpenURL(url);
}

}  // namespace skyvane
