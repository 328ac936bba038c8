/*
 * Tests the scripts that drive the game, at three levels. The parsing tests turn text into script
 * lines or into one error naming the bad line. The ScriptRunnerTest cases give parsed lines to a
 * runner and step an engine in the same process, reading the results from the shared Input state,
 * the log and the objects, so the number and length of the steps matter. The ProgramScriptTest
 * cases start the whole program with a script file and look only at its exit status, output and
 * pictures.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ActivityBridge.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

using app::ParseScript;
using app::ScriptLine;
using engine::Input;
using engine::Vector2;
using Command = ScriptLine::Command;

TEST(ScriptParsing, ReadsEveryCommand) {
    auto parsed = ParseScript(
        "wait 0.5\n"
        "tap Play Button\n"
        "\n"
        "drag Station List 0 -300.5 0.25\n"
        "back\n"
        "focus false\n"
        "pause true\n"
        "screenshot /tmp/shot one.png\n"
        "quit\n"
        "until screen entered HomeScreen 12.5\n");
    ASSERT_EQ(parsed.error, "");
    // Ten lines of text give nine entries, as the blank one is dropped.
    ASSERT_EQ(parsed.lines.size(), 9u);
    EXPECT_EQ(parsed.lines[0].command, Command::Wait);
    EXPECT_DOUBLE_EQ(parsed.lines[0].seconds, 0.5);
    EXPECT_EQ(parsed.lines[1].command, Command::Tap);
    EXPECT_EQ(parsed.lines[1].argument, "Play Button");
    EXPECT_EQ(parsed.lines[2].command, Command::Drag);
    // The number is the line's place in the text, counted from 1 with blank lines included: this
    // is the third entry but the fourth line. Error messages name a line by it.
    EXPECT_EQ(parsed.lines[2].number, 4);
    // Names may hold spaces: the last three words are the offset and the seconds, and what stands
    // before them is the name.
    EXPECT_EQ(parsed.lines[2].argument, "Station List");
    EXPECT_EQ(parsed.lines[2].offset, Vector2(0, -300.5f));
    EXPECT_DOUBLE_EQ(parsed.lines[2].seconds, 0.25);
    EXPECT_EQ(parsed.lines[3].command, Command::Back);
    EXPECT_EQ(parsed.lines[4].command, Command::Focus);
    EXPECT_FALSE(parsed.lines[4].flag);
    EXPECT_EQ(parsed.lines[5].command, Command::Pause);
    EXPECT_TRUE(parsed.lines[5].flag);
    EXPECT_EQ(parsed.lines[6].argument, "/tmp/shot one.png");
    EXPECT_EQ(parsed.lines[7].command, Command::Quit);
    EXPECT_EQ(parsed.lines[8].command, Command::Until);
    EXPECT_EQ(parsed.lines[8].argument, "screen entered HomeScreen");
    EXPECT_DOUBLE_EQ(parsed.lines[8].seconds, 12.5);
}

TEST(ScriptParsing, ABadLineIsNamedWithWhatIsWrong) {
    struct Case {
        // A view with its own length, because one case holds a NUL byte at which a plain C string
        // would end.
        std::string_view script;
        const char* error;
    };
    // Number parsers often accept "nan" and negative values, so both have their own case. A NUL
    // byte does not separate words, which makes "tap\0Play" one unknown command, and control bytes
    // are quoted in escaped form in the message.
    const Case cases[] = {
        {"wait 1\njump 3", "script line 2 'jump 3': unknown command"},
        {"wait soon", "script line 1 'wait soon': wait needs a number of seconds"},
        {"wait -1", "script line 1 'wait -1': wait needs a number of seconds"},
        {"wait nan", "script line 1 'wait nan': wait needs a number of seconds"},
        {"tap", "script line 1 'tap': tap needs an object name"},
        {"drag List 10 20", "script line 1 'drag List 10 20': drag needs NAME DX DY S"},
        {"drag List 10 x 1", "script line 1 'drag List 10 x 1': drag needs NAME DX DY S"},
        {"\n\nfocus yes", "script line 3 'focus yes': focus needs true or false"},
        {"pause", "script line 1 'pause': pause needs true or false"},
        {"screenshot", "script line 1 'screenshot': screenshot needs a file"},
        {"back now", "script line 1 'back now': back takes nothing after it"},
        {"quit 0", "script line 1 'quit 0': quit takes nothing after it"},
        {"link", "script line 1 'link': link needs a URL"},
        {std::string_view("tap\0Play", 8), "script line 1 'tap\\0Play': unknown command"},
        {"wait \x1b[2J", "script line 1 'wait \\x1b[2J': wait needs a number of seconds"},
        {"Tap Play", "script line 1 'Tap Play': unknown command"},
        {"until 10", "script line 1 'until 10': until needs EVENT S"},
        {"until scene loaded Main", "script line 1 'until scene loaded Main': until needs EVENT S"},
        {"until scene loaded -1", "script line 1 'until scene loaded -1': until needs EVENT S"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseScript(c.script);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        // One bad line leaves no lines at all, not even the good "wait 1" before "jump 3", so a
        // script with a mistake is not half run.
        EXPECT_TRUE(parsed.lines.empty());
    }
}

// Gives each test an engine and a canvas with one image, "Play", at a known place. The runner
// hooks itself to the engine, so after Run() a test only steps the engine and looks at what
// changed.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        // The screen's state is static and outlives a test, so it is put back before anything is
        // laid out on it.
        engine::Screen::Reset();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::GetRectTransform(canvas);
        canvas.AddComponent<engine::Canvas>();
        engine::Image& button = engine::AddWidget<engine::Image>(canvas, "Play");
        engine::RectTransform& rect = engine::GetRectTransform(button.gameObject());
        // With the anchors and the pivot all in the lower left corner, position and size are plain
        // screen pixels: Play covers x 100 to 300 and y 200 to 300, and its centre is (200, 250).
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({100, 200});
        rect.SetSizeDelta({200, 100});
    }

    std::unique_ptr<app::ScriptRunner> Run(const char* text) {
        auto parsed = ParseScript(text);
        EXPECT_EQ(parsed.error, "");
        return std::make_unique<app::ScriptRunner>(engine, std::move(parsed.lines));
    }

    // A member, so it exists before the constructor's body creates objects and outlives the runner
    // that a test holds as a local.
    engine::Engine engine;
};

TEST_F(ScriptRunnerTest, ATapPressesAtTheCentreAndReleasesOnTheNextFrame) {
    auto runner = Run("tap Play");
    // A tap takes two frames: this one holds the press and the next the release, and the script is
    // finished in the frame of the release.
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(200, 250, 0));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(200, 250, 0));
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed());
}

// Records the focus changes it is told of.
struct FocusRecorder : engine::Component {
    // On a gain it stores the link the bridge holds at that moment, which shows whether the link
    // was replaced before the focus change was sent.
    void OnApplicationFocus(bool hasFocus) override {
        links.push_back(hasFocus ? engine::ActivityBridge::Current().GetIntentDataString()
                                 : std::optional<std::string>("lost"));
    }
    std::vector<std::optional<std::string>> links;
};

TEST_F(ScriptRunnerTest, ALinkOpensTheRunningGameWithItAsAFocusGain) {
    // The game starts with one link, so that the recorder can tell the script's "second token"
    // from a leftover "first".
    engine::ActivityBridge bridge("com.skyvane.game://auth/google?first");
    engine::ActivityBridge::SetCurrent(&bridge);
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<FocusRecorder>();
    auto runner = Run("focus false\nlink com.skyvane.game://auth/guest?second token");
    engine.StepFrames(3);
    EXPECT_EQ(recorder.links, (std::vector<std::optional<std::string>>{
                                  "lost", "com.skyvane.game://auth/guest?second token"}));
    EXPECT_TRUE(runner->finished());
    // The bridge is a local of this test; a current pointer left set would dangle in the tests
    // that follow.
    engine::ActivityBridge::SetCurrent(nullptr);
}

TEST_F(ScriptRunnerTest, ATapClicksTheButtonThroughTheEventSystem) {
    engine::GameObject& play = *engine::GameObject::Find("Play");
    auto& button = play.AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A second button lies over the first one's right half and takes the taps there.
    engine::Image& cover = engine::AddWidget<engine::Image>(*play.parent(), "Cover");
    engine::RectTransform& rect = engine::GetRectTransform(cover.gameObject());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    // Cover spans x 250 to 300, clear of Play's centre at 200, while its own centre at 275 lies
    // over both buttons. A tap that went through to the lower one would make clicks 2.
    rect.SetAnchoredPosition({250, 200});
    rect.SetSizeDelta({50, 100});
    int coverClicks = 0;
    cover.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++coverClicks; });
    auto runner = Run("tap Play\ntap Cover\nwait 0.1");
    // Two taps take two frames each; the rest, held open by the wait, let the event system deal
    // with the last release.
    engine.StepFrames(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(ScriptRunnerTest, AWorldObjectIsTappedWhereTheMainCameraShowsIt) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    // An orthographic size of 5 shows 10 world units over the 1920 pixels of height, or 192 pixels
    // a unit. From the screen's centre at (540, 960), the cloud at (1, -2) lands on (732, 576).
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
    engine::GameObject& cloud = engine::GameObject::Create("Cloud");
    engine::GetTransform(cloud).SetPosition({1, -2, 0});
    auto runner = Run("tap Cloud");
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(540 + 192, 960 - 2 * 192, 0));
}

TEST_F(ScriptRunnerTest, ADragMovesInEvenStepsOneAFrameThenReleasesWhereItEnds) {
    // Half a second holds thirty frames at 60 a second: thirty steps of 10 pixels, each on its
    // own frame however long the frames take.
    auto runner = Run("drag Play 0 -300 0.5");
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().y, 250, 0.01);
    // Steps are counted in frames and not in time: a frame of 1.0 s and one of 0.001 s both move
    // the pointer by 10 pixels.
    const double frames[] = {0.25, 1.0, 0.001, 1.0 / 60};
    for (int step = 1; step <= 30; ++step) {
        engine.Step(frames[step % 4]);
        EXPECT_TRUE(Input::GetMouseButton(0)) << step;
        EXPECT_FALSE(Input::GetMouseButtonUp(0)) << step;
        EXPECT_NEAR(Input::mousePosition().x, 200, 0.01) << step;
        EXPECT_NEAR(Input::mousePosition().y, 250 - 10 * step, 0.01) << step;
    }
    // After the thirtieth move the button is still down; the release needs a frame of its own.
    EXPECT_FALSE(runner->finished());
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // 250 - 300 is below the screen's lower edge, and the pointer is not clamped to it.
    EXPECT_NEAR(Input::mousePosition().y, -50, 0.01);
    EXPECT_TRUE(runner->finished());
}

TEST_F(ScriptRunnerTest, ADragOfNoSecondsMakesOneMoveBeforeItsRelease) {
    // No seconds would make no steps, so one is the least a drag takes: press, a single move from
    // 200 to 240, release.
    auto runner = Run("drag Play 40 0 0");
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().x, 240, 0.01);
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_NEAR(Input::mousePosition().x, 240, 0.01);
    EXPECT_TRUE(runner->finished());
}

TEST_F(ScriptRunnerTest, ADragMovesAScrollViewAsFarAtSlowFramesAsAtSixtyASecond) {
    // A scroll view follows the pointer from where its drag begins, past the event system's
    // threshold; a drag made in a few long frames used to jump there at once and move it less,
    // or not at all.
    engine::GameObject& list = *engine::GameObject::Find("Play");
    engine::RectTransform& content = engine::AddWidget<engine::RectTransform>(list, "Content");
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    // Inertia would let the content glide on after the release, and a restricted movement type
    // could pull it back; either would blur the distance measured below.
    scroll.inertia = false;
    for (double frame : {1.0 / 60, 0.2, 0.4, 1.0}) {
        // The four rounds share one content object, so each has to start from zero again.
        content.SetAnchoredPosition({0, 0});
        // 0.3 s at 60 a second gives 18 steps of about 7.22 pixels. One step is under the
        // threshold of 10 and two make 14.44, which leaves 16 steps, or about 115.56 pixels, for
        // the content.
        auto runner = Run("drag Play 0 -130 0.3");
        // The drag needs 20 frames with its press and release; the cap keeps a runner that never
        // finishes from hanging the test.
        for (int frames = 0; !runner->finished() && frames < 100; ++frames) {
            engine.Step(frame);
        }
        ASSERT_TRUE(runner->finished()) << frame;
        // Eighteen steps of 130 / 18 pixels; the drag begins on the second, at the threshold of
        // 10 pixels, and the scroll view follows the pointer from there.
        EXPECT_NEAR(content.anchoredPosition().y, -(130.0 - 2 * 130.0 / 18), 0.01) << frame;
    }
}

TEST_F(ScriptRunnerTest, AWaitHoldsTheNextLineForItsSeconds) {
    auto runner = Run("wait 0.5\nback\nquit");
    // The first step starts the wait, so the time is taken after it.
    engine.Step(0.05);
    double started = engine.clock().realtimeSinceStartup();
    int frames = 0;
    while (!Input::GetKeyDown(engine::KeyCode::Escape) && frames < 100) {
        engine.Step(0.05);
        ++frames;
    }
    // Ten frames of 0.05 s make the half second; rounding may take one more.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 11);
    EXPECT_GE(engine.clock().realtimeSinceStartup() - started, 0.5 - 1e-9);
    // Back and quit each take a frame, so the quit is not yet requested when the key goes down.
    EXPECT_FALSE(engine.QuitRequested());
    engine.Step(0.05);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ScriptRunnerTest, TappingAMissingObjectEndsTheRunNamingTheLine) {
    engine::LogCapture log;
    // The object still exists but is inactive, which a tap treats as missing.
    engine::GameObject::Find("Play")->SetActive(false);
    auto runner = Run("wait 0\ntap Play\nquit");
    engine.StepFrames(3);
    EXPECT_TRUE(runner->failed());
    // The failure itself asks the engine to quit; the script's own quit line is not reached.
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "script line 2 'tap Play': no active object named 'Play'"));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(ScriptRunnerTest, AnUntilGoesOnInTheFrameAfterAnEventThatBeginsWithItsText) {
    // Tracing is off, as in a run without --trace: a script still hears the events.
    engine::Log::SetTraceEnabled(false);
    auto runner = Run("until screen entered Home 5\nback");
    engine.StepFrames(3);
    engine::Log::Trace("screen entered Settings");
    engine.StepFrames(3);
    EXPECT_FALSE(runner->finished());
    // "screen entered Home" is the beginning of this event, which is enough; "screen entered
    // Settings" above was not. Hearing it presses nothing yet: the next line runs in the next
    // step.
    engine::Log::Trace("screen entered HomeScreen");
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed());
}

TEST_F(ScriptRunnerTest, AnEventWhileTheLineBeforeTheUntilRunsCounts) {
    auto runner = Run("wait 0.5\nuntil scene loaded Main 5\nback");
    engine.Step(0.05);
    engine::Log::Trace("scene loaded Main (additive)");
    // This one long frame ends the wait, finds the event already heard and goes on to the back
    // key, all in the same step.
    engine.Step(0.6);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(runner->finished());
}

TEST_F(ScriptRunnerTest, AnEventBeforeTheLineBeforeTheUntilDoesNotCount) {
    auto runner = Run("wait 0.5\nwait 0.5\nuntil scene loaded Main 5\nback");
    engine.Step(0.05);
    engine::Log::Trace("scene loaded Main (additive)");
    // Thirty frames make 1.5 s: both waits are over and the until has been running for about half
    // a second, far from its limit of 5, so it is neither finished nor failed.
    engine.StepFrames(30, 0.05);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(runner->finished());
}

TEST_F(ScriptRunnerTest, AnEventThatDoesNotComeInTimeEndsTheRunNamingTheLine) {
    engine::LogCapture log;
    auto runner = Run("until screen entered HomeScreen 1.5\nback");
    // 1.4 s is still inside the limit of 1.5; the two frames after it reach 1.6 s.
    engine.StepFrames(14, 0.1);
    EXPECT_FALSE(runner->failed());
    engine.StepFrames(2, 0.1);
    EXPECT_TRUE(runner->failed());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "script line 1 'until screen entered HomeScreen 1.5': no trace event "
                        "'screen entered HomeScreen' within 1.5 seconds"));
    // Coming late, the event does not revive the script: the back line after the until stays
    // unrun.
    engine::Log::Trace("screen entered HomeScreen");
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
}

using testing_support::ProgramRun;
using testing_support::RunProgram;

class ProgramScriptTest : public ::testing::Test {
protected:
    std::string Script(const std::string& text) {
        auto file = folder / "script.txt";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it. A second call in one test would overwrite the first script.
        std::ofstream(file) << text;
        return file.string();
    }
    // The store gets a folder of its own beside the script, and the 20 seconds bound a run whose
    // script does not quit.
    std::string Arguments(const std::string& script) {
        return "--headless --seconds 20 --data-dir " + (folder / "data").string() + " --script " +
               script;
    }

    testing_support::ScratchFolder folder;
};

TEST_F(ProgramScriptTest, ABadLineEndsTheRunWithStatusThreeNamingIt) {
    ProgramRun run = RunProgram(Arguments(Script("wait 0.1\nwiggle Play\nquit\n")));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("error: script line 2 'wiggle Play': unknown command"),
              std::string::npos)
        << run.output;
}

TEST_F(ProgramScriptTest, TappingAnObjectThatIsNotThereEndsTheRunWithStatusThree) {
    // Each line parses, so the failure comes only while the script runs; it ends with the same
    // status 3 as a line that cannot be parsed.
    ProgramRun run = RunProgram(Arguments(Script("wait 0.05\ntap Nowhere\nquit\n")));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("error: script line 2 'tap Nowhere': no active object named "
                              "'Nowhere'"),
              std::string::npos)
        << run.output;
}

TEST_F(ProgramScriptTest, AnUnreadableScriptIsABadArgument) {
    ProgramRun run = RunProgram(Arguments((folder / "missing.txt").string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("skyvane: cannot read script file '" +
                              (folder / "missing.txt").string() + "'"),
              std::string::npos)
        << run.output;
}

TEST_F(ProgramScriptTest, ScreenshotsOfAHeadlessRunArePngsOfTheReferenceSize) {
    auto during = folder / "during.png";
    auto last = folder / "last.png";
    // Two ways to a picture in one run: the script's command midway, and the --screenshot
    // argument, whose picture has to come out although the script has left the game unfocused and
    // paused.
    ProgramRun run = RunProgram(Arguments(Script("wait 0.05\nscreenshot " + during.string() +
                                                 "\nback\nfocus false\npause true\nquit\n")) +
                                " --screenshot " + last.string());
    EXPECT_EQ(run.status, 0) << run.output;
    for (const auto& file : {during, last}) {
        auto bytes = engine::Resources::ReadFile(file);
        ASSERT_TRUE(bytes.has_value()) << file;
        engine::TexturePtr picture = engine::ImageCodec::Decode(*bytes);
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(picture->width, 1080);
        EXPECT_EQ(picture->height, 1920);
    }
}

TEST_F(ProgramScriptTest, AScreenshotThatCannotBeWrittenEndsTheRunWithStatusThree) {
    ProgramRun run =
        RunProgram(Arguments(Script("screenshot " + (folder / "no/such/folder.png").string())));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("': cannot write the screenshot"), std::string::npos) << run.output;
}

TEST_F(ProgramScriptTest, AFolderNamedAsTheScriptIsABadArgument) {
    // On Linux a folder can be opened as a file stream and only reading it fails, so a check that
    // the file opens would not be enough to give status 2.
    std::filesystem::create_directory(folder / "scripts");
    ProgramRun run = RunProgram(Arguments((folder / "scripts").string()));
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(
        run.output.find("skyvane: cannot read script file '" + (folder / "scripts").string() + "'"),
        std::string::npos)
        << run.output;
}

}  // namespace
