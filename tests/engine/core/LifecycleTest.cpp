/*
 * Checks the order and timing of component callbacks, from waking to destruction, by stepping an
 * engine and comparing lists of event names. Recorder components write "label.Event" strings
 * through a global pointer into the fixture's list, and TakeEvents empties that list, so an
 * expectation covers what happened since the last take. Activation changes call back at once,
 * while starts, updates and destruction wait for a step. Later tests use small components that
 * misbehave on purpose, such as blinking a child, moving it out of a dying parent or asking for
 * work during teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Null outside a test body. The fixture's engine is destroyed after TearDown, so callbacks from
// objects still alive then find null here and note nothing.
std::vector<std::string>* g_events = nullptr;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    int updates = 0;

protected:
    void Note(const char* what) {
        if (g_events != nullptr) {
            g_events->push_back(m_label + "." + what);
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Notes the first update and merely counts the rest, so a test may step many frames
        // without its event list growing.
        if (updates++ == 0) {
            Note("Update");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    std::string m_label;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    // Returns a copy and clears the list; tests also call it just to discard the events of their
    // preparation.
    std::vector<std::string> TakeEvents() {
        auto taken = events;
        events.clear();
        return taken;
    }
    std::vector<std::string> events;
    // Declared after the event list, so it is destroyed first, while the list still exists.
    Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AComponentAddedToAnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(TakeEvents(), (Events{"a.Awake", "a.OnEnable"}));
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Events{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstActivated) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>("a");
    engine.Step();
    EXPECT_TRUE(TakeEvents().empty());
    object.SetActive(true);
    EXPECT_EQ(TakeEvents(), (Events{"a.Awake", "a.OnEnable"}));
    // Awake belongs to the first activation alone. Switching off and on again gives just the
    // disable and enable pair, and no Start, because no step has run since waking.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(TakeEvents(), (Events{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildren) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = parent.AddChild("C");
    child.AddComponent<Recorder>("c");
    TakeEvents();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays set; it is inactive because its parent is.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(TakeEvents(), (Events{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ADisabledComponentStillWakesButIsNotEnabledOrUpdated) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("a");
    // Disabled before the object is first activated, so activation brings Awake without OnEnable,
    // and Start is held back until the component is enabled and a step runs.
    recorder.SetEnabled(false);
    object.SetActive(true);
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Events{"a.Awake"}));
    recorder.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Events{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>("a");
    engine::Ref<Recorder> handle(recorder);
    engine::Ref<GameObject> objectHandle(object);
    engine.Step();
    TakeEvents();
    engine::Destroy(object);
    // Destroy only marks the object: handles and Find still reach it until the next step ends. The
    // first update was noted earlier, so that step adds just the two closing events.
    EXPECT_TRUE(handle);
    EXPECT_EQ(GameObject::Find("A"), &object);
    EXPECT_TRUE(TakeEvents().empty());
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Events{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(objectHandle, nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithADelayWaitsThatMuchGameTime) {
    GameObject& object = GameObject::Create("A");
    engine::Ref<GameObject> handle(object);
    engine::Destroy(&object, 0.9);
    // 17 frames of 0.05 s reach 0.85 s, short of the 0.9 s delay; two more reach 0.95 s and the
    // object is gone.
    engine.StepSeconds(0.85, 0.05);
    EXPECT_TRUE(handle);
    engine.StepSeconds(0.1, 0.05);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ADelayedDestroyEndsOnTheSameFrameAsAWaitOfThatLength) {
    // Thirty frames of 1/60 s add up to a hair under 0.5 s in doubles.
    GameObject& object = GameObject::Create("A");
    engine::Ref<GameObject> handle(object);
    engine::Destroy(&object, 0.5);
    engine.StepFrames(29);
    EXPECT_TRUE(handle);
    // The thirtieth frame must count as 0.5 s although the summed time falls slightly short, so a
    // bare comparison of the sum with the delay would end one frame late.
    engine.Step();
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FocusAndPauseReachEveryActiveComponent) {
    GameObject::Create("A").AddComponent<Recorder>("a");
    GameObject& off = GameObject::Create("B");
    off.AddComponent<Recorder>("b");
    off.SetActive(false);
    // Drops the waking events and the OnDisable of "b", so the list below holds nothing but the
    // application messages.
    TakeEvents();
    engine.SendApplicationFocus(false);
    engine.SendApplicationPause(true);
    EXPECT_EQ(TakeEvents(), (Events{"a.Unfocus", "a.Pause"}));
}

TEST_F(LifecycleTest, ATemplateTreeWakesOnlyOnceItIsCompleteAndPlaced) {
    struct Holder : engine::Component {
        std::string seenInAwake;
        std::string field;
        // Reads both the field and the parent's name, so it gives the expected text only if waking
        // waits until the factory has returned and the copy has been placed under its parent.
        void Awake() override { seenInAwake = field + "/" + gameObject().parent()->name; }
    };
    engine::Template rowTemplate("Row", []() -> GameObject& {
        GameObject& root = GameObject::Create("Row");
        // The field is set after AddComponent returns. On an ordinary active object Awake would
        // already have run inside that call and seen an empty field.
        root.AddComponent<Holder>().field = "set in the template";
        root.AddChild("Label");
        return root;
    });
    GameObject& list = GameObject::Create("List");
    Holder* first = engine::Instantiate<Holder>(rowTemplate, &list);
    Holder* second = engine::Instantiate<Holder>(rowTemplate, &list);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->seenInAwake, "set in the template/List");
    EXPECT_EQ(list.childCount(), 2u);
    // The second copy has a "Label" child of its own, whose parent is that copy.
    EXPECT_EQ(list.GetChild(1).FindChild("Label")->parent(), &list.GetChild(1));
}

TEST_F(LifecycleTest, FindingByTypeSeesOnlyActiveObjectsInHierarchyOrder) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = a.AddChild("B");
    auto& inB = b.AddComponent<Recorder>("b");
    GameObject& c = GameObject::Create("C");
    auto& inC = c.AddComponent<Recorder>("c");
    // Both recorders are active, and B comes first because its parent A precedes C. With A
    // inactive the search passes over B and finds C.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), &inB);
    a.SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), &inC);
    // Passing true counts inactive objects too, so the one under A is included.
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    a.SetActive(true);
    EXPECT_EQ(GameObject::Find("A/B"), &b);
}

TEST_F(LifecycleTest, FixedUpdatesRunInStepsOfTwentyMilliseconds) {
    struct Fixed : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& fixed = GameObject::Create("F").AddComponent<Fixed>();
    engine.Step(0.0);  // starts it
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over. The next 0.03 s brings that to 0.04
    // s, enough for two more, four in total.
    engine.Step(0.05);
    EXPECT_EQ(fixed.steps, 2);
    engine.Step(0.03);
    EXPECT_EQ(fixed.steps, 4);
}

// Shows and hides a child within one Update, as a blinking indicator might.
struct Blinker : engine::Component {
    GameObject* child = nullptr;
    void Update() override {
        // Each showing could queue the child's unstarted component for its Start, and hiding it at
        // once means that Start does not run.
        child->SetActive(true);
        child->SetActive(false);
    }
};

TEST_F(LifecycleTest, AnObjectShownAndHiddenEveryFrameIsQueuedToStartAtMostOnce) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.AddChild("Child");
    child.SetActive(false);
    child.AddComponent<Recorder>("child");
    parent.AddComponent<Blinker>().child = &child;
    // These are running totals of the same clock, not separate runs. The queue must stay at one
    // entry or none whatever the number of frames, where an entry per showing would reach
    // hundreds.
    for (int frames : {10, 100, 1000}) {
        while (engine.clock().frameCount() < frames) {
            engine.Step();
        }
        EXPECT_LE(engine.PendingStartCount(), 1u) << frames << " frames";
    }
    // A queued component whose object is gone leaves the queue at the next Start pass.
    engine::Destroy(parent);
    // The parent and child go at the end of the first step; the Start pass of the second then
    // clears the entry left behind.
    engine.StepFrames(2);
    EXPECT_EQ(engine.PendingStartCount(), 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "child.Start"), 0);
}

// Tries to rescue its object's child when the object goes.
struct Rescuer : engine::Component {
    GameObject* child = nullptr;
    // Runs while the parent's tree is already being destroyed. The engine is expected to log an
    // error naming the child and destroy it all the same.
    void OnDestroy() override { child->SetParent(nullptr); }
};

TEST_F(LifecycleTest, AChildMovedOutFromItsDyingParentsOnDestroyDiesWithTheTree) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.AddChild("Child");
    child.AddComponent<Recorder>("child");
    parent.AddComponent<Rescuer>().child = &child;
    engine::Ref<GameObject> childRef(child);
    engine.Step();
    engine::LogCapture log;
    engine::Destroy(parent);
    engine.Step();
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "'Child'"));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(engine.LiveObjectCount(), 0u);
    // Discards the events of the destruction, so any callback from the child in the next three
    // frames would show up.
    TakeEvents();
    engine.StepFrames(3);
    EXPECT_EQ(events, Events{});
}

// Asks for more work from OnDestroy, as a manager that reloads a scene when it goes might.
struct AsksOnDestroy : engine::Component {
    // Static, so that the counts can still be read once the components and the engine are gone.
    static inline int routineRan = 0;
    static inline int timerRan = 0;
    void OnDestroy() override {
        engine::SceneManager::LoadSceneAsync("Late", engine::LoadSceneMode::Additive);
        engine::SceneManager::LoadScene("Late", engine::LoadSceneMode::Additive);
        auto routine = []() -> engine::Routine {
            // Counts before and after the wait. The expected total is zero, so not even the part
            // ahead of co_await may run, which means that calling the lambda must not start its
            // body.
            ++routineRan;
            co_await engine::NextFrame{};
            ++routineRan;
        };
        StartRoutine(routine());
        Invoke("Later", 0.0, [] { ++timerRan; });
    }
};

TEST(EngineTeardownTest, NothingAskedForDuringTeardownRunsOrIsKept) {
    // Lives outside the engine's scope because the scene builder refers to it, and it is read
    // after the engine has been destroyed.
    int built = 0;
    {
        Engine engine;
        engine::SceneManager::Register("Late", [&built] {
            ++built;
            GameObject::Create("Late");
        });
        for (int i = 0; i < 3; ++i) {
            GameObject::Create("Asker " + std::to_string(i)).AddComponent<AsksOnDestroy>();
        }
        GameObject::Create("Persistent asker").AddComponent<AsksOnDestroy>();
        // Kept across scene loads, this object has to be destroyed by the engine's teardown as
        // well, so its requests are tested along with those of the ordinary ones.
        engine::DontDestroyOnLoad(*GameObject::Find("Persistent asker"));
        engine.Step();
    }
    // Checked after the closing brace, when the engine's destructor has run OnDestroy on the
    // askers: no scene was built, no routine or timer ran, and no engine is current any more.
    EXPECT_EQ(built, 0);
    EXPECT_EQ(AsksOnDestroy::routineRan, 0);
    EXPECT_EQ(AsksOnDestroy::timerRan, 0);
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
}

}  // namespace
