#pragma once
// Facts about the running application and the few switches the game sets on it: platform,
// version, identifier and system language (from the settings, else the platform's own),
// target frame rate, running in the background, whether the back key quits by itself, and
// quitting. One process-wide state, set up by Configure; the frame loop reads the switches.
//
// Links open in the system's browser or mail handler. On the desktop the opener program
// (xdg-open) is started with posix_spawnp and the link as its one argument, never through a
// shell, so no character of a link can run a command. Only http, https, mailto and the
// application stores' schemes are opened: a link from the backend can name nothing else, and
// a link can never be mistaken for an option of the opener. Tests record links instead.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceSettings.h"

namespace engine {

enum class LinkOpening {
    // Start the opener program.
    System,
    // Only remember the links, for tests.
    Record,
};

class Application {
public:
    // Resets every value and switch to the settings and the platform's defaults. Links open
    // through the settings' opener.
    static void Configure(const DeviceSettings& settings);

    // "linux" on the desktop unless the settings name another ("android", "ios").
    static const std::string& platform();
    static const std::string& version();
    static const std::string& identifier();
    // One English word: "English", "Polish", "Italian".
    static const std::string& systemLanguage();
    // The game never runs inside an engine editor.
    static bool isEditor() { return false; }

    // Frames per second the loop aims at; -1 leaves it to the loop's own default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    // On by default: the back key (Escape) quits the application. When off it is only
    // raised as the back key for the screens to handle.
    static bool backKeyQuits();
    static void SetBackKeyQuits(bool quits);
    // The input layer calls this on every back-key press; it quits when backKeyQuits is on
    // and says so. Otherwise the input layer raises the key for the screens.
    static bool BackKeyPressed();

    // Asks the frame loop to end at the end of this frame (the running engine is told too). The
    // process exits with the status of the first quit that gave one other than 0.
    static void Quit(int exitStatus = 0);
    static bool isQuitRequested();
    static int exitStatus();

    // Opens the link (see the module comment); false when it was refused or could not be
    // handed over, which is logged as a warning without the link itself.
    static bool OpenURL(std::string_view link);
    static void SetLinkOpening(LinkOpening mode);
    // The opener program: a name looked up on PATH or a path.
    static void SetLinkOpener(std::string program);
    // Links handed over since Configure, in order, in either mode.
    static const std::vector<std::string>& OpenedLinks();

    // Collects opener processes that have ended, so none lingers; called once per frame.
    static void Tick();
    // Waits until every opener started so far has ended. For tests: a desktop opener may
    // stay until the browser it started is closed.
    static void WaitForLinkOpeners();
};

}  // namespace engine
