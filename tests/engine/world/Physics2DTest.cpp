/*
 * Casts rays and tests points against box colliders, and checks how layer names turn into mask
 * bits. Each physics test places its boxes with MakeBox, then queries Physics2D directly without
 * stepping the engine, so queries have to see the current transforms, layers and active states. A
 * hit reports the collider, the distance, the point and the surface normal; a miss converts to
 * false and has no collider. Layer names are static state, so tests that need a new layer name it
 * themselves.
 */
#include "engine/world/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Transform.h"

namespace {

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::LayerMask;
using engine::Physics2D;
using engine::Quaternion;
using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

class Physics2DTest : public ::testing::Test {
protected:
    // The position is the box's centre, so the default box reaches 0.5 to either side. Layer 0 is
    // "Default".
    BoxCollider2D& MakeBox(const char* name, Vector3 position, Vector2 size = {1, 1},
                           int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.layer = layer;
        GetTransform(object).SetPosition(position);
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }

    Engine engine;
};

TEST_F(Physics2DTest, ARayHitsTheNearestColliderAlongItsWay) {
    // The far box is created first, so that creation order cannot pass for nearness.
    BoxCollider2D& far = MakeBox("Far", {8, 0, 0});
    BoxCollider2D& near = MakeBox("Near", {2, 0, 0});
    MakeBox("Aside", {2, 3, 0});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {5, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    // The direction has length 5, yet the distance is in world units: the near face lies at 2 -
    // 0.5 = 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, (Vector2{1.5f, 0}));
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));

    // From the other side, the far box is the first one met.
    hit = Physics2D::Raycast({20, 0.25f}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &far);
    // From x = 20 to the far box's right face at 8.5.
    EXPECT_FLOAT_EQ(hit.distance, 11.5f);
    EXPECT_EQ(hit.normal, (Vector2{1, 0}));
}

TEST_F(Physics2DTest, ARayMissesWhenNothingLiesWithinItsDistanceOrDirection) {
    MakeBox("Box", {2, 0, 0});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
    // The face is exactly 1.5 away, so the maximum distance itself still counts as a hit.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 1.5f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    // At y = 0.6 the ray passes above the box, whose top is at 0.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0.6f}, {1, 0}));
    EXPECT_EQ(Physics2D::Raycast({0, 0.6f}, {1, 0}).collider, nullptr);
}

TEST_F(Physics2DTest, MaskedOutLayersAndInactiveOrDisabledCollidersAreNotHit) {
    LayerMask::SetLayerName(8, "Clouds");
    BoxCollider2D& ui = MakeBox("Panel", {2, 0, 0}, {1, 1}, LayerMask::NameToLayer("UI"));
    BoxCollider2D& hidden = MakeBox("Hidden", {3, 0, 0}, {1, 1}, 8);
    BoxCollider2D& off = MakeBox("Off", {4, 0, 0}, {1, 1}, 8);
    // The cloud stands behind the other three, so it is hit only if the mask, the inactive object
    // and the disabled collider all take effect.
    BoxCollider2D& cloud = MakeBox("Cloud", {5, 0, 0}, {1, 1}, 8);
    hidden.gameObject().SetActive(false);
    off.SetEnabled(false);

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, &ui);
    EXPECT_EQ(
        Physics2D::Raycast({0, 0}, {1, 0}, engine::Mathf::Infinity, LayerMask::GetMask("Clouds"))
            .collider,
        &cloud);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, engine::Mathf::Infinity, ~LayerMask::GetMask("UI"))
                  .collider,
              &cloud);
    EXPECT_FALSE(
        Physics2D::Raycast({0, 0}, {1, 0}, engine::Mathf::Infinity, LayerMask::GetMask("Default")));

    // A collider on a parent that is switched off is gone too.
    GameObject& parent = GameObject::Create("Parent");
    cloud.gameObject().SetParent(&parent);
    // The cloud's own object stays active; the query has to take its parents into account.
    parent.SetActive(false);
    EXPECT_FALSE(
        Physics2D::Raycast({0, 0}, {1, 0}, engine::Mathf::Infinity, LayerMask::GetMask("Clouds")));
}

// A zero direction turns the ray into a point test at its origin, with a distance of 0.
TEST_F(Physics2DTest, ARayWithoutDirectionHitsWhatLiesUnderItsOrigin) {
    BoxCollider2D& back = MakeBox("Back", {0, 0, 5}, {4, 4});
    BoxCollider2D& front = MakeBox("Front", {1, 0, -1}, {2, 2});

    // Where both lie, the one nearer the camera is hit.
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero);
    ASSERT_TRUE(hit);
    // The front box has the smaller z, -1 against 5, and is created second, so neither creation
    // order nor a larger z decides.
    EXPECT_EQ(hit.collider, &front);
    EXPECT_EQ(hit.point, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(hit.distance, 0.0f);
    // x = -1.5 lies within the back box, which spans -2 to 2, but left of the front one, which
    // starts at 0.
    EXPECT_EQ(Physics2D::Raycast({-1.5f, 0}, Vector2::zero).collider, &back);
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, Vector2::zero));
}

TEST_F(Physics2DTest, ARayStartingInsideAColliderHitsItAtItsOrigin) {
    BoxCollider2D& box = MakeBox("Box", {0, 0, 0}, {2, 2});
    MakeBox("Beyond", {3, 0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, {1, 0});
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{0.5f, 0}));
    // The origin lies on no face, so the normal is the ray's direction reversed.
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
}

TEST_F(Physics2DTest, CollidersFollowTheirObjectsRotationScaleAndOffset) {
    BoxCollider2D& turned = MakeBox("Turned", {5, 0, 0}, {2, 2});
    GetTransform(turned.gameObject()).SetRotation(Quaternion::Euler(0, 0, 45));
    // Turned by 45 degrees, the box points a corner at the ray.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(hit.collider, &turned);
    // Half the diagonal of a 2 x 2 box is the square root of 2, so the corner is met at about
    // 3.586.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);

    GameObject& parent = GameObject::Create("Scaled");
    GetTransform(parent).SetLocalScale({3, 3, 1});
    BoxCollider2D& scaled = MakeBox("Child", {0, 10, 0});
    // Reset keeps the local position (0, 10) under the new parent, so the parent's scale applies
    // to it and to the offset.
    scaled.gameObject().SetParent(&parent, engine::WorldPosition::Reset);
    scaled.offset = {1, 0};
    // Local centre (1, 10) scaled by 3 is (3, 30), with a half size of 1.5.
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 31.4f}), &scaled);
    // The box ends at x = 3 + 1.5 = 4.5, between the two points tested.
    EXPECT_EQ(Physics2D::OverlapPoint({4.6f, 30}), nullptr);
    // The lower face lies at y = 30 - 1.5 = 28.5.
    EXPECT_NEAR(Physics2D::Raycast({3, 0}, {0, 1}).distance, 28.5f, 1e-4f);
}

TEST_F(Physics2DTest, OverlapPointFindsTheColliderUnderThePointOnTheMaskedLayers) {
    BoxCollider2D& box = MakeBox("Box", {10, 10, 0}, {2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 10.4f}), &box);
    // The box spans 9 to 11 and 9.5 to 10.5, and its border belongs to it.
    EXPECT_EQ(Physics2D::OverlapPoint({11, 10.5f}), &box);  // on the corner
    EXPECT_EQ(Physics2D::OverlapPoint({11.1f, 10}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}, LayerMask::GetMask("UI")), nullptr);
    // The collider already exists, so its layer has to be read at query time rather than stored
    // when it was added.
    box.gameObject().layer = 5;
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}, LayerMask::GetMask("UI")), &box);
    box.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), nullptr);
}

TEST(LayerMaskTest, NamedLayersGiveTheirBitsAndUnknownNamesNone) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask("UI"), 1 << 5);
    // An unknown name adds no bits and leaves those of the other names as they are.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nowhere"), (1 << 0) | (1 << 5));
    LayerMask::SetLayerName(31, "Top");
    // Layer 31 is the sign bit, so the mask is a negative int; the shift is done unsigned and then
    // converted.
    EXPECT_EQ(LayerMask::GetMask("Top"), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Layers run from 0 to 31, and naming one beyond them has no effect.
    LayerMask::SetLayerName(40, "Outside");
    EXPECT_EQ(LayerMask::NameToLayer("Outside"), -1);
    EXPECT_TRUE(LayerMask::Contains(-1, 31));
    // A mask of -1 has all 32 bits set, but a layer outside 0 to 31 must be refused before
    // shifting, since such a shift is undefined in C++.
    EXPECT_FALSE(LayerMask::Contains(-1, 32));
    EXPECT_FALSE(LayerMask::Contains(-1, -1));
}

}  // namespace
