/*
 * Checks a toggle alone and in a group that keeps one toggle on at a time. A tap or a setter call
 * on a grouped toggle is subject to the group, which may refuse the change or switch another
 * toggle off. The listeners write each reported change to log, so the tests compare its order and
 * its gaps. The group tests run one step after MakeGroup, because that is when A comes on.
 */
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Toggle;
using engine::ToggleGroup;
using Log = std::vector<std::string>;

class ToggleTest : public uitest::UiFixture {
protected:
    Toggle& MakeToggle(const std::string& name, float x) {
        Image& background = Box(name, {x, 0, 100, 100});
        Toggle& toggle = background.gameObject().AddComponent<Toggle>();
        Image& check = Box(background.gameObject(), name + "Check", {0, 0, 50, 50});
        // Keeps the check mark, which lies on the background, from taking the pointer in the
        // toggle's place.
        check.SetRaycastTarget(false);
        toggle.SetGraphic(&check);
        // name is copied into the listener, which runs after the reference parameter is gone.
        toggle.onValueChanged.AddListener(
            [this, name](bool isOn) { log.push_back(name + (isOn ? " on" : " off")); });
        return toggle;
    }
    // Three exclusive toggles side by side, A at x 0, B at 200, C at 400.
    void MakeGroup(bool allowSwitchOff) {
        group = &canvasObject->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        a = &MakeToggle("A", 0);
        b = &MakeToggle("B", 200);
        c = &MakeToggle("C", 400);
        // Joining in this order makes A the first toggle of the group.
        for (Toggle* toggle : {a, b, c}) {
            toggle->SetGroup(group);
        }
    }

    ToggleGroup* group = nullptr;
    Toggle* a = nullptr;
    Toggle* b = nullptr;
    Toggle* c = nullptr;
    Log log;
};

TEST_F(ToggleTest, ATapFlipsALoneToggleAndShowsItsCheckMarkWhileOn) {
    Toggle& toggle = MakeToggle("Sound", 0);
    EXPECT_FALSE(toggle.graphic()->enabled());
    Tap({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic()->enabled());
    Tap({50, 50});
    EXPECT_EQ(log, (Log{"Sound on", "Sound off"}));
    EXPECT_FALSE(toggle.graphic()->enabled());
}

TEST_F(ToggleTest, AGroupThatMayNotBeEmptySwitchesItsFirstToggleOnWhenItStarts) {
    MakeGroup(false);
    engine.Step();
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(log, (Log{"A on"}));
}

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOtherOffFirst) {
    MakeGroup(false);
    engine.Step();
    log.clear();
    Tap({250, 50});
    // The old toggle reports before the new one, so B's listener finds A already off.
    EXPECT_EQ(log, (Log{"A off", "B on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
}

TEST_F(ToggleTest, TheToggleThatIsOnStaysOnWhenTappedUnlessTheGroupAllowsSwitchingOff) {
    MakeGroup(false);
    engine.Step();
    log.clear();
    Tap({50, 50});
    // The rule holds for code as well as for taps: A is the only one on, so both attempts are
    // turned down.
    a->SetIsOn(false);
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(log.empty()) << "nothing changed, so nobody is told";

    group->SetAllowSwitchOff(true);
    Tap({50, 50});
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (Log{"A off"}));
}

TEST_F(ToggleTest, SettingWithoutNotifyingChangesTheGroupSilently) {
    MakeGroup(false);
    engine.Step();
    log.clear();
    // Silent only towards the listeners: the group still turns A off, and both check marks follow.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(c->graphic()->enabled());
    EXPECT_FALSE(a->graphic()->enabled());
}

TEST_F(ToggleTest, SetAllTogglesOffEmptiesEvenAGroupThatMayNotBeEmpty) {
    MakeGroup(false);
    engine.Step();
    log.clear();
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    // Only A was on, so it alone reports, and the group keeps its setting.
    EXPECT_EQ(log, (Log{"A off"}));
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(ToggleTest, AToggleLeavesItsGroupWhileItsObjectIsInactive) {
    MakeGroup(false);
    engine.Step();
    b->gameObject().SetActive(false);
    EXPECT_FALSE(group->HasToggle(*b));
    // B is on outside the group here, so A and B are on together until B returns; then B stays on
    // and A gives way.
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn()) << "an inactive toggle does not switch the group";
    log.clear();
    b->gameObject().SetActive(true);
    EXPECT_TRUE(group->HasToggle(*b));
    EXPECT_FALSE(a->isOn()) << "joining while on switches the others off";
    EXPECT_EQ(log, (Log{"A off"}));
}

}  // namespace
