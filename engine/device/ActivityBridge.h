#pragma once
// The Android activity bridge: the data string of the intent the application's activity was
// opened with, the link that brings a login provider's token back. The activity keeps that
// link, so every read gives the same one until another link opens the application.
//
// On the desktop the link comes from the program's --link flag and from a script's "link URL"
// line, which replaces it and hands the game a focus gain, as a phone does when a link opens the
// running application. Without one the data string is absent.
#include <optional>
#include <string>

namespace engine {

class ActivityBridge {
public:
    ActivityBridge() = default;
    explicit ActivityBridge(std::optional<std::string> intentDataString)
        : m_intentDataString(std::move(intentDataString)) {}

    // The installed bridge, or a process-wide one without a link.
    static ActivityBridge& Current();
    // Installs a bridge (not owned); null goes back to the process-wide one.
    static void SetCurrent(ActivityBridge* bridge);

    // getIntent().getDataString(): the link the activity holds, if any.
    const std::optional<std::string>& GetIntentDataString() const { return m_intentDataString; }
    void SetIntentDataString(std::optional<std::string> link) {
        m_intentDataString = std::move(link);
    }

private:
    std::optional<std::string> m_intentDataString;
};

}  // namespace engine
