/*
 * Runs small state machines frame by frame and checks which state they are in, what they call and
 * what they write to objects. The helpers below build transitions, events and states, Play
 * attaches them to the fixture's object as a controller, and engine.Step then moves time on.
 * Recorder and Receiver write state changes and animation events into one Journal, so their
 * relative order can be compared. Nothing is entered until the first step, which is why the tests
 * step once before they set triggers.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationTrack;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorStateInfo;
using engine::AnimatorTransition;
using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::Vector3;

// Steps of an eighth of a second add up exactly in floats.
constexpr double kStep = 0.125;

// Builds a transition with one condition and no exit time, so it can be taken in any frame in
// which the condition holds. The threshold matters only to the modes that compare numbers.
AnimatorTransition On(std::string destination, std::string parameter,
                      AnimatorConditionMode mode = AnimatorConditionMode::If,
                      float threshold = 0.0f) {
    return {std::move(destination), {{mode, std::move(parameter), threshold}}};
}

// The time counts in seconds from the start of the state, not from the start of the animator.
engine::AnimationEvent Event(float time, std::string name, std::string text = {}) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    event.stringParameter = std::move(text);
    return event;
}

// The tests rely on the machine starting in the first state of the list.
AnimatorController Controller(std::vector<engine::AnimatorParameter> parameters,
                              std::vector<AnimatorState> states) {
    AnimatorController controller;
    controller.parameters = std::move(parameters);
    controller.states = std::move(states);
    return controller;
}

// Has no condition, so time alone triggers it. The exit time is a fraction of the state's
// duration: 1 is its end, 0.5 its middle.
AnimatorTransition AtEnd(std::string destination, float exitTime = 1.0f) {
    return {std::move(destination), {}, true, exitTime};
}

// Writes what the animator does into one shared list, so tests can check the order.
struct Journal {
    std::vector<std::string> lines;
};

// Writes the layer on entry but not on exit, so expected lines read "enter Normal 0" and "exit
// Normal".
class Recorder : public engine::StateMachineBehaviour {
public:
    explicit Recorder(Journal& journal) : m_journal(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        m_journal.lines.push_back("enter " + info.name + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        m_journal.lines.push_back("exit " + info.name);
    }

private:
    Journal& m_journal;
};

// Registers its handlers in Awake, before a test can set the journal. They capture this and read
// the pointer when called, so the journal must be set before the first event fires, not before the
// component is added.
class Receiver : public engine::Component {
public:
    Journal* journal = nullptr;

protected:
    void Awake() override {
        engine::AnimationEvents::Register(*this, "AnimationEnd",
                                          [this] { journal->lines.push_back("AnimationEnd"); });
        // This handler takes the event itself and can read its text, unlike the one above, which
        // takes no argument.
        engine::AnimationEvents::Register(
            *this, "Say", [this](const engine::AnimationEvent& event) {
                journal->lines.push_back("Say " + event.stringParameter);
            });
    }
};

// A graphic and a canvas group as far as animations see them.
class AnimatorTest : public ::testing::Test {
protected:
    Animator& Play(std::vector<engine::AnimatorParameter> parameters,
                   std::vector<AnimatorState> states) {
        return Play(Controller(std::move(parameters), std::move(states)));
    }
    Animator& Play(AnimatorController controller) {
        // The fixture keeps a share of the controller, so it lasts at least as long as the test
        // body.
        m_controller = std::make_shared<AnimatorController>(std::move(controller));
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(m_controller);
        return animator;
    }

    AnimatorState State(std::string name, float duration,
                        std::vector<AnimatorTransition> transitions = {}) {
        AnimatorState state;
        state.name = std::move(name);
        state.duration = duration;
        state.transitions = std::move(transitions);
        // Every state made here reports to the same journal. Tests that want only event lines in
        // it clear the behaviours.
        state.behaviours.push_back(std::make_shared<Recorder>(journal));
        return state;
    }

    Engine engine;
    // Creating the object comes after the engine member, so an engine exists by then.
    GameObject& object = GameObject::Create("Button");
    Journal journal;
    std::shared_ptr<AnimatorController> m_controller;
};

TEST_F(AnimatorTest, ATriggerMovesTheMachineInTheSameFrameAndIsUsedUp) {
    Animator& animator = Play(
        {{"Pressed", AnimatorParameterType::Trigger}, {"Normal", AnimatorParameterType::Trigger}},
        {State("Normal", 1, {On("Pressed", "Pressed")}),
         State("Pressed", 0.25f, {On("Normal", "Normal")})});
    // Attaching the controller does not enter a state; the first step does.
    EXPECT_EQ(animator.currentStateName(), "");
    engine.Step(kStep);
    EXPECT_EQ(animator.currentStateName(), "Normal");

    animator.SetTrigger("Pressed");
    EXPECT_TRUE(animator.IsTriggerSet("Pressed"));
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Pressed"));
    EXPECT_FALSE(animator.IsTriggerSet("Pressed"));
    engine.StepFrames(4, kStep);
    EXPECT_TRUE(animator.IsInState("Pressed"));  // nothing leads on without "Normal"

    // A trigger that nothing can use yet waits until a state can use it, unless it is reset.
    animator.SetTrigger("Normal");
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Normal"));
    animator.SetTrigger("Normal");
    engine.Step(kStep);
    // In "Normal" no transition uses this trigger, so it stays set after the frame.
    EXPECT_TRUE(animator.IsTriggerSet("Normal"));
    // Left set, the trigger would lead the machine straight back out of "Pressed" within the two
    // frames below.
    animator.ResetTrigger("Normal");
    animator.SetTrigger("Pressed");
    engine.StepFrames(2, kStep);
    EXPECT_TRUE(animator.IsInState("Pressed"));

    // Each move writes the exit of the old state before the entry of the new one.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "enter Normal 0", "exit Normal", "enter Pressed 0", "exit Pressed",
                                 "enter Normal 0", "exit Normal", "enter Pressed 0"}));
}

TEST_F(AnimatorTest, AnExitTimeWaitsForThePointOfTheStateAndCarriesTheRestOfTheFrame) {
    Animator& animator = Play(
        {{"hide", AnimatorParameterType::Bool}},
        {State("Show", 0.5f, {AtEnd("Idle")}),
         State("Idle", 1, {{"Gone", {{AnimatorConditionMode::If, "hide"}}, true, 0.5f, false}}),
         State("Gone", 1)});
    engine.StepFrames(3, kStep);  // 0.375 s of 0.5 s
    EXPECT_TRUE(animator.IsInState("Show"));
    // Normalized time is the played part of the state: 0.375 / 0.5 = 0.75.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    engine.Step(0.25);  // the end of Show at 0.5 s, then 0.125 s of Idle
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Show takes 0.125 s of the 0.25 s frame to finish, and the other 0.125 s counts towards Idle,
    // which lasts 1 s. Dropping the rest would give 0 here.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.125f);

    // The flag alone does not leave before half of Idle has played.
    animator.SetBool("hide", true);
    // Idle goes from 0.125 to 0.375, still short of its exit time of 0.5; the single step after
    // that reaches it exactly.
    engine.StepFrames(2, kStep);
    EXPECT_TRUE(animator.IsInState("Idle"));
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Gone"));
    EXPECT_TRUE(animator.GetBool("hide"));  // flags are not used up
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndRestartTheirStateOnlyWhenAllowed) {
    AnimatorController controller = Controller(
        {{"hidePopup", AnimatorParameterType::Trigger}, {"flash", AnimatorParameterType::Trigger}},
        {State("Open", 1, {On("Shown", "hidePopup")}), State("Shown", 1), State("Hidden", 1),
         State("Flash", 1)});
    // "hidePopup" also leads from "Open" to "Shown", so the state reached tells which transition
    // was looked at first.
    controller.anyStateTransitions = {On("Hidden", "hidePopup"), On("Flash", "flash")};
    // Only the transition to "Flash" may restart its own state; the one to "Hidden" keeps the
    // default.
    controller.anyStateTransitions[1].canTransitionToSelf = true;
    Animator& animator = Play(controller);
    engine.Step(kStep);

    animator.SetTrigger("hidePopup");
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Hidden"));  // not the state's own transition to "Shown"

    animator.SetTrigger("hidePopup");
    engine.Step(kStep);
    // A transition that is not allowed leaves its trigger unused, so it remains set.
    EXPECT_TRUE(animator.IsTriggerSet("hidePopup"));  // it may not restart "Hidden"

    // Otherwise it would become usable again as soon as the machine stood in "Flash".
    animator.ResetTrigger("hidePopup");
    animator.SetTrigger("flash");
    engine.Step(kStep);
    animator.SetTrigger("flash");
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Flash"));
    // One entry comes from "Hidden" and the second from "Flash" restarting itself.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "enter Flash 0"), 2);
}

TEST_F(AnimatorTest, NumbersAndIntegersLeadByTheirConditions) {
    Animator& animator =
        Play({{"makeMeBigger", AnimatorParameterType::Int},
              {"speed", AnimatorParameterType::Float, 0.5f}},
             {State("Small", 1,
                    {On("Big", "makeMeBigger", AnimatorConditionMode::Equals, 1),
                     On("Fast", "speed", AnimatorConditionMode::Greater, 2)}),
              State("Big", 1, {On("Small", "makeMeBigger", AnimatorConditionMode::NotEqual, 1)}),
              State("Fast", 1, {On("Small", "speed", AnimatorConditionMode::Less, 1)})});
    // The default given with the parameter can be read before the first step.
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 0.5f);
    engine.Step(kStep);
    animator.SetInteger("makeMeBigger", 1);
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Big"));
    // 0 is not equal to 1, so this leads from "Big" back to "Small".
    animator.SetInteger("makeMeBigger", 0);
    animator.SetFloat("speed", 2);  // not above 2
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Small"));
    // A further whole frame in "Small" with the speed at exactly 2 shows that Greater is strict.
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Small"));
    animator.SetFloat("speed", 2.5f);
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Fast"));
    EXPECT_EQ(animator.GetInteger("makeMeBigger"), 0);
}

TEST_F(AnimatorTest, EventsCallTheRegisteredMethodsOfTheObjectsComponentsWhenTheirTimeComes) {
    engine::LogCapture log;
    Receiver& receiver = object.AddComponent<Receiver>();
    receiver.journal = &journal;
    AnimatorState claim = State("Claim", 1);
    claim.behaviours.clear();
    // Listed out of order on purpose of the check: the event at 1 s stands before the one at 0 s,
    // yet they must fire by time.
    claim.events = {Event(1.0f, "AnimationEnd"), Event(0.0f, "Say", "hello"),
                    Event(0.5f, "Missing")};
    Animator& animator = Play(Controller({}, {claim}));
    (void)animator;

    engine.Step(kStep);
    // An event at time 0 fires in the first frame, not one frame later.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Say hello"}));
    engine.StepFrames(2, kStep);
    // Only 0.375 s have played, so the event at 0.5 s is not due and its missing receiver is not
    // reported.
    EXPECT_FALSE(log.HasContaining(engine::LogLevel::Warning, "Missing"));
    engine.Step(kStep);  // 0.5 s
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning,
                "Animation event \"Missing\" of state \"Claim\" has no receiver on \"Button\""));
    engine.StepFrames(3, kStep);
    // At 0.875 s the event at the very end of the state is still to come.
    EXPECT_EQ(journal.lines.size(), 1u);
    engine.Step(kStep);  // 1 s
    EXPECT_EQ(journal.lines.size(), 2u);
    // The state does not loop, so another second past its end must not send its events again.
    engine.StepFrames(8, kStep);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Say hello", "AnimationEnd"}));
}

TEST_F(AnimatorTest, AnEventIsNeverSentToADestroyedComponent) {
    Receiver& receiver = object.AddComponent<Receiver>();
    receiver.journal = &journal;
    AnimatorState looping = State("Loop", 0.5f);
    looping.behaviours.clear();
    // Looping makes the event come round again every 0.5 s, so it would still be due after the
    // receiver is gone.
    looping.loop = true;
    looping.events = {Event(0.25f, "AnimationEnd")};
    Play(Controller({}, {looping}));
    engine.StepFrames(6, kStep);  // 0.75 s: the event at 0.25 s of the first and second loop
    EXPECT_EQ(journal.lines.size(), 2u);
    engine::Destroy(receiver);
    // The animator plays on from 0.75 s to 1.75 s, where the event is due at 1.25 s and again at
    // 1.75 s; neither may reach the destroyed receiver.
    engine.StepFrames(8, kStep);
    EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(AnimatorTest, AFastAnimatorRunsThroughShortStatesInOneFrameInOrder) {
    Receiver& receiver = object.AddComponent<Receiver>();
    receiver.journal = &journal;
    AnimatorState reveal = State("Reveal", 1, {AtEnd("Card")});
    reveal.events = {Event(0.5f, "Say", "reveal")};
    AnimatorState card = State("Card", 1, {AtEnd("Done")});
    card.events = {Event(0.9f, "Say", "card")};
    Animator& animator = Play(Controller({}, {reveal, card, State("Done", 1)}));
    // One frame now covers 0.125 * 100 = 12.5 s, far more than the two states of 1 s that lead to
    // "Done".
    animator.speed = 100;
    engine.Step(kStep);  // 12.5 s of animation
    EXPECT_TRUE(animator.IsInState("Done"));
    // Although all this happens in one frame, each event falls between the entry and the exit of
    // its own state.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"enter Reveal 0", "Say reveal", "exit Reveal",
                                        "enter Card 0", "Say card", "exit Card", "enter Done 0"}));
}

TEST_F(AnimatorTest, TracksSetPositionScaleAlphaColourAndActiveOfTheObjectAndItsChildren) {
    // Track paths start at the animator's object: an empty path is the object itself, "Icon" its
    // child and "Icon/Badge" the child of that child.
    engine::GetRectTransform(object);
    GameObject& icon = engine::GetRectTransform(object.AddChild("Icon")).gameObject();
    GameObject& badge = engine::GetRectTransform(icon.AddChild("Badge")).gameObject();
    // Only the root gets a canvas group, so the alpha track on the empty path sets the group while
    // the one on the badge has to use the image's colour.
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    engine::Image& graphic = icon.AddComponent<engine::Image>();
    engine::Image& badgeGraphic = badge.AddComponent<engine::Image>();
    AnimatorState show = State("Show", 1);
    // The last track names a child that does not exist; the others must work regardless.
    show.tracks = {
        AnimationTrack::Position("", {{0, {0, -100, 0}}, {1, {0, 100, 0}}}),
        AnimationTrack::Scale("Icon", {{0, Vector3::zero}, {0.5f, Vector3::one}}),
        AnimationTrack::Alpha("", {{0, 0}, {1, 1}}),
        AnimationTrack::Colour("Icon", {{0, Color::black}, {1, Color::white}}),
        AnimationTrack::Alpha("Icon/Badge", {{0, 1}, {1, 0}}),
        AnimationTrack::Active("Icon/Badge", {{0, true}, {0.75f, false}}),
        AnimationTrack::Position("Missing", {{0, Vector3::one}}),
    };
    Play(Controller({}, {show}));

    engine.StepFrames(2, kStep);  // 0.25 s
    // A quarter of the way from -100 to 100 is -100 + 0.25 * 200 = -50. The scale reaches one at
    // 0.5 s already, so it is half way at the same moment.
    EXPECT_EQ(GetTransform(object).localPosition(), (Vector3{0, -50, 0}));
    EXPECT_EQ(GetTransform(icon).localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
    EXPECT_EQ(graphic.color(), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(badgeGraphic.color().a, 0.75f);  // no group: the graphic's alpha
    EXPECT_TRUE(badge.activeSelf());

    engine.StepFrames(4, kStep);  // 0.75 s
    // An active track does not blend: the badge stays on until the key at 0.75 s and is off from
    // there.
    EXPECT_FALSE(badge.activeSelf());
    engine.StepFrames(4, kStep);  // past the end: the last pose holds
    EXPECT_EQ(GetTransform(object).localPosition(), (Vector3{0, 100, 0}));
    // The scale has held its last key since 0.5 s, although the state itself ran until 1 s.
    EXPECT_EQ(GetTransform(icon).localScale(), Vector3::one);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

TEST_F(AnimatorTest, SpeedScalesTimeDisablingPausesAndDeactivatingStartsOver) {
    Animator& animator = Play({{"turnAroundCard", AnimatorParameterType::Bool}},
                              {State("Front", 1, {AtEnd("Back")}), State("Back", 1)});
    animator.speed = 2;
    engine.StepFrames(2, kStep);
    // Two frames are 0.25 s, doubled by the speed to 0.5 s of a state of 1 s.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    // Speed 0 freezes the state while the animator stays enabled; a full second passes without
    // effect.
    animator.speed = 0;
    engine.StepFrames(8, kStep);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);

    animator.speed = 1;
    animator.SetBool("turnAroundCard", true);
    // Disabling keeps the state, its time and the flags, so play resumes at 0.5 and reaches 0.75
    // after two frames. Deactivating the object below loses all three.
    animator.SetEnabled(false);
    engine.StepFrames(8, kStep);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    animator.SetEnabled(true);
    engine.StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
    EXPECT_TRUE(animator.GetBool("turnAroundCard"));

    object.SetActive(false);
    EXPECT_FALSE(animator.isInitialized());
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_FALSE(animator.GetBool("turnAroundCard"));
    engine::LogCapture log;
    // A flag set while the object is inactive is refused with a warning, not stored for later, so
    // it still reads false once the object is active again.
    animator.SetBool("turnAroundCard", true);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning,
                "Animator on \"Button\" is not playing: flag \"turnAroundCard\" was not set"));
    object.SetActive(true);
    EXPECT_FALSE(animator.GetBool("turnAroundCard"));
    engine.Step(kStep);
    EXPECT_TRUE(animator.IsInState("Front"));
    // The state begins again from 0 rather than from 0.75, and the first frame adds 0.125.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.125f);

    // The controller declares no such parameter, so the call changes nothing it could wait on and
    // only warns, naming the object and the trigger.
    animator.SetTrigger("Shake");
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "Animator on \"Button\" has no trigger \"Shake\""));
}

}  // namespace
