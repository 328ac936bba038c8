/*
 * Drives small user interface components one at a time and reads the results from what they
 * change: label text, a rotation, an animator flag, the recorded links or the quit request. The
 * fixture configures a device with a fixed version and has links recorded instead of opened, so a
 * click leaves something to compare. Application settings and the source of the player id are
 * global, so they are put back after a test. The quit test stands outside the fixture and
 * configures the application itself, because it does so again between two clicks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/shell/LoadinImageRotator.h"
#include "core/shell/LoadingPageText.h"
#include "core/shell/LoadingScript.h"
#include "core/shell/MailToSupportScript.h"
#include "core/shell/MockManager.h"
#include "core/shell/OpenLinkButton.h"
#include "core/shell/QuitAppButton.h"
#include "core/shell/QuitOverlayScript.h"
#include "core/shell/VersionTextScript.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

class ShellWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DeviceSettings device;
        device.appVersion = "1.4.2";
        engine::Application::Configure(device);
        engine::Application::SetLinkOpening(engine::LinkOpening::Record);
    }
    void TearDown() override {
        engine::Application::Configure({});
        skyvane::MailToSupportScript::SetPlayerIdSource(nullptr);
    }

    // The text is added before the caller adds the component under test, so it is already there
    // when that component first looks for it.
    GameObject& Label(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Text>();
        return object;
    }

    engine::Engine engine;
};

TEST_F(ShellWidgetsTest, TheBusyIndicatorStaysWhileAnyLoadingIsCounted) {
    GameObject& object = GameObject::Create("Loading");
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The busy state reaches the animator through this bool, and GetBool below reads it by the
    // same name.
    controller->parameters.push_back({"isLoading", engine::AnimatorParameterType::Bool, 0.0f});
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    animator.SetController(controller);
    auto& loading = object.AddComponent<skyvane::LoadingScript>();
    // Assigned before the first step, so the component has its animator in its first frame.
    loading.LoadingAnimator = &animator;
    engine.Step();

    // One call and the state expected after it: start picks the call, count is the counter and
    // shown the animator flag.
    struct Step {
        bool start;
        int count;
        bool shown;
    };
    // Finishing before any start, then two starts and three finishes.
    const Step steps[] = {{false, 0, false}, {true, 1, true},   {true, 2, true},
                          {false, 1, true},  {false, 0, false}, {false, 0, false}};
    // The counter does not go below 0. The early finish leaves it at 0, so the next start gives 1.
    // After two starts, one finish leaves 1 and the indicator stays on; the second finish turns it
    // off.
    for (const auto& [start, count, shown] : steps) {
        start ? loading.StartLoading() : loading.FinishLoading();
        EXPECT_EQ(loading.loadings, count);
        EXPECT_EQ(animator.GetBool("isLoading"), shown);
    }
}

TEST_F(ShellWidgetsTest, TheLoadingTextCyclesItsDotsUntilItsObjectIsHidden) {
    GameObject& object = Label("LoadingText");
    object.AddComponent<skyvane::LoadingPageText>();
    auto* text = object.GetComponent<engine::Text>();
    engine.Step();  // first frame: ""
    // The first entry is the text of the first frame. Each whole second adds one more, so four
    // seconds show the dots growing to three and then starting over.
    std::vector<std::string> seen{text->text()};
    for (int second = 0; second < 4; ++second) {
        engine.StepSeconds(1.0);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", ""}));

    // Hiding the object ends the cycle for good. Showing it again does not restart the dots, so
    // the text set by hand is still there after three seconds.
    object.SetActive(false);
    engine.Step();
    object.SetActive(true);
    text->SetText("frozen");
    engine.StepSeconds(3.0);
    EXPECT_EQ(text->text(), "frozen");
}

TEST_F(ShellWidgetsTest, TheSpinnerTurnsClockwiseByItsSpeedEveryFrame) {
    GameObject& object = GameObject::Create("Spinner");
    auto& transform = object.AddComponent<engine::RectTransform>();
    object.AddComponent<skyvane::LoadinImageRotator>().rotationSpeed = 2.0f;
    // The speed is degrees per frame, not per second. Ten frames at 2 make 20 degrees, and a
    // clockwise turn is negative around z, so the angle reads 360 - 20 = 340.
    engine.StepFrames(10);
    // The first turn is at its first frame, then one per frame.
    EXPECT_NEAR(transform.localEulerAngles().z, 360.0f - 20.0f, 1e-3f);
}

TEST_F(ShellWidgetsTest, ALinkButtonOpensOnlyALinkThatIsSet) {
    auto& button = GameObject::Create("Link").AddComponent<skyvane::OpenLinkButton>();
    // This click has no url to open. The later comparison with exactly one entry shows once more
    // that it added nothing.
    button.Btn_OpenLink();
    EXPECT_TRUE(engine::Application::OpenedLinks().empty());
    button.url = "https://example.com/terms";
    button.Btn_OpenLink();
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{"https://example.com/terms"});
}

TEST_F(ShellWidgetsTest, TheSupportMailNamesThePlayerOrLeavesTheIdOut) {
    using skyvane::MailToSupportScript;
    // Without an id source the subject ends after the word "player", with no space or number sign
    // left over.
    EXPECT_EQ(MailToSupportScript::SupportMailLink(),
              "mailto:support@skyvane.example.com?subject=Skyvane%20feedback%20from%20player");
    // The id holds & and =, which have a meaning in a mail link: unescaped, the & would end the
    // subject and begin a cc field. In the link they appear as %26 and %3D, and the # before the
    // id as %23.
    MailToSupportScript::SetPlayerIdSource([] { return std::optional<std::string>("u-17&cc=x"); });
    GameObject::Create("Mail").AddComponent<MailToSupportScript>().Btn_Ask_OnClick();
    EXPECT_EQ(
        engine::Application::OpenedLinks(),
        std::vector<std::string>{"mailto:support@skyvane.example.com?subject=Skyvane%20feedback%"
                                 "20from%20player%20%23u-17%26cc%3Dx"});
}

TEST_F(ShellWidgetsTest, TheVersionLabelShowsTheLocalizedWordAndTheVersion) {
    engine::MemoryKeyValueStore store;
    engine::PlayerPrefs::SetStore(&store);
    store.SetString("game-language", "");
    GameObject::Create("LocalizationManager").AddComponent<skyvane::LocalizationManager>();
    GameObject& object = Label("Version");
    object.AddComponent<skyvane::VersionTextScript>();
    engine.Step();
    EXPECT_EQ(object.GetComponent<engine::Text>()->text(), "Version 1.4.2");
    // The store is local to this test, so the pointer is cleared before it goes out of scope. The
    // expectation above does not return early, so a failure there still reaches this line.
    engine::PlayerPrefs::SetStore(nullptr);
}

TEST_F(ShellWidgetsTest, TheCannedClaimAnswerFailsOrSucceeds) {
    EXPECT_EQ(skyvane::MockManager::MockedClaimNotification(true),
              R"({"error":"ERRBANKTRANSACTION","errorDescription":"Bank service unavailable"})");
    // The false case carries the word null as a quoted string, not a JSON null, and the same
    // description as the failure. Only the error field tells the two answers apart.
    EXPECT_EQ(skyvane::MockManager::MockedClaimNotification(false),
              R"({"error":"null","errorDescription":"Bank service unavailable"})");
}

}  // namespace

namespace {

TEST(QuitWidgets, BothQuitButtonsQuitThroughTheLoaderAndDoNothingWithoutIt) {
    engine::Engine engine;
    engine::Application::Configure({});
    auto& button = engine::GameObject::Create("Quit").AddComponent<skyvane::QuitAppButton>();
    auto& overlay =
        engine::GameObject::Create("Overlay").AddComponent<skyvane::QuitOverlayScript>();
    button.QuitApp();
    overlay.Btn_Quit_OnClick();
    // One check covers both clicks, since neither may have raised the request.
    EXPECT_FALSE(engine::Application::isQuitRequested());

    // The buttons look for the loader when they are clicked. The same two objects that did nothing
    // above now quit, without a step in between.
    engine::GameObject::Create("GameLoaderManager").AddComponent<skyvane::GameLoaderManager>();
    button.QuitApp();
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // The application is configured anew here to look at the overlay's request apart from the
    // button's.
    engine::Application::Configure({});
    overlay.Btn_Quit_OnClick();
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // No fixture resets the application after this test, so it leaves the default settings behind
    // itself.
    engine::Application::Configure({});
}

}  // namespace
