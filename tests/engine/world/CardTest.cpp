/*
 * Checks which side of a card a camera sees, and which sprite and labels go with that side. The
 * tests turn the card or the camera and then ask the card, passing the camera whose view counts.
 * Labels belong to one side and are hidden while the other one shows, together with the objects
 * below them.
 */
#include "engine/world/Card.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

namespace {

using engine::Camera;
using engine::Card;
using engine::CardSide;
using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::Quaternion;

class CardTest : public ::testing::Test {
protected:
    // With the identity rotation the camera looks along +z, from z = -10 towards the card at the
    // origin.
    Camera& MakeCamera(Quaternion rotation = Quaternion::identity) {
        GameObject& object = GameObject::Create("Main Camera");
        object.tag = "MainCamera";
        GetTransform(object).SetPositionAndRotation({0, 0, -10}, rotation);
        return object.AddComponent<Camera>();
    }

    // The sprites have no texture; their names are enough to tell which one was chosen.
    Card& MakeCard() {
        GameObject& object = GameObject::Create("Card");
        GetTransform(object);
        Card& card = object.AddComponent<Card>();
        card.frontSprite = engine::Sprite::Create(nullptr, 0.5f, 0.5f, 100.0f, "front");
        card.backSprite = engine::Sprite::Create(nullptr, 0.5f, 0.5f, 100.0f, "back");
        return card;
    }

    Engine engine;
};

TEST_F(CardTest, TheSideShownFollowsTheCardsTurnInThreeDimensions) {
    Camera& camera = MakeCamera();
    Card& card = MakeCard();
    struct Case {
        engine::Vector3 euler;
        CardSide side;
    };
    // The front shows while the card is turned less than 90 degrees away from the camera, so 89
    // and 91 lie on either side of the change, and 300 counts as -60.
    const std::vector<Case> cases = {
        {{0, 0, 0}, CardSide::Front},   {{0, 89, 0}, CardSide::Front},
        {{0, 91, 0}, CardSide::Back},   {{0, 180, 0}, CardSide::Back},
        {{0, 300, 0}, CardSide::Front}, {{180, 0, 0}, CardSide::Back},
        {{0, 0, 180}, CardSide::Front},  // turned in its own plane: still the front
        {{90, 0, 0}, CardSide::Back},    // edge on: not the front
    };
    for (const Case& c : cases) {
        GetTransform(card.gameObject()).SetEulerAngles(c.euler);
        EXPECT_EQ(card.VisibleSide(camera), c.side)
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
        // Read after VisibleSide(camera), the call without a camera gives the same side.
        EXPECT_EQ(card.visibleSide(), c.side);
        EXPECT_EQ(card.VisibleSprite(camera)->name, c.side == CardSide::Front ? "front" : "back");
    }
}

TEST_F(CardTest, ACameraLookingFromBehindSeesTheBack) {
    // The camera stays at z = -10 and only its direction is reversed, so the side follows from
    // where the camera looks, not from where it stands.
    Camera& behind = MakeCamera(Quaternion::Euler(0, 180, 0));
    Card& card = MakeCard();
    EXPECT_EQ(card.VisibleSide(behind), CardSide::Back);
    // Card and camera are now both turned by 180 degrees, which cancels out.
    GetTransform(card.gameObject()).SetEulerAngles({0, 180, 0});
    EXPECT_EQ(card.VisibleSide(behind), CardSide::Front);
}

TEST_F(CardTest, LabelsShowOnlyWhileTheirSideFacesTheCamera) {
    Camera& camera = MakeCamera();
    Card& card = MakeCard();
    GameObject& title = card.AddLabel("Title", CardSide::Front);
    GameObject& text = title.AddChild("Text");
    GameObject& counter = card.AddLabel("Counter", CardSide::Back);
    EXPECT_EQ(card.Labels(CardSide::Front), (std::vector<GameObject*>{&title}));

    EXPECT_FALSE(Card::HiddenByCard(title, camera));
    // The text is a child of the label, so its side has to be found through its parents.
    EXPECT_FALSE(Card::HiddenByCard(text, camera));
    EXPECT_TRUE(Card::HiddenByCard(counter, camera));
    // The card's own object belongs to neither side and is not hidden.
    EXPECT_FALSE(Card::HiddenByCard(card.gameObject(), camera));

    GetTransform(card.gameObject()).SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Card::HiddenByCard(text, camera));
    EXPECT_FALSE(Card::HiddenByCard(counter, camera));

    // A back label is turned with the card's back, so it reads the right way round from behind:
    // its right axis then points to the camera's right.
    engine::Vector3 right = GetTransform(counter).right();
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);

    // A destroyed label must also leave the card's list, or Labels would hand out a pointer to an
    // object that is gone.
    engine::Destroy(counter);
    engine.Step();
    EXPECT_TRUE(card.Labels(CardSide::Back).empty());
}

}  // namespace
