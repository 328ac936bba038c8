/*
 * Checks how local placement and world placement are derived from each other through a chain of
 * parents. The tests set local values and read world ones, then go the other way, and repeat this
 * across reparenting, point mappings, matrices and moves in either space. GetTransform gives an
 * object its transform on first use, so an object that never asks for one stays without it and its
 * children look further up. The last test swaps in a subclass to show that world values go through
 * the virtual local position.
 */
#include "engine/world/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;
using engine::WorldPosition;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Compares by the angle between the two, since a quaternion and its negative describe the same
// rotation and a check of the components could reject equal turns.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, WorldPlacementFollowsTheParentsPositionRotationAndScale) {
    GameObject& root = GameObject::Create("Root");
    Transform& parent = GetTransform(root);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GetTransform(root.AddChild("Child"));
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    child.SetLocalScale({1, 3, 1});

    // One unit along the parent's x, turned up by 90 degrees and doubled.
    ExpectNear(child.position(), {10, 2, 0});
    // Turns about the same axis add up, 90 + 30 = 120, and scales multiply per axis, so (1, 3, 1)
    // under 2 becomes (2, 6, 2).
    ExpectSameRotation(child.rotation(), Quaternion::Euler(0, 0, 120));
    EXPECT_NEAR(child.eulerAngles().z, 120.0f, 1e-3f);
    ExpectNear(child.lossyScale(), {2, 6, 2});
    ExpectNear(child.right(), Quaternion::Euler(0, 0, 120) * Vector3::right);
    ExpectNear(child.up(), Quaternion::Euler(0, 0, 120) * Vector3::up);
    ExpectNear(child.forward(), Vector3::forward);
}

TEST_F(TransformTest, AnObjectWithoutATransformPassesItsParentsPlacementOn) {
    GameObject& root = GameObject::Create("Root");
    GetTransform(root).SetLocalPosition({5, 5, 0});
    GameObject& group = root.AddChild("Group");
    Transform& leaf = GetTransform(group.AddChild("Leaf"));
    leaf.SetLocalPosition({1, 0, 0});

    // The group never got a transform, so the leaf's parent is the nearest ancestor that has one.
    // The last check shows that these reads did not add one to the group either.
    EXPECT_EQ(leaf.parent(), &GetTransform(root));
    ExpectNear(leaf.position(), {6, 5, 0});
    EXPECT_EQ(group.GetComponent<Transform>(), nullptr);
}

TEST_F(TransformTest, SettingTheWorldPlacementComputesTheLocalOneUnderTheParent) {
    GameObject& root = GameObject::Create("Root");
    Transform& parent = GetTransform(root);
    parent.SetLocalPosition({0, 4, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 0, -90));
    parent.SetLocalScale({0.5f, 0.5f, 1});
    Transform& child = GetTransform(root.AddChild("Child"));

    // Undoing the parent step by step: (1, 4) less (0, 4) is (1, 0), turned back by +90 degrees is
    // (0, 1), divided by 0.5 is (0, 2). The local rotation has to cancel the parent's -90, which
    // gives 90.
    child.SetPosition({1, 4, 0});
    child.SetRotation(Quaternion::identity);
    ExpectNear(child.position(), {1, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
    ExpectSameRotation(child.localRotation(), Quaternion::Euler(0, 0, 90));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    GameObject& a = GameObject::Create("A");
    GetTransform(a).SetLocalPosition({100, 0, 0});
    GameObject& b = GameObject::Create("B");
    Transform& bt = GetTransform(b);
    bt.SetLocalPosition({0, 50, 0});
    bt.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    bt.SetLocalScale({2, 2, 1});

    GameObject& kept = a.AddChild("Kept");
    Transform& keptT = GetTransform(kept);
    keptT.SetLocalPosition({1, 2, 3});
    keptT.SetLocalRotation(Quaternion::Euler(0, 0, 10));
    // Keeping the world placement rewrites the local values: under b's scale of 2 the local x and
    // y scales drop to 0.5. Those two scales of b are equal, so the remaining turn about z causes
    // no shear and the old placement can be matched exactly.
    kept.SetParent(&b, WorldPosition::Keep);
    ExpectNear(keptT.position(), {101, 2, 3});
    ExpectSameRotation(keptT.rotation(), Quaternion::Euler(0, 0, 10));
    ExpectNear(keptT.lossyScale(), {1, 1, 1});
    ExpectNear(keptT.localScale(), {0.5f, 0.5f, 1});

    GameObject& reset = a.AddChild("Reset");
    Transform& resetT = GetTransform(reset);
    resetT.SetLocalPosition({1, 2, 3});
    reset.SetParent(&b, WorldPosition::Reset);
    ExpectNear(resetT.localPosition(), {1, 2, 3});
    // (1, 2) turned by 90 degrees is (-2, 1), doubled, then moved up by 50.
    ExpectNear(resetT.position(), {-4, 52, 3});

    // Back to a root: the world placement is the local one.
    kept.SetParent(nullptr, WorldPosition::Keep);
    ExpectNear(keptT.localPosition(), {101, 2, 3});
    ExpectNear(keptT.localScale(), {1, 1, 1});
}

TEST_F(TransformTest, TransformPointAndItsInverseMakeARoundTrip) {
    GameObject& root = GameObject::Create("Root");
    Transform& parent = GetTransform(root);
    parent.SetLocalPosition({3, -2, 7});
    parent.SetLocalRotation(Quaternion::Euler(20, 40, 60));
    // Unequal scales above a rotated child shear its space, which one position, rotation and scale
    // cannot express. The inverse therefore has to undo the whole chain, and the round trip is
    // checked in both directions.
    parent.SetLocalScale({2, 0.5f, 3});
    Transform& child = GetTransform(root.AddChild("Child"));
    child.SetLocalPosition({-1, 5, 2});
    child.SetLocalRotation(Quaternion::Euler(-30, 10, 170));

    for (Vector3 point : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-40, 0.25f, 9}}) {
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(point)), point);
        ExpectNear(child.TransformPoint(child.InverseTransformPoint(point)), point);
    }
    ExpectNear(child.TransformPoint(Vector3::zero), child.position());
    ExpectNear(child.InverseTransformDirection(child.TransformDirection({0, 1, 0})), {0, 1, 0});
    ExpectNear(child.InverseTransformVector(child.TransformVector({4, 1, -2})), {4, 1, -2});
}

TEST_F(TransformTest, TranslateAndRotateWorkInTheObjectsOwnAxesOrTheWorlds) {
    GameObject& object = GameObject::Create("Mover");
    Transform& t = GetTransform(object);
    t.SetLocalRotation(Quaternion::Euler(0, 0, 90));

    // Without a space argument the move follows the object's own axes: after the 90 degree turn
    // its x points along the world's y. The next move names the world and adds to the world's x.
    t.Translate({1, 0, 0});
    ExpectNear(t.position(), {0, 1, 0});
    t.Translate({1, 0, 0}, Space::World);
    ExpectNear(t.position(), {1, 1, 0});

    t.Rotate({0, 0, 45});
    EXPECT_NEAR(t.localEulerAngles().z, 135.0f, 1e-3f);
    t.Rotate(Vector3::forward, -135.0f, Space::World);
    ExpectSameRotation(t.rotation(), Quaternion::identity);

    // Turning about the object's own x after a turn about y differs from the world's x.
    t.SetLocalEulerAngles({0, 90, 0});
    // After the turn about y, the object's own x is no longer the world's x. Turning about its own
    // x tips forward down to -y, while turning about the world's x leaves forward on +x and tips
    // only up. The rotation is set afresh between the two, so they start alike.
    t.Rotate({90, 0, 0}, Space::Self);
    ExpectNear(t.forward(), {0, -1, 0});
    t.SetLocalEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::World);
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 0, 1});
}

TEST_F(TransformTest, TheMatricesMatchThePointMappings) {
    GameObject& root = GameObject::Create("Root");
    GetTransform(root).SetLocalPosition({1, 2, 3});
    Transform& child = GetTransform(root.AddChild("Child"));
    child.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    child.SetLocalScale({2, 2, 2});

    Vector3 point{1, 0, 0};
    // (1, 0, 0) doubled and turned by 90 degrees is (0, 2, 0), and the root's (1, 2, 3) moves it
    // to (1, 4, 3).
    ExpectNear(child.localToWorldMatrix().MultiplyPoint3x4(point), {1, 4, 3});
    ExpectNear(child.worldToLocalMatrix().MultiplyPoint3x4({1, 4, 3}), point);
}

TEST_F(TransformTest, GetTransformAddsOneTransformOnlyOnce) {
    GameObject& object = GameObject::Create("Object");
    // FindTransform only looks, so it must be asked before the first GetTransform, which adds the
    // component.
    EXPECT_EQ(engine::FindTransform(object), nullptr);
    Transform& first = GetTransform(object);
    EXPECT_EQ(&GetTransform(object), &first);
    EXPECT_EQ(object.GetComponents<Transform>().size(), 1u);
}

TEST_F(TransformTest, ReparentingThroughTheTransformMovesTheObject) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GetTransform(b).SetLocalPosition({0, 10, 0});
    Transform& at = GetTransform(a);
    at.SetParent(&GetTransform(b), WorldPosition::Keep);
    EXPECT_EQ(a.parent(), &b);
    // A stays at the world origin while its new parent stands at y 10, so its local y becomes -10.
    ExpectNear(at.localPosition(), {0, -10, 0});
    ASSERT_EQ(GetTransform(b).childCount(), 1u);
    EXPECT_EQ(&GetTransform(b).GetChild(0), &at);
}

}  // namespace

namespace {

// A transform whose local position is derived, as a rectangle transform derives it from anchors.
class OffsetTransform : public engine::Transform {
public:
    // The getter and the setter must stay exact inverses: a stored zero reads as x 100, and
    // setting x 0 stores -100.
    Vector3 localPosition() const override { return m_stored + Vector3{100, 0, 0}; }
    void SetLocalPosition(Vector3 position) override { m_stored = position - Vector3{100, 0, 0}; }
    Vector3 m_stored;
};

TEST_F(TransformTest, WorldValuesGoThroughADerivedLocalPosition) {
    GameObject& root = GameObject::Create("Root");
    GetTransform(root).SetLocalScale({2, 2, 2});
    GameObject& object = root.AddChild("Derived");
    // The subclass is added before GetTransform is called on the object, so GetTransform finds it
    // and adds no plain one. Its local x of 100 under the root's scale of 2 gives 200.
    auto& derived = object.AddComponent<OffsetTransform>();
    EXPECT_EQ(&GetTransform(object), &derived);
    ExpectNear(derived.position(), {200, 0, 0});
    derived.SetPosition({0, 0, 0});
    ExpectNear(derived.m_stored, {-100, 0, 0});

    // Detaching has to write the kept position through the overridden setter. World x 0 is then
    // local x 0, stored again as -100.
    object.SetParent(nullptr, WorldPosition::Keep);
    ExpectNear(derived.position(), {0, 0, 0});
    ExpectNear(derived.m_stored, {-100, 0, 0});
}

}  // namespace
