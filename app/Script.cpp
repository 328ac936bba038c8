/*
 * Reads a text of input commands and plays them into the engine from a per-frame hook. ParseScript
 * turns the text into ScriptLines and gives up at the first bad one; ScriptRunner then has Step
 * run as many lines in a frame as it can, until one must wait. Step checks three kinds of waiting
 * in order: a gesture under way, an until line, and the time set by wait. Trace events reach the
 * until state through HearTrace, between or during steps, and Fail ends the script from wherever
 * it is called.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/device/ActivityBridge.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

namespace app {

namespace {

using Command = ScriptLine::Command;

// Returns a view into the same characters, not a copy; ParseLine depends on that when it subtracts
// data pointers. Dropping "\r" lets files with Windows line ends read the same.
std::string_view Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The whole text must be a finite number: "1.5s" returns false, though value then already holds
// 1.5.
bool ParseNumber(std::string_view text, double& value) {
    if (text.empty()) {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Runs of blanks count as one separator, so no word is empty. The words are views into text, which
// lets ParseLine work out where a word starts.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t begin = text.find_first_not_of(" \t", at);
        if (begin == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(" \t", begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return words;
}

// A drag moves one step a frame, as many as its seconds hold at the program's 60 frames a second,
// so that slow frames stretch it instead of turning it into a few jumps: a widget begins to follow
// the pointer only once it has gone past the drag threshold, and a drag made of one jump would
// not move it at all.
constexpr double kDragStepsPerSecond = 60.0;

// 0.5 seconds gives 30 steps. A drag of 0 seconds still gets one step, so that it reaches its end
// point before the release.
int DragSteps(double seconds) {
    double steps = std::round(seconds * kDragStepsPerSecond);
    if (steps < 1.0) {
        return 1;
    }
    // Casting a double beyond the range of int is undefined, so very long drags are capped
    // instead.
    return steps < static_cast<double>(std::numeric_limits<int>::max())
               ? static_cast<int>(steps)
               : std::numeric_limits<int>::max();
}

std::string LineLabel(int number, std::string_view text) {
    // Control characters are shown escaped: a NUL would otherwise end the logged message there
    // and lose the reason that follows.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (char c : text) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
        // characters below; unsigned they are 0x80 and up, and are copied as they are.
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            shown += "\\0";
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            shown += "\\x";
            // The high half of the byte comes first, so 0x1b is shown as \x1b.
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return "script line " + std::to_string(number) + " '" + shown + "'";
}

// Reads one line into the command; returns what is wrong with it, or "".
std::string ParseLine(std::string_view text, ScriptLine& line) {
    // The text comes trimmed and not empty, so the command has at least one character. With no
    // blank in it, substr up to npos takes the whole text.
    std::size_t space = text.find_first_of(" \t");
    std::string_view command = text.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : Trim(text.substr(space));
    if (command == "wait") {
        line.command = Command::Wait;
        if (!ParseNumber(rest, line.seconds) || line.seconds < 0) {
            return "wait needs a number of seconds";
        }
    } else if (command == "until") {
        line.command = Command::Until;
        std::vector<std::string_view> words = Words(rest);
        // Only the last word is the number, so the event may contain spaces: "until scene loaded
        // 5" waits up to 5 seconds for "scene loaded".
        if (words.size() < 2 || !ParseNumber(words.back(), line.seconds) || line.seconds < 0) {
            return "until needs EVENT S";
        }
        line.argument = std::string(Trim(rest.substr(0, words.back().data() - rest.data())));
    } else if (command == "tap") {
        line.command = Command::Tap;
        if (rest.empty()) {
            return "tap needs an object name";
        }
        line.argument = std::string(rest);
    } else if (command == "drag") {
        line.command = Command::Drag;
        std::vector<std::string_view> words = Words(rest);
        double dx = 0;
        double dy = 0;
        std::size_t count = words.size();
        // The count is tested first, since count - 3 would wrap around for fewer words. In "drag
        // Map Pin 0 -120 0.5" the last three words are the numbers and "Map Pin" is the name.
        if (count < 4 || !ParseNumber(words[count - 3], dx) || !ParseNumber(words[count - 2], dy) ||
            !ParseNumber(words[count - 1], line.seconds) || line.seconds < 0) {
            return "drag needs NAME DX DY S";
        }
        line.offset = {static_cast<float>(dx), static_cast<float>(dy)};
        // The name is everything before the numbers, spaces inside it included.
        line.argument = std::string(Trim(rest.substr(0, words[count - 3].data() - rest.data())));
    } else if (command == "focus" || command == "pause") {
        line.command = command == "focus" ? Command::Focus : Command::Pause;
        if (rest != "true" && rest != "false") {
            return std::string(command) + " needs true or false";
        }
        line.flag = rest == "true";
    } else if (command == "screenshot") {
        line.command = Command::Screenshot;
        if (rest.empty()) {
            return "screenshot needs a file";
        }
        line.argument = std::string(rest);
    } else if (command == "link") {
        line.command = Command::Link;
        if (rest.empty()) {
            return "link needs a URL";
        }
        line.argument = std::string(rest);
    } else if (command == "back" || command == "quit") {
        line.command = command == "back" ? Command::Back : Command::Quit;
        if (!rest.empty()) {
            return std::string(command) + " takes nothing after it";
        }
    } else {
        return "unknown command";
    }
    return "";
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript parsed;
    std::size_t start = 0;
    int number = 0;
    // The last line needs no newline: end falls back to the text's size, and start then moves past
    // it and stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Blank lines are counted too, so that the number in an error matches the line in the
        // file.
        ++number;
        std::string_view written = Trim(text.substr(start, end - start));
        start = end + 1;
        if (written.empty()) {
            continue;
        }
        ScriptLine line;
        line.number = number;
        // Copied, because the line outlives the text: RunProgram drops its text before the run
        // begins.
        line.text = std::string(written);
        if (std::string error = ParseLine(written, line); !error.empty()) {
            parsed.error = LineLabel(number, written) + ": " + error;
            // The caller gets either the whole script or an error, never the lines before the
            // mistake.
            parsed.lines.clear();
            return parsed;
        }
        parsed.lines.push_back(std::move(line));
    }
    return parsed;
}

// The point to press for an object: the middle of its rectangle if it lies in a canvas, else its
// origin as the main camera sees it. A rectangle without a canvas takes the second way.
std::optional<engine::Vector2> ScreenCentreOf(const engine::GameObject& object) {
    if (engine::RectTransform* rect = engine::FindRectTransform(object)) {
        if (engine::Canvas* canvas = engine::Canvas::FindCanvas(object)) {
            auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even of a
            // rotated rectangle.
            engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            bool overlay =
                canvas->rootCanvas().renderMode() == engine::RenderMode::ScreenSpaceOverlay;
            // An overlay canvas is laid out in screen coordinates already, so a null camera is
            // right there; in the other modes it means that nothing shows the object.
            engine::Camera* camera = overlay ? nullptr : canvas->eventCamera();
            if (!overlay && camera == nullptr) {
                return std::nullopt;
            }
            return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
        }
    }
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    engine::Vector3 position =
        engine::LocalToWorldOf(object).MultiplyPoint3x4(engine::Vector3::zero);
    engine::Vector3 screen = camera->WorldToScreenPoint(position);
    return engine::Vector2(screen.x, screen.y);
}

// Both callbacks capture this, so the runner must stay at one address and end before the engine
// does. RunProgram builds it in place, after the engine.
ScriptRunner::ScriptRunner(engine::Engine& engine, std::vector<ScriptLine> lines)
    : m_engine(engine), m_lines(std::move(lines)) {
    // Before Input's latch, so that a press made in a frame is seen in that frame.
    m_hook = m_engine.AddFrameHook(engine::FramePhase::Input, [this] { Step(); });
    engine::Input::Attach();
    m_traceWatch = engine::Log::WatchTrace([this](std::string_view event) { HearTrace(event); });
}

ScriptRunner::~ScriptRunner() {
    engine::Log::UnwatchTrace(m_traceWatch);
    m_engine.RemoveFrameHook(m_hook);
}

void ScriptRunner::HearTrace(std::string_view event) {
    // The argument is matched as a prefix, so "scene" is satisfied by "scene loaded". Only a flag
    // is set here; the script moves on in the next Step, not inside the logging call.
    if (m_until != nullptr && event.starts_with(m_until->argument)) {
        m_untilHeard = true;
    }
    // Only an until line looks back, so nothing is kept while none follows.
    if (m_next < m_lines.size() && m_lines[m_next].command == Command::Until) {
        // m_next is the line still to come, so events are kept while the line before an until runs
        // or waits. If that line is an until too, one event can serve both.
        m_recentEvents.emplace_back(event);
    }
}

bool ScriptRunner::StepUntil() {
    // The flag is tested before the limit, so an event heard by this frame counts even if the time
    // has just run out.
    if (m_untilHeard) {
        m_until = nullptr;
        return true;
    }
    if (m_engine.clock().realtimeSinceStartup() >= m_untilLimit) {
        // A stream writes 5 as "5", where std::to_string would give "5.000000".
        std::ostringstream limit;
        limit << m_until->seconds;
        Fail(*m_until,
             "no trace event '" + m_until->argument + "' within " + limit.str() + " seconds");
    }
    return false;
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& reason) {
    engine::Log::Error(LineLabel(line.number, line.text) + ": " + reason);
    m_failed = true;
    // Moving to the end keeps the loop in Step from running further lines. The line parameter
    // refers into m_lines, so clearing m_until below does not affect it.
    m_next = m_lines.size();
    m_gesture.reset();
    m_until = nullptr;
    m_engine.RequestQuit();
}

void ScriptRunner::Step() {
    if (m_failed) {
        return;
    }
    // A gesture takes the whole frame, the one of its release included; the next line starts a
    // frame later.
    if (m_gesture) {
        StepGesture();
        return;
    }
    // An until that has been satisfied falls through, so the lines after it run in this same
    // frame.
    if (m_until != nullptr && !StepUntil()) {
        return;
    }
    if (m_engine.clock().realtimeSinceStartup() < m_waitUntil) {
        return;
    }
    while (m_next < m_lines.size() && !m_failed) {
        // Advanced before the line runs, so that HearTrace already sees the following line while
        // this one raises events.
        const ScriptLine& line = m_lines[m_next++];
        if (line.command != Command::Until) {
            // An until looks back no further than the start of the line before it.
            m_recentEvents.clear();
        }
        if (!Run(line)) {
            return;
        }
    }
}

// Called once a frame after the press. A drag of 30 steps moves on 30 frames and lets go on the
// 31st; a tap has no steps and goes straight to the release.
void ScriptRunner::StepGesture() {
    Gesture& gesture = *m_gesture;
    if (gesture.step < gesture.steps) {
        ++gesture.step;
        engine::Input::SimulatePointerMove(gesture.Position());
        return;
    }
    engine::Input::SimulatePointerUp(gesture.Position());
    m_gesture.reset();
}

// Worked out from the start each time rather than added up, so rounding does not build up. With
// offset (0, -120), step 15 of 30 lies 60 below the start.
engine::Vector2 ScriptRunner::Gesture::Position() const {
    float done = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0.0f;
    return start + offset * done;
}

// Returns true if the next line may run in the same frame, and false if the frame must end here or
// the line failed.
bool ScriptRunner::Run(const ScriptLine& line) {
    switch (line.command) {
        case Command::Wait:
            // Even "wait 0" ends the frame, and the next line runs in the following one.
            m_waitUntil = m_engine.clock().realtimeSinceStartup() + line.seconds;
            return false;
        case Command::Until: {
            // The event may have been raised by the line before, ahead of this one being reached,
            // so the kept events are searched before any waiting starts.
            bool heard = std::any_of(
                m_recentEvents.begin(), m_recentEvents.end(),
                [&line](const std::string& event) { return event.starts_with(line.argument); });
            m_recentEvents.clear();
            if (heard) {
                return true;
            }
            // Points into m_lines, which must therefore not change while the script runs.
            m_until = &line;
            m_untilHeard = false;
            m_untilLimit = m_engine.clock().realtimeSinceStartup() + line.seconds;
            return false;
        }
        case Command::Tap:
        case Command::Drag: {
            engine::GameObject* object = engine::GameObject::Find(line.argument);
            if (object == nullptr) {
                Fail(line, "no active object named '" + line.argument + "'");
                return false;
            }
            std::optional<engine::Vector2> centre = ScreenCentreOf(*object);
            if (!centre) {
                Fail(line, "'" + line.argument + "' is seen by no camera");
                return false;
            }
            engine::Input::SimulatePointerDown(*centre);
            // A tap has no steps: it lets go where it pressed on the next frame.
            m_gesture = Gesture{*centre, line.offset,
                                line.command == Command::Drag ? DragSteps(line.seconds) : 0};
            return false;
        }
        case Command::Back:
            engine::Input::SimulateBackKey();
            // Ends the frame, so that the key press is not mixed with the input of the next line.
            return false;
        case Command::Focus:
            m_engine.SendApplicationFocus(line.flag);
            return true;
        case Command::Pause:
            m_engine.SendApplicationPause(line.flag);
            return true;
        case Command::Link:
            // Set before the focus is sent, so that code reading the link on focus finds the new
            // one.
            engine::ActivityBridge::Current().SetIntentDataString(line.argument);
            m_engine.SendApplicationFocus(true);
            return true;
        case Command::Screenshot:
            if (!engine::SaveScreenshot(line.argument)) {
                Fail(line, "cannot write the screenshot");
                return false;
            }
            return true;
        case Command::Quit:
            // Lines after quit are not run, even if the engine goes through further frames.
            m_next = m_lines.size();
            m_engine.RequestQuit();
            return false;
    }
    return true;
}

}  // namespace app
