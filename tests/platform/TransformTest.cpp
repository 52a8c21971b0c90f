/*
 * Checks how transforms combine along a parent chain and what SetParent keeps or refuses. The
 * tests set world or local values on one side and read the other, and the last one covers the time
 * between Destroy and the frame that removes the objects.
 */
#include "platform/object/World.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using test::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, ChildComposesParentPositionRotationAndScale) {
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 1});
    parent.GetTransform().SetRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 2});

    // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns to (0, 2)
    // and moves to (10, 2). Depth adds up as 1 + 2.
    ExpectNear(child.GetTransform().Position(), {10, 2, 3});
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);
    ExpectNear(child.GetTransform().InverseTransformPoint({10, 2, 3}), {0, 0, 0});

    // Setting a world position runs the same steps backwards: (0, 4) from the parent turns back to
    // (4, 0) and halves to (2, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, -1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    SceneObject& a = CreateObject("a");
    a.GetTransform().SetPosition({5, 5, 0});
    SceneObject& b = CreateObject("b");
    b.GetTransform().SetPosition({1, 2, 0});

    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {1, 2, 0});
    ExpectNear(b.GetTransform().LocalPosition(), {-4, -3, 0});

    // With false the local values stay and the world place changes, so the old offset (-4, -3)
    // becomes the position.
    b.GetTransform().SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), {-4, -3, 0});
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    SceneObject& a = CreateObject("a");
    SceneObject& b = CreateObject("b", &a.GetTransform());
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
}

TEST_F(TransformTest, ADyingSubtreeKeepsItsShape) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = CreateObject("child", &parent.GetTransform());
    SceneObject& newcomer = CreateObject("newcomer");
    Destroy(parent);
    // Taken out, the child would stay marked for destruction yet never go; put in, the newcomer goes along.
    child.GetTransform().SetParent(nullptr);
    newcomer.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_TRUE(harness.Logged("SetParent refused: child", LogLevel::Warning));
    // Destroy only marks the objects; they go during this frame, and the count of zero shows that
    // the newcomer went with its new parent.
    harness.Step();
    EXPECT_EQ(harness.GetWorld().ObjectCount(), 0u);
}

} // namespace
} // namespace bg
