#pragma once
// Scripted input for automation: a file of lines, one command each, run in order from the first
// frame on. The commands:
//   wait S                   waits S seconds of real time
//   until EVENT S            waits until a trace event that begins with EVENT ("screen entered
//                            HomeScreen"), at most S seconds of real time; the events since
//                            the line before it began count too
//   tap NAME                 presses at the centre of the first active object of that name on
//                            the screen and releases there on the next frame
//   drag NAME DX DY S        presses at its centre, moves by DX, DY screen pixels in even
//                            steps, one a frame, as many as S seconds hold at 60 frames a
//                            second (at least one), and releases on the frame after the last
//   back                     presses the back key
//   focus true|false         the application gains or loses the focus
//   pause true|false         the application is paused or resumed
//   screenshot FILE          writes the current frame as a PNG at the reference size
//   quit                     ends the run
//   link URL                 the application is opened with the link while it runs: the
//                            activity holds it and the game gains the focus
// Names may contain spaces (a drag's name is everything before its three numbers). Empty lines
// are skipped. Pointer input goes through Input, so the event system sees it as it sees the
// mouse. A line that cannot be parsed stops the run before its first frame; a line that cannot
// be done (no such object, a screenshot that cannot be written, an event that does not come in
// time) stops it when it is reached.
// Either way the error names the line, and the program exits with status 3. After the last
// line the run goes on until the game quits or the run's --seconds are up.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

struct ScriptLine {
    enum class Command { Wait, Until, Tap, Drag, Back, Focus, Pause, Screenshot, Quit, Link };
    int number = 0;    // from 1
    std::string text;  // as written, for error messages
    Command command = Command::Wait;
    std::string argument;  // the object's name, the file or the event
    double seconds = 0;
    engine::Vector2 offset;
    bool flag = false;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::string error;  // empty when every line parsed
};

ParsedScript ParseScript(std::string_view text);

// Where an object's centre lies on the screen: the middle of a widget's rectangle (through its
// canvas's camera when the canvas lies in the world), else its position through the main
// camera. Nothing when it cannot be seen by any camera.
std::optional<engine::Vector2> ScreenCentreOf(const engine::GameObject& object);

class ScriptRunner {
public:
    // Runs the lines on the engine, one step in each of its input phases.
    ScriptRunner(engine::Engine& engine, std::vector<ScriptLine> lines);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    bool failed() const { return m_failed; }
    bool finished() const { return m_next >= m_lines.size() && !m_gesture; }

    // Goes on with the script; called once a frame.
    void Step();

private:
    struct Gesture {
        engine::Vector2 start;
        engine::Vector2 offset;
        // The moves to make, one a frame, and those made; released on the frame after the last.
        int steps = 0;
        int step = 0;

        engine::Vector2 Position() const;
    };

    // Runs one line; false when the frame's turn is over (a wait, a press).
    bool Run(const ScriptLine& line);
    void Fail(const ScriptLine& line, const std::string& reason);
    void StepGesture();
    // Whether the awaited event has come; fails the line once its time is up.
    bool StepUntil();
    void HearTrace(std::string_view event);

    engine::Engine& m_engine;
    std::vector<ScriptLine> m_lines;
    std::size_t m_next = 0;
    double m_waitUntil = 0;
    std::optional<Gesture> m_gesture;
    // The until line being waited for, its time limit and whether its event came.
    const ScriptLine* m_until = nullptr;
    double m_untilLimit = 0;
    bool m_untilHeard = false;
    // Trace events since the current line began, for an until line that follows it.
    std::vector<std::string> m_recentEvents;
    bool m_failed = false;
    int m_hook = 0;
    int m_traceWatch = 0;
};

}  // namespace app
