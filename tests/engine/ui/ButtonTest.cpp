/*
 * Drives a Button through simulated taps, presses and releases and checks which listeners run and
 * how the button's image looks. The base fixture supplies the canvas, the engine and the pointer
 * helpers; this one adds a box with an image and a button on the same object. Listeners append to
 * a shared list, so a test sees both whether and in what order they ran. Visual checks step the
 * engine where a fade needs time to finish.
 */
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Selectable;
using engine::Sprite;

class ButtonTest : public uitest::UiFixture {
protected:
    // The image must be bound first, since the body adds the button to the image's own object. The
    // point (150, 150) used by the tests lies inside this box.
    ButtonTest() : image(Box("Play", {100, 100, 200, 100})) {
        button = &image.gameObject().AddComponent<Button>();
    }

    Image& image;
    Button* button = nullptr;
    // Starts empty for each test, because a new fixture object is built for every one.
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, ATapCallsTheListenersInTheOrderTheyWereAdded) {
    button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// AddListener returns an id that removes just that listener. After everything is removed a tap
// adds nothing, so the list stays at the single entry from the first tap.
TEST_F(ButtonTest, ListenersCanBeRemovedOneByOneOrAllAtOnce) {
    auto first = button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.RemoveListener(first);
    button->onClick.RemoveListener(first);  // a second removal changes nothing
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0);
    Tap({150, 150});
    EXPECT_EQ(calls.size(), 1u);
}

// The set of listeners changes while it is being called. One removed before its turn is skipped,
// and one added has to wait for the next click. The second tap therefore gives first and added,
// while the further listener it adds is not called yet.
TEST_F(ButtonTest, AListenerThatRemovesAnotherDuringTheClickSkipsIt) {
    // Captured by reference, because the first listener is written before the second one's id
    // exists; the id is filled in before the tap.
    engine::ControlEvent<>::ListenerId second = 0;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveListener(second);
        button->onClick.AddListener([&] { calls.push_back("added"); });
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

// The owner ties the listener's life to an object, here one that is unrelated to the button.
TEST_F(ButtonTest, AListenerWithAnOwnerIsNotCalledOnceTheOwnerIsDestroyed) {
    GameObject& screen = GameObject::Create("Screen");
    button->onClick.AddListener(screen, [&] { calls.push_back("screen"); });
    Tap({150, 150});
    engine::Destroy(screen);
    // A frame passes between the destruction and the next tap, so this test tells nothing about a
    // tap within the same frame.
    engine.Step();
    Tap({150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"screen"}));
}

// A full-size button is placed beneath the one under test. If the disabled button let the pointer
// through, that one would count the tap, so below must stay 0.
TEST_F(ButtonTest, ANonInteractableButtonTakesNoClickButStillCoversWhatLiesBelow) {
    int below = 0;
    Box("Under", {0, 0, 1080, 1920}).gameObject().SetAsFirstSibling();
    // Index 0 finds the box only because SetAsFirstSibling has just moved it there, which also
    // puts it behind the button.
    Button& under = canvasObject->GetChild(0).AddComponent<Button>();
    under.onClick.AddListener([&] { ++below; });
    button->onClick.AddListener([&] { calls.push_back("click"); });
    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(below, 0);
    button->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(calls.size(), 1u);
}

// The group sits on the canvas object, an ancestor of the button, and the button's own flag is
// never touched.
TEST_F(ButtonTest, AGroupThatIsNotInteractableDisablesTheButtonsBelowIt) {
    button->onClick.AddListener([&] { calls.push_back("click"); });
    CanvasGroup& group = canvasObject->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    engine.Step();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Tap({150, 150});
    EXPECT_TRUE(calls.empty());
    // Gives the colour fade time to finish before the tint is compared.
    engine.StepSeconds(0.2);
    EXPECT_EQ(image.tint(), button->colors().disabledColor) << "the next frame shows it";
}

// The tint starts at white and moves in a straight line. A frame is a sixth of the fade, so red
// falls by a sixth of the 0.5 distance, to about 0.917. Setting the image to red shows that the
// tint is held apart from its colour.
TEST_F(ButtonTest, TheTintFadesToThePressedColourAndBackOnRelease) {
    Selectable::ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    colors.colorMultiplier = 1.0f;
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    image.SetColor(Color::red);
    Press({150, 150});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // One frame of 1/60 s into a fade of 0.1 s.
    EXPECT_NEAR(image.tint().r, 1.0f - 0.5f / 6.0f, 1e-4);
    engine.StepSeconds(0.1);
    EXPECT_EQ(image.tint(), colors.pressedColor);
    EXPECT_EQ(image.color(), Color::red) << "the screen's own colour is kept";
    Release();
    engine.StepSeconds(0.1);
    EXPECT_EQ(image.tint(), Color::white);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

// No frame is stepped between disabling and the check, so the tint must be reset at once, without
// a fade. With the None transition the button leaves the green tint alone through press, release
// and disabling.
TEST_F(ButtonTest, DisablingAPressedButtonTakesItsTintOffAtOnceAndNoneLeavesTheTintAlone) {
    Press({150, 150});
    engine.StepSeconds(0.2);
    ASSERT_EQ(image.tint(), button->colors().pressedColor);
    button->SetEnabled(false);
    EXPECT_EQ(image.tint(), Color::white);
    // Ends the first press before the button is enabled again, so the second half starts afresh.
    Release();

    button->SetEnabled(true);
    button->SetTransition(Selectable::Transition::None);
    image.SetTint(Color::green);
    Press({150, 150});
    engine.StepSeconds(0.2);
    Release();
    button->SetEnabled(false);
    EXPECT_EQ(image.tint(), Color::green);
}

// The pressed sprite replaces what is shown without overwriting the assigned one, so the release
// brings the normal sprite back.
TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteWhilePressed) {
    auto normal = std::make_shared<Sprite>();
    auto pressed = std::make_shared<Sprite>();
    image.SetSprite(normal);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetSpriteState({nullptr, pressed, nullptr});
    Press({150, 150});
    EXPECT_EQ(image.activeSprite(), pressed);
    Release();
    EXPECT_EQ(image.activeSprite(), normal);
    EXPECT_EQ(image.tint(), Color::white) << "sprite swap leaves the tint alone";
}

}  // namespace
