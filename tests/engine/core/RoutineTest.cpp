/*
 * Steps an Engine frame by frame and checks when routines start, resume, end and give their frames
 * back. A routine handed to StartRoutine runs inside that call up to its first wait and the rest
 * runs inside engine steps, so a test acts between steps and then compares frame numbers, a log or
 * a counter. Bodies are lambdas kept in named variables, since a coroutine reads its captures from
 * the lambda object and not from its own frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Routine;

// Counts the routine frames alive, to prove a cancelled routine frees its frame.
struct Counted {
    // Static, so it carries over between tests: each test that reads it relies on the earlier ones
    // having brought it back to zero. With a copy constructor declared there is no implicit move,
    // so moving a Counted also copies it and adds one.
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

struct Host : engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay above host: members are built in declaration order, and GameObject::Create is
    // given no engine, so one has to exist before host's initializer runs.
    Engine engine;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    std::int64_t Frame() { return engine.clock().frameCount(); }
};

TEST_F(RoutineTest, StartingARoutineRunsItAtOnceUpToItsFirstWait) {
    auto routine = [this]() -> Routine {
        log.push_back("before");
        co_await engine::NextFrame{};
        log.push_back("after");
    };
    host.StartRoutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, EachWaitEndsOnTheFrameItShould) {
    // Frames are 0.1 s long; the expected frame counts from the frame the wait began in.
    struct Case {
        const char* name;
        std::function<Routine(std::int64_t& endedAt)> make;
        std::int64_t expectedFrames;
    };
    auto frame = [this] { return Frame(); };
    std::vector<Case> cases = {
        {"zero seconds",
         [&](auto& ended) -> Routine {
             // A zero wait still gives up the current frame: it ends one frame later, just as a
             // negative one and a condition already true do.
             co_await engine::WaitForSeconds{0};
             ended = frame();
         },
         1},
        {"negative seconds",
         [&](auto& ended) -> Routine {
             co_await engine::WaitForSeconds{-1};
             ended = frame();
         },
         1},
        {"0.25 s of game time",
         [&](auto& ended) -> Routine {
             // After frames of 0.1 s the elapsed times are 0.1, 0.2 and 0.3, and 0.3 is the first
             // to reach 0.25, so the wait takes 3 frames.
             co_await engine::WaitForSeconds{0.25};
             ended = frame();
         },
         3},
        {"0.3 s of real time",
         [&](auto& ended) -> Routine {
             co_await engine::WaitForSecondsRealtime{0.3};
             ended = frame();
         },
         3},
        {"a condition already true",
         [&](auto& ended) -> Routine {
             co_await engine::WaitUntil{[] { return true; }};
             ended = frame();
         },
         1},
        {"while a condition holds for three frames",
         [&](auto& ended) -> Routine {
             // Begun in frame 10, until is 13: the condition holds in frames 11 and 12 and fails
             // in 13, giving 3.
             std::int64_t until = frame() + 3;
             co_await engine::WaitWhile{[&, until] { return frame() < until; }};
             ended = frame();
         },
         3},
        {"a wall clock deadline 5 s ahead",
         [&](auto& ended) -> Routine {
             co_await engine::WaitUntilWallClock{engine.clock().UtcNowTicks() +
                                                 5 * engine::kTicksPerSecond};
             ended = frame();
         },
         50},
    };
    for (const Case& c : cases) {
        // -1 marks a wait that has not ended. If it stays so through the 100 steps below, the
        // comparison after them fails instead of the loop running forever.
        std::int64_t endedAt = -1;
        std::int64_t began = Frame();
        host.StartRoutine(c.make(endedAt));
        EXPECT_EQ(endedAt, -1) << c.name;
        for (int i = 0; i < 100 && endedAt < 0; ++i) {
            engine.Step(0.1);
        }
        EXPECT_EQ(endedAt - began, c.expectedFrames) << c.name;
    }
}

TEST_F(RoutineTest, AWaitForTheEndOfFrameEndsInTheSameFrame) {
    std::int64_t endedAt = -1;
    bool updated = false;
    auto routine = [&]() -> Routine {
        // This wait brings the routine into frame 1, so the next one begins during a step. One
        // Step must cover both: endedAt is 1, not 2.
        co_await engine::NextFrame{};
        co_await engine::WaitForEndOfFrame{};
        endedAt = Frame();
        updated = true;
    };
    host.StartRoutine(routine());
    engine.Step();
    EXPECT_EQ(endedAt, 1);
    EXPECT_TRUE(updated);
}

TEST_F(RoutineTest, SettingTheWallClockAloneEndsAWallClockWait) {
    bool ended = false;
    auto routine = [&]() -> Routine {
        co_await engine::WaitUntilWallClock{engine.clock().UtcNowTicks() +
                                            600 * engine::kTicksPerSecond};
        ended = true;
    };
    host.StartRoutine(routine());
    engine.Step();
    EXPECT_FALSE(ended);
    engine.clock().Manual()->SetUtcNowTicks(engine.clock().UtcNowTicks() +
                                            600 * engine::kTicksPerSecond);
    // A frame of zero length adds no time of its own, so the deadline can be met solely through
    // the clock value just set.
    engine.Step(0.0);
    EXPECT_TRUE(ended);
}

TEST_F(RoutineTest, AWaitForTheEndOfFrameBegunInTheEndOfFrameStepEndsInTheNextFrame) {
    std::vector<std::int64_t> ends;
    auto routine = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        ends.push_back(Frame());
        // This wait begins in the end of frame pass that ended the first one. That pass must not
        // pick it up again, or both entries would be 1.
        co_await engine::WaitForEndOfFrame{};
        ends.push_back(Frame());
    };
    host.StartRoutine(routine());
    engine.Step();
    engine.Step();
    EXPECT_EQ(ends, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RoutineTest, ANestedRoutineRunsInlineAndItsAwaiterGoesOnAtOnce) {
    auto inner = [this]() -> Routine {
        log.push_back("inner start " + std::to_string(Frame()));
        co_await engine::NextFrame{};
        log.push_back("inner end " + std::to_string(Frame()));
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        // Starting outer runs inner in the same call, hence frame 0 for its start. When inner ends
        // in frame 1, outer goes on in that frame too; a nested await costs no extra frame.
        co_await inner();
        log.push_back("outer end " + std::to_string(Frame()));
    };
    host.StartRoutine(outer());
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start 0", "inner end 1",
                                             "outer end 1"}));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineGoesOnInTheStepItEnds) {
    auto worker = [this]() -> Routine {
        co_await engine::WaitForSeconds{0.2};
        log.push_back("worker " + std::to_string(Frame()));
    };
    engine::RoutineHandle handle = host.StartRoutine(worker());
    // The handle is captured by value, so the waiter holds its own copy. The worker's 0.2 s end in
    // the second frame of 0.1 s and the waiter follows in that frame; the third step adds nothing.
    auto waiter = [&, handle]() -> Routine {
        co_await handle;
        log.push_back("waiter " + std::to_string(Frame()));
    };
    host.StartRoutine(waiter());
    engine.StepFrames(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"worker 2", "waiter 2"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AsyncOperationsAreWaitedForFrameByFrame) {
    struct Flag : engine::AsyncOperation {
        bool done = false;
        bool isDone() const override { return done; }
    };
    auto flag = std::make_shared<Flag>();
    // Done before it is awaited, yet the await still suspends: endedAt stays -1 after StartRoutine
    // and becomes 1 after one step.
    flag->done = true;
    std::int64_t endedAt = -1;
    auto routine = [&]() -> Routine {
        co_await flag;
        endedAt = Frame();
    };
    host.StartRoutine(routine());
    EXPECT_EQ(endedAt, -1);
    engine.Step();
    EXPECT_EQ(endedAt, 1);
}

TEST_F(RoutineTest, ARoutineWhoseOwnerIsDestroyedOrDeactivatedNeverResumesAndFreesItsFrame) {
    for (bool destroy : {true, false}) {
        int frames = 0;
        GameObject& object = GameObject::Create("Owner");
        auto& owner = object.AddComponent<Host>();
        auto routine = [&]() -> Routine {
            // Lives in the frame of an endless loop, so it can be destroyed only together with
            // that frame.
            Counted counted;
            while (true) {
                ++frames;
                co_await engine::NextFrame{};
            }
        };
        owner.StartRoutine(routine());
        engine.StepFrames(2);
        EXPECT_EQ(Counted::live, 1);
        if (destroy) {
            engine::Destroy(object);
        } else {
            object.SetActive(false);
        }
        engine.Step();
        // Read after a further step, once the stop has taken effect; the count must not move in
        // the five frames that follow. Switching the object back on does not bring the routine
        // back.
        int seen = frames;
        if (!destroy) {
            object.SetActive(true);
        }
        engine.StepFrames(5);
        EXPECT_EQ(frames, seen) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST_F(RoutineTest, ARoutineAwaitingAnotherOfTheSameTreeNeverResumesWhenTheTreeStops) {
    // The awaited routine is stopped with its owner; its awaiter, stopped with it, must not
    // go on in between, whichever of the two the tree stops first.
    for (bool destroy : {true, false}) {
        for (bool awaiterOnChild : {true, false}) {
            GameObject& object = GameObject::Create("Owner");
            auto& worker = object.AddComponent<Host>();
            auto& waiterOwner =
                awaiterOnChild ? object.AddChild("Child").AddComponent<Host>() : worker;
            auto forever = []() -> Routine {
                while (true) {
                    co_await engine::NextFrame{};
                }
            };
            engine::RoutineHandle handle = worker.StartRoutine(forever());
            bool resumed = false;
            auto waiter = [&resumed, handle]() -> Routine {
                co_await handle;
                resumed = true;
            };
            waiterOwner.StartRoutine(waiter());
            engine.Step();
            if (destroy) {
                engine::Destroy(object);
                engine.Step();
            } else {
                // Checked right after the call, with no step between, so a resume made inside
                // SetActive would be seen.
                object.SetActive(false);
            }
            EXPECT_FALSE(resumed) << (destroy ? "destroyed" : "deactivated")
                                  << (awaiterOnChild ? ", awaiter on the child" : "");
            if (!destroy) {
                engine::Destroy(object);
            }
            engine.Step();
        }
    }
}

TEST_F(RoutineTest, DisablingTheComponentAloneDoesNotStopItsRoutines) {
    int frames = 0;
    auto routine = [&]() -> Routine {
        while (true) {
            ++frames;
            co_await engine::NextFrame{};
        }
    };
    host.StartRoutine(routine());
    host.SetEnabled(false);
    engine.StepFrames(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, StopRoutineAndARoutineStoppingItselfEndForGood) {
    int frames = 0;
    engine::RoutineHandle self;
    auto routine = [&]() -> Routine {
        Counted counted;
        while (true) {
            if (++frames == 3) {
                // Called from within the routine it stops, in its third run (start, step 1, step
                // 2). The body still goes on to the co_await below, so the frame has to last until
                // then and be freed afterwards, which the zero count of Counted confirms.
                host.StopAllRoutines();
            }
            co_await engine::NextFrame{};
        }
    };
    self = host.StartRoutine(routine());
    engine.StepFrames(6);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(Counted::live, 0);

    int other = 0;
    auto counting = [&]() -> Routine {
        while (true) {
            ++other;
            co_await engine::NextFrame{};
        }
    };
    engine::RoutineHandle handle = host.StartRoutine(counting());
    engine.Step();
    host.StopRoutine(handle);
    engine.StepFrames(3);
    EXPECT_EQ(other, 2);
}

TEST_F(RoutineTest, TimersFireByNameUntilCancelled) {
    int once = 0;
    int repeated = 0;
    host.Invoke("Once", 0.25, [&] { ++once; });
    // With no delay and a 1 s period this fires near 0, 1 and 2 s: one time in the first 0.2 s and
    // three times by 2.2 s. The other timer is due at 0.25 s, so the first two frames miss it.
    host.InvokeRepeating("Tick", 0.0, 1.0, [&] { ++repeated; });
    EXPECT_TRUE(host.IsInvoking("Tick"));
    EXPECT_FALSE(host.IsInvoking("Other"));
    engine.StepSeconds(0.2, 0.1);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeated, 1);
    engine.StepSeconds(2.0, 0.1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(host.IsInvoking("Once"));
    host.CancelInvoke("Tick");
    engine.StepSeconds(2.0, 0.1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(RoutineTest, TimersEndWithTheirComponent) {
    int fired = 0;
    GameObject& object = GameObject::Create("Owner");
    object.AddComponent<Host>().InvokeRepeating("Tick", 0.2, 0.1, [&] { ++fired; });
    engine::Destroy(object);
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(fired, 0);
}

TEST_F(RoutineTest, AWaitTestThatStopsItsOwnRoutineEndsItWithoutResumingIt) {
    // The tests hide their own object or stop every routine, as a handler of an event they
    // fire would; each reads its captures after doing so.
    struct Case {
        const char* name;
        std::function<void(Host&)> stop;
        bool waitWhile;
    };
    std::vector<Case> cases = {
        {"deactivating the owner in a wait until",
         [](Host& owner) { owner.gameObject().SetActive(false); }, false},
        {"stopping all routines in a wait until", [](Host& owner) { owner.StopAllRoutines(); },
         false},
        {"deactivating the owner in a wait while",
         [](Host& owner) { owner.gameObject().SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        Host& owner = GameObject::Create(c.name).AddComponent<Host>();
        bool resumed = false;
        std::string seen;
        auto routine = [&](bool waitWhile) -> Routine {
            std::string label = c.name;
            // label is copied into the lambda, which lives in the wait and so with the routine.
            // c.stop ends the routine while this lambda is running, and the next line still reads
            // label, so the captures must not be freed until the lambda returns.
            auto test = [&owner, &c, &seen, label] {
                c.stop(owner);
                seen = label;
                // True would end the wait, also in the WaitWhile case where it is negated, so it
                // is the stop alone that keeps resumed false.
                return true;
            };
            if (waitWhile) {
                engine::WaitWhile wait{[test] { return !test(); }};
                co_await std::move(wait);
            } else {
                engine::WaitUntil wait{test};
                co_await std::move(wait);
            }
            resumed = true;
        };
        owner.StartRoutine(routine(c.waitWhile));
        engine.Step();
        engine.Step();
        EXPECT_EQ(seen, c.name) << c.name;
        EXPECT_FALSE(resumed) << c.name;
    }
}

TEST_F(RoutineTest, AwaitersThatStopLeaveTheRoutineTheyAwaited) {
    auto forever = []() -> Routine { co_await engine::WaitUntil{[] { return false; }}; };
    engine::RoutineHandle longLived = host.StartRoutine(forever());
    auto awaiting = [](engine::RoutineHandle target) -> Routine { co_await target; };
    std::vector<GameObject*> awaiters;
    for (int i = 0; i < 1000; ++i) {
        GameObject& object = GameObject::Create("Awaiter");
        object.AddComponent<Host>().StartRoutine(awaiting(longLived));
        awaiters.push_back(&object);
    }
    auto root = longLived.Root().lock();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->awaiters.size(), 1000u);
    for (std::size_t i = 0; i < awaiters.size(); ++i) {
        if (i % 2 == 0) {
            engine::Destroy(awaiters[i]);
        } else {
            awaiters[i]->SetActive(false);
        }
    }
    engine.Step();
    // All 1000 entries are gone, those of the destroyed and of the deactivated half, while the
    // awaited routine still runs. Entries left behind would pile up for as long as it lives.
    EXPECT_EQ(root->awaiters.size(), 0u);
    EXPECT_TRUE(longLived.IsRunning());
}

TEST_F(RoutineTest, SixtyFramesMoveTheWallClockByExactlyOneSecond) {
    std::int64_t start = engine.clock().UtcNowTicks();
    std::int64_t gameEnded = 0;
    std::int64_t wallEnded = 0;
    auto game = [&]() -> Routine {
        co_await engine::WaitForSeconds{1.0};
        gameEnded = Frame();
    };
    auto wall = [&]() -> Routine {
        co_await engine::WaitUntilWallClock{start + engine::kTicksPerSecond};
        wallEnded = Frame();
    };
    host.StartRoutine(game());
    host.StartRoutine(wall());
    // 60 default frames make one second. Both waits must end in frame 60: a sum of rounded frame
    // lengths that fell just short of 1 s would push them to 61.
    engine.StepFrames(60);
    EXPECT_EQ(engine.clock().UtcNowTicks() - start, engine::kTicksPerSecond);
    EXPECT_EQ(gameEnded, 60);
    EXPECT_EQ(wallEnded, 60);
    // Many more frames of a length that is no whole number of ticks still add up exactly.
    engine.StepFrames(3600 * 3, 1.0 / 30.0);
    // 3600 * 3 = 10800 frames of 1/30 s are 360 s, and the first second makes 361. The part of a
    // tick left over in a frame has to be carried on, since dropping it would add up over so many
    // frames.
    EXPECT_EQ(engine.clock().UtcNowTicks() - start, 361 * engine::kTicksPerSecond);
}

TEST_F(RoutineTest, ARoutineStartedOnAnInactiveObjectDoesNotRunAndLogsAnError) {
    GameObject& parent = GameObject::Create("Hidden parent");
    Host& inactive = parent.AddChild("Hidden child").AddComponent<Host>();
    // The child's own flag is not touched; it is inactive through its parent.
    parent.SetActive(false);
    bool ran = false;
    auto routine = [&]() -> Routine {
        ran = true;
        co_await engine::NextFrame{};
    };
    engine::LogCapture log;
    engine::RoutineHandle handle = inactive.StartRoutine(routine());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "'Hidden child'"));
    engine.StepFrames(2);
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, ALambdaTemporaryInsideAWaitKeepsItsCapturesAliveExactlyOnce) {
#if !defined(__clang__)
    GTEST_SKIP() << "GCC 12 destroys these captures twice; the project builds with Clang";
#else
    auto owned = std::make_shared<Counted>();
    std::weak_ptr<Counted> watch = owned;
    bool ended = false;
    auto routine = [&](std::shared_ptr<Counted> held) -> Routine {
        // The lambda holds a second reference to the shared object and a Counted of its own, so a
        // capture destroyed twice or not at all shows in live or in watch.
        co_await engine::WaitUntil{[held, copy = Counted()] { return held.use_count() > 0; }};
        ended = true;
    };
    host.StartRoutine(routine(std::move(owned)));
    EXPECT_FALSE(watch.expired());
    engine.Step();
    EXPECT_TRUE(ended);
    // Each copy destroyed once: a second destruction would count below zero (or crash).
    EXPECT_EQ(Counted::live, 0);
    EXPECT_TRUE(watch.expired());
#endif
}

}  // namespace
