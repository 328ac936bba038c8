/*
 * Checks tweens end to end: a test makes one on a game object, steps the engine by hand in fixed
 * slices of time, then compares the value reached and the callbacks noted. The fixture owns the
 * engine, one target object and a journal of strings, which Journaled fills from a tween's start
 * and complete callbacks. A tween made between steps and without a delay starts in the next step,
 * so expectations are placed between steps. A component that makes its tween from inside Update
 * covers a call that comes in the middle of a frame.
 */
#include "engine/animation/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::Tween;
using engine::TweenEnd;
using engine::Vector3;

// An eighth of a second is exact in binary, so repeated steps add up without rounding: four make
// exactly 0.5 s and eight exactly 1 s. The exact comparisons below lean on this.
constexpr double kStep = 0.125;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Starts a jump (a move of no duration) from its update, as the navigator does.
class Jumper : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    bool jump = false;

protected:
    void Update() override {
        if (!jump) {
            return;
        }
        // Cleared before the tween is made, so one request gives one jump however many updates
        // follow.
        jump = false;
        // Captured by value below, since the callback runs after this function has returned and
        // needs the frame of the call to count from.
        std::int64_t frame = engine::Time::frameCount();
        Tween::Move(gameObject(), {0, 1920, 0}, 0)
            .OnStart([this, frame] {
                journal->push_back("start, " + std::to_string(engine::Time::frameCount() - frame) +
                                   " frame later");
            })
            .OnComplete([this] { journal->push_back("complete"); });
        // Noted after the chain above, so a callback run inside those calls would land ahead of
        // this entry.
        journal->push_back("call returned");
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Members are built in the order declared, so the engine exists before Create makes the
    // object.
    Engine engine;
    GameObject& object = GameObject::Create("Camera");
    std::vector<std::string> journal;

    // Hands the tween back after attaching both callbacks, so a test can go on chaining a delay,
    // an ease or an update callback. The callbacks hold the fixture's address and write to its
    // journal.
    Tween Journaled(Tween tween) {
        return tween.OnStart([this] { journal.push_back("start"); }).OnComplete([this] {
            journal.push_back("complete");
        });
    }
};

TEST_F(TweenTest, TheStartCallbackOfAJumpRunsInTheNextFrameNeverInsideTheCall) {
    Journaled(Tween::Move(object, {0, 1920, 0}, 0));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(GetTransform(object).position(), Vector3::zero);
    // One step both starts and finishes a tween of zero duration, so both entries and the final
    // position appear together.
    engine.Step(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(GetTransform(object).position(), (Vector3{0, 1920, 0}));

    // Made in an update, it starts in the frame after, not in that frame's tween step.
    journal.clear();
    GameObject& jumper = GameObject::Create("Navigator");
    Jumper& component = jumper.AddComponent<Jumper>();
    component.journal = &journal;
    engine.Step(kStep);  // Start
    // Set after the first step, so the Update of the second step makes the tween. That step's own
    // tween pass must leave it waiting, hence the single entry until the third step.
    component.jump = true;
    engine.Step(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"call returned"}));
    engine.Step(kStep);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"call returned", "start, 1 frame later", "complete"}));
}

TEST_F(TweenTest, AMoveFollowsItsEaseAndEndsExactlyAtItsTarget) {
    struct Case {
        Ease ease;
        float halfWay;  // of 100 units, after half the time
    };
    // With half the time gone the eased fractions are 0.5² = 0.25 for InQuad, 1 - 0.25 = 0.75 for
    // OutQuad, 0.5³ = 0.125 for InCubic and 1 - cos(45°) = 0.29289 for InSine. The default ease is
    // expected to give the same 75 as OutQuad.
    const std::vector<Case> cases = {
        {Ease::Linear, 50},      {Ease::InQuad, 25},        {Ease::OutQuad, 75},
        {Ease::InOutQuad, 50},   {Ease::InCubic, 12.5f},    {Ease::OutCubic, 87.5f},
        {Ease::InSine, 29.289f}, {Tween::kDefaultEase, 75},
    };
    for (const Case& c : cases) {
        // The previous case left the object at 100, and a move begins from where its target
        // stands, so without this reset the next case would have no distance to cover.
        GetTransform(object).SetPosition(Vector3::zero);
        Tween tween = Tween::Move(object, {100, 0, 0}, 1).SetEase(c.ease);
        engine.StepFrames(4, kStep);
        EXPECT_NEAR(GetTransform(object).position().x, c.halfWay, 1e-3f)
            << static_cast<int>(c.ease);
        EXPECT_TRUE(tween.isActive());
        engine.StepFrames(4, kStep);
        // Exact, unlike the halfway check: the last update must land on the target itself, with no
        // rounding left over from the curve.
        EXPECT_EQ(GetTransform(object).position(), (Vector3{100, 0, 0}));
        EXPECT_FALSE(tween.isActive());
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    std::vector<float> progress;
    // The offset is applied to the position found at the start, so the end point follows the later
    // SetPosition: 1080 - 540 = 540. Fixed at creation, it would have been -540.
    Journaled(Tween::MoveBy(object, {-540, 0, 0}, 0.25f))
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate([&](float eased) { progress.push_back(eased); });
    engine.StepFrames(3, kStep);
    EXPECT_TRUE(journal.empty());
    GetTransform(object).SetPosition({1080, 0, 0});  // moved while the tween waits
    engine.Step(kStep);                              // the delay is over: 0.5 s
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    // The step that uses up the delay reports progress 0. The next two each add 0.125 s of the
    // 0.25 s, giving 0.5 and 1.
    EXPECT_EQ(progress, (std::vector<float>{0.0f}));
    engine.StepFrames(2, kStep);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(GetTransform(object).position(), (Vector3{540, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, ScaleRotateSizeAndFadeReachTheirTargets) {
    engine::GetRectTransform(object);
    GameObject& icon = engine::GetRectTransform(object.AddChild("Icon")).gameObject();
    GameObject& label = engine::GetRectTransform(object.AddChild("Label")).gameObject();
    engine::CanvasGroup& group = icon.AddComponent<engine::CanvasGroup>();
    engine::Image& graphic = label.AddComponent<engine::Image>();
    GetTransform(icon).SetLocalScale(Vector3::zero);
    Tween::Scale(icon, Vector3::one, 1).SetEase(Ease::Linear);
    Tween::Rotate(label, {0, 0, 360}, 1).SetEase(Ease::Linear);
    // The same call serves two kinds of target: on the icon it drives the canvas group's alpha
    // from 1 to 0, on the label the alpha of the image's colour from 1 to 0.5. Halfway that makes
    // 0.5 and 0.75.
    Tween::Fade(icon, 0, 1).SetEase(Ease::Linear);
    Tween::Size(icon, {250, 100}, 1).SetEase(Ease::Linear);
    Tween::Fade(label, 0.5f, 1).SetEase(Ease::Linear);

    engine.StepFrames(4, kStep);
    ExpectNear(GetTransform(icon).localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(GetTransform(label).localEulerAngles(), {0, 0, 180});  // the long way round
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    // The width stands midway between 100 and 250, while the height has 100 as both start and
    // target.
    EXPECT_EQ(engine::GetRectTransform(icon).sizeDelta(), (engine::Vector2{175, 100}));
    EXPECT_EQ(graphic.color(), (Color{1, 1, 1, 0.75f}));  // only the alpha changes
    engine.StepFrames(4, kStep);
    EXPECT_EQ(GetTransform(icon).localScale(), Vector3::one);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(engine::GetRectTransform(icon).sizeDelta(), (engine::Vector2{250, 100}));
    EXPECT_FLOAT_EQ(graphic.color().a, 0.5f);
}

TEST_F(TweenTest, ALayoutElementsMinimumWidthRunsFromItsValueAtTheStart) {
    engine::GetRectTransform(object).SetSizeDelta({120, 80});
    engine::LayoutElement& element = object.AddComponent<engine::LayoutElement>();
    element.SetMinHeight(80);
    // Lasts two steps. With the start read as 150 the first gives 150 + (250 - 150) / 2 = 200;
    // starting from the rect's width of 120 it would give 185.
    Tween::MinWidth(element, 250, 0.25f).SetEase(Ease::Linear);
    element.SetMinWidth(150);  // read when the tween starts, not when it is made
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(element.minWidth(), 200);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(element.minWidth(), 250);
    EXPECT_FLOAT_EQ(element.minHeight(), 80);

    // Without a minimum width of its own the element widens from the width it has.
    engine::LayoutElement& unset = object.AddChild("Icon").AddComponent<engine::LayoutElement>();
    engine::GetRectTransform(unset.gameObject()).SetSizeDelta({100, 100});
    Tween::MinWidth(unset, 150, 0.25f).SetEase(Ease::Linear);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(unset.minWidth(), 125);
}

TEST_F(TweenTest, AValueTweenWritesAnyNumberFromItsStartValue) {
    float value = 0;
    // The tween reads its start through the first function and writes through the second. Both
    // hold the local by reference, so it has to outlive the tween, which ends in the second step.
    Tween::Value(
        object, [&] { return value; }, [&](float v) { value = v; }, 1, 0.25f)
        .SetEase(Ease::InQuad);
    engine.Step(kStep);
    // Half of the 0.25 s has passed, and InQuad squares that: 0.5² = 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, KillingStopsWhereTheTweenStandsOrCompletesItAtOnce) {
    Tween stopped = Journaled(Tween::Move(object, {100, 0, 0}, 1).SetEase(Ease::Linear));
    engine.StepFrames(2, kStep);
    // A plain kill leaves the object where the last update put it: two steps cover a quarter of
    // the 100 units. The eight steps that follow would be enough to finish the move, so the
    // missing "complete" shows that the tween no longer runs.
    stopped.Kill();
    engine.StepFrames(8, kStep);
    EXPECT_EQ(GetTransform(object).position(), (Vector3{25, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(stopped.isActive());

    // Completed before its first update: it starts and completes inside the kill.
    journal.clear();
    Tween completed = Journaled(Tween::Move(object, {0, 50, 0}, 1));
    completed.Kill(TweenEnd::Complete);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(GetTransform(object).position(), (Vector3{0, 50, 0}));
    // A second kill finds the tween already ended and must not run its callbacks again.
    completed.Kill(TweenEnd::Complete);
    engine.StepFrames(2, kStep);
    EXPECT_EQ(journal.size(), 2u);

    // A tween may kill itself from its own callback.
    journal.clear();
    // Declared ahead of its assignment because the callback captures this handle by reference and
    // kills through it; by the first update it has been assigned.
    Tween self;
    self = Journaled(Tween::Move(object, {0, 0, 0}, 1)).OnUpdate([&](float) { self.Kill(); });
    engine.StepFrames(4, kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDropsItselfAndCallsNothing) {
    // Shared with the update callback, this counter serves twice: its value counts the updates,
    // and its use count tells when the tween has let go of the callback.
    auto witness = std::make_shared<int>(0);
    Tween tween =
        Journaled(Tween::Move(object, {100, 0, 0}, 1)).OnUpdate([witness](float) { ++*witness; });
    engine.Step(kStep);
    EXPECT_EQ(*witness, 1);
    engine::Destroy(object);
    engine.Step(kStep);  // the object is still there in this frame
    EXPECT_EQ(*witness, 2);
    engine.StepFrames(2, kStep);
    EXPECT_EQ(*witness, 2);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(witness.use_count(), 1);  // the tween and its callbacks are gone
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    // The test still holds a handle here, and asking a dropped tween to complete must not bring
    // its callbacks back.
    tween.Kill(TweenEnd::Complete);
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
