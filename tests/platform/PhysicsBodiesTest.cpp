/*
 * Checks how rigid bodies and colliders follow their objects and move them in turn: falling,
 * sleeping, forces, spin, colliders on children, absence from the world, and moved or scaled
 * transforms. The fixture's helpers put objects, bodies and shapes into the scene, the harness
 * steps it, and contacts come back as lines of text such as "ball hits ground", which Count
 * tallies. Point queries and AttachedRigidBody show a state that makes no contact. The ground's
 * surface lies at height 0, so a resting body's height is the distance from its centre to its
 * lower edge.
 */
#include "tests/platform/PhysicsTestWorld.hpp"

#include "platform/object/Time.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, ADynamicBodyFallsMovingItsObjectAndRestsOnTheGround) {
    Ground();
    RigidBody2D& box = Body("box", {0, 3}, BodyType2D::Dynamic, 1);
    Box(box.GetObject(), {1, 1});
    box.GetTransform().SetPosition({0, 3, 2}); // depth stays the object's own
    harness.StepSeconds(0.5f);
    const Vector3 falling = box.GetTransform().Position();
    EXPECT_LT(falling.y, 2.0f);
    EXPECT_LT(box.Velocity().y, -3.0f);
    EXPECT_EQ(falling.z, 2);
    harness.StepSeconds(2);
    // The box is 1 high, so its centre comes to rest at 0.5.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box.Velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, OnlyABodyThatMayNotSleepMeetsATriggerPutDownOnItAtRest) {
    Ground();
    for (bool mayNap : {true, false}) {
        const std::string name = mayNap ? "sleeper" : "watcher";
        RigidBody2D& body = Body(name, {mayNap ? -3.f : 3.f, 0.5f}, BodyType2D::Dynamic, 1);
        Box(body.GetObject(), {1, 1});
        body.SetSleepingAllowed(mayNap);
    }
    harness.StepSeconds(2); // long enough for a body at rest to fall asleep
    for (const char* name : {"sleeper", "watcher"}) {
        // The zone has no body of its own, so the meeting is noticed only if the resting body is
        // awake.
        SceneObject& zone = Object(std::string(name) + " zone", harness.Get(name).GetTransform().Position().XY());
        Box(zone, {0.5f, 0.5f}, true);
    }
    harness.Step(3);
    EXPECT_EQ(Count("sleeper enters sleeper zone"), 0);
    EXPECT_EQ(Count("watcher enters watcher zone"), 1);
}

TEST_F(PhysicsTest, WithSleepingOffInTheWorldABodyAtRestMeetsATriggerPutDownOnIt) {
    Ground();
    RigidBody2D& body = Body("sleeper", {0, 0.5f}, BodyType2D::Dynamic, 1);
    Box(body.GetObject(), {1, 1});
    // Set after the body was made and still binding on it; the world's switch also overrules the
    // direct call of Sleep below.
    Physics().SetSleepingAllowed(false);
    harness.StepSeconds(2);
    body.Sleep(); // nor is it put to sleep by hand
    EXPECT_FALSE(body.IsSleeping());
    Box(Object("zone", body.GetTransform().Position().XY()), {0.5f, 0.5f}, true);
    harness.Step(3);
    EXPECT_EQ(Count("sleeper enters zone"), 1);
}

TEST_F(PhysicsTest, SleepPutsABodyAtRestToSleepAtOnceUnlessItMayNotSleep) {
    Ground();
    struct Case {
        const char* name;
        bool mayNap;
        bool putToSleep;
        int enters;
    };
    // napper is asleep and misses its zone. watcher refuses the Sleep call and meets its zone, and
    // resting is merely still, not asleep, so it meets its own too.
    const Case cases[] = {{"napper", true, true, 0}, {"watcher", false, true, 1}, {"resting", true, false, 1}};
    float x = -4;
    for (const Case& c : cases) {
        // x grows before it is used, giving -1, 2 and 5, far enough apart that boxes 1 wide do not
        // touch.
        RigidBody2D& body = Body(c.name, {x += 3, 0.5f}, BodyType2D::Dynamic, 1);
        Box(body.GetObject(), {1, 1});
        body.SetSleepingAllowed(c.mayNap);
    }
    harness.StepSeconds(0.2f); // at rest, but not yet long enough to fall asleep by itself
    for (const Case& c : cases) {
        SceneObject& object = harness.Get(c.name);
        auto& body = *object.GetComponent<RigidBody2D>();
        if (c.putToSleep) body.Sleep();
        EXPECT_EQ(body.IsSleeping(), c.putToSleep && c.mayNap) << c.name;
        Box(Object(std::string(c.name) + " zone", object.GetTransform().Position().XY()), {0.5f, 0.5f}, true);
    }
    harness.Step(3);
    for (const Case& c : cases)
        EXPECT_EQ(Count(std::string(c.name) + " enters " + c.name + " zone"), c.enters) << c.name;
}

TEST_F(PhysicsTest, ForcesAndImpulsesChangeVelocityByMass) {
    // Made without the last argument that the falling bodies get, so no gravity blurs the speeds
    // compared below.
    RigidBody2D& body = Body("body", {0, 0}, BodyType2D::Dynamic);
    Circle(body.GetObject(), 0.5f);
    body.SetMass(2);
    // An impulse acts at once: 4 divided by the mass of 2 gives a speed of 2.
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    body.AddForce({0, 100});
    EXPECT_NEAR(body.Velocity().y, 0, 1e-4f); // a force waits for the step
    harness.Step(2);                          // two headless frames hold the first physics step
    // A force acts through one step: 100 / 2 is an acceleration of 50, multiplied by the length of
    // the step.
    const float afterOneStep = 100 / 2.0f * Time::fixedDeltaTime;
    EXPECT_NEAR(body.Velocity().y, afterOneStep, 1e-3f);
    harness.Step(3);
    EXPECT_NEAR(body.Velocity().y, afterOneStep, 1e-3f); // spent in that step
}

TEST_F(PhysicsTest, ASpinTurnsTheObjectUnlessItsRotationIsFrozen) {
    for (bool frozen : {false, true}) {
        RigidBody2D& wheel = Body(frozen ? "frozen" : "wheel", {frozen ? 3.f : -3.f, 0}, BodyType2D::Dynamic);
        Box(wheel.GetObject(), {1, 1});
        wheel.SetFreezeRotation(frozen);
        wheel.SetAngularVelocity(-90); // clockwise
    }
    harness.StepSeconds(1);
    for (auto [name, turn] : {std::pair{"wheel", -90.f}, {"frozen", 0.f}}) {
        const RigidBody2D& wheel = *harness.Get(name).GetComponent<RigidBody2D>();
        EXPECT_NEAR(wheel.AngularVelocity(), turn, 1e-3f) << name;
        // One second at -90 degrees a second gives -90. The margin of 2 degrees leaves room for
        // one frame's turning, 1.5 degrees at a 60th of a second.
        EXPECT_NEAR(wheel.GetTransform().Rotation(), turn, 2.f) << name;
    }
}

TEST_F(PhysicsTest, ColliderOnAChildJoinsItsParentsBodyAndTellsBothObjects) {
    Ground();
    RigidBody2D& hero = Body("hero", {0, 2}, BodyType2D::Dynamic, 1);
    // Kept upright, the hero has its feet straight below it: 0.5 down to their centre plus half
    // their height of 0.2 gives the 0.6 expected below.
    hero.SetFreezeRotation(true);
    SceneObject& feet = Object("feet", {0, 0});
    feet.GetTransform().SetParent(&hero.GetTransform(), false);
    feet.GetTransform().SetLocalPosition({0, -0.5f, 0});
    BoxCollider2D& box = Box(feet, {1, 0.2f});
    harness.StepSeconds(2);
    EXPECT_EQ(box.AttachedRigidBody(), &hero);
    EXPECT_NEAR(hero.GetTransform().Position().y, 0.6f, 0.02f); // the feet's bottom on the ground
    EXPECT_EQ(Count("feet hits ground"), 1);
    EXPECT_EQ(Count("hero hits ground"), 1);

    // Taken off the body, the feet stand alone as a static collider where they are.
    feet.GetTransform().SetParent(nullptr);
    harness.Step(2);
    EXPECT_EQ(box.AttachedRigidBody(), nullptr);
    EXPECT_EQ(Count("feet parts ground"), 1);
    EXPECT_EQ(Count("hero parts ground"), 1);
}

TEST_F(PhysicsTest, ABodyAddedToALiveObjectTakesOverItsColliders) {
    SceneObject& crate = Object("crate", {0, 2});
    BoxCollider2D& box = Box(crate, {1, 1});
    harness.Step(2);
    EXPECT_EQ(box.AttachedRigidBody(), nullptr);
    // The collider has already spent two frames in the world without a body, so the new body must
    // adopt a shape that is in use.
    RigidBody2D& body = crate.AddComponent<RigidBody2D>();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(box.AttachedRigidBody(), &body);
    EXPECT_LT(crate.GetTransform().Position().y, 1.5f);
}

struct AbsentCase {
    const char* name;
    // Plain function pointers: the lambdas below capture nothing and must reach what they need
    // through the body and collider they are given.
    void (*takeOut)(RigidBody2D&, Collider2D&);
    void (*putBack)(RigidBody2D&, Collider2D&);
    bool falls; // out of the world, the body still falls (its collider alone is gone)
};

class AbsentBodyTest : public PhysicsTest, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(AbsentBodyTest, StaysOutOfTheWorldUntilBackAndThenLands) {
    const AbsentCase& c = GetParam();
    Ground();
    RigidBody2D& ball = Body("ball", {0, 1}, BodyType2D::Dynamic, 1);
    Collider2D& shape = Circle(ball.GetObject(), 0.25f);
    // Taken out before a frame has run, so nothing about the ball may show up in lines or in a
    // query until putBack.
    c.takeOut(ball, shape);
    harness.StepSeconds(1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Physics().OverlapPoint({0, 1}), nullptr);
    if (c.falls) {
        // Without a shape the ball drops through the ground. It is lifted back to 1 before the
        // shape returns, since it would otherwise come back below the ground and have nothing to
        // land on.
        EXPECT_LT(ball.GetTransform().Position().y, -1);
        ball.GetTransform().SetPosition({0, 1});
    } else {
        EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 1);
    }
    c.putBack(ball, shape);
    harness.StepSeconds(1.5f);
    EXPECT_EQ(Count("ball hits ground"), 1);
    // The ball's radius is 0.25, so this is its centre's height at rest.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Absent, AbsentBodyTest,
    ::testing::Values(
        AbsentCase{"ObjectInactive", [](RigidBody2D& b, Collider2D&) { b.GetObject().SetActive(false); },
                   [](RigidBody2D& b, Collider2D&) { b.GetObject().SetActive(true); }, false},
        AbsentCase{"ParentInactive",
                   [](RigidBody2D& b, Collider2D&) {
                       SceneObject& parent = CreateObject("parent");
                       // putBack cannot remember this parent, so it finds it again through the
                       // ball's transform.
                       b.GetTransform().SetParent(&parent.GetTransform());
                       parent.SetActive(false);
                   },
                   [](RigidBody2D& b, Collider2D&) { b.GetTransform().Parent()->GetObject().SetActive(true); }, false},
        AbsentCase{"BodyDisabled", [](RigidBody2D& b, Collider2D&) { b.SetEnabled(false); },
                   [](RigidBody2D& b, Collider2D&) { b.SetEnabled(true); }, false},
        AbsentCase{"NotSimulated", [](RigidBody2D& b, Collider2D&) { b.SetSimulated(false); },
                   [](RigidBody2D& b, Collider2D&) { b.SetSimulated(true); }, false},
        AbsentCase{"ColliderDisabled", [](RigidBody2D&, Collider2D& c) { c.SetEnabled(false); },
                   [](RigidBody2D&, Collider2D& c) { c.SetEnabled(true); }, true}),
    test::CaseName{});

TEST_F(PhysicsTest, MovingATransformMovesEveryKindOfBody) {
    RigidBody2D& platform = Body("platform", {0, 0}, BodyType2D::Kinematic);
    Box(platform.GetObject(), {2, 0.5f});
    SceneObject& wall = Object("wall", {10, 0});
    Box(wall, {1, 1});
    RigidBody2D& hero = Body("hero", {20, 0}, BodyType2D::Dynamic);
    Box(hero.GetObject(), {1, 1});
    hero.SetVelocity({3, 0});
    harness.Step(2);

    platform.GetTransform().SetPosition({0, 5});
    wall.GetTransform().SetPosition({10, 5});
    hero.GetTransform().SetPosition({20, 5}); // a blink: the body keeps its velocity
    for (auto [x, object] : {std::pair{0.f, &platform.GetObject()}, {10.f, &wall}, {20.f, &hero.GetObject()}}) {
        // No frame runs between the moves and these queries, so a query must take moved transforms
        // into account by itself. The second probe, 0.1 to the side, is well inside the narrowest
        // shape, which is 1 wide.
        EXPECT_EQ(Physics().OverlapPoint({x, 0}), nullptr) << object->Name();
        Collider2D* found = Physics().OverlapPoint({x + 0.1f, 5});
        ASSERT_NE(found, nullptr) << object->Name();
        EXPECT_EQ(&found->GetObject(), object);
    }
    EXPECT_NEAR(hero.Velocity().x, 3, 1e-4f);

    // A kinematic body moved by its velocity moves its object.
    platform.SetVelocity({0, -2});
    // Down from 5 at 2 a second for half a second gives 4.
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(platform.GetTransform().Position().y, 4, 0.1f);
}

TEST_F(PhysicsTest, ScaleAndOffsetPlaceTheShapeAndFollowChanges) {
    SceneObject& sign = Object("sign", {0, 0});
    BoxCollider2D& box = Box(sign, {1, 1});
    box.SetOffset({2, 0});
    sign.GetTransform().SetLocalScale({-2, 2, 1}); // turned over: the offset mirrors, the size doubles
    // The offset of 2 times -2 puts the centre at -4, and the doubled size spans -5 to -3, so -4.9
    // is inside. The next query probes 2, where the unscaled offset would have put the box.
    EXPECT_EQ(Physics().OverlapPoint({-4.9f, 0}), &box);
    EXPECT_EQ(Physics().OverlapPoint({2, 0}), nullptr);
    sign.GetTransform().SetRotation(90);
    // A quarter turn carries the centre from (-4, 0) to (0, -4), so the box now spans -5 to -3 in
    // y.
    EXPECT_EQ(Physics().OverlapPoint({0, -4.9f}), &box);
    box.SetSize({0.5f, 0.5f});
    // A size of 0.5 doubles to 1 and spans -4.5 to -3.5: -4.9 is now outside and -4.4 inside.
    EXPECT_EQ(Physics().OverlapPoint({0, -4.9f}), nullptr);
    EXPECT_EQ(Physics().OverlapPoint({0, -4.4f}), &box);
}

} // namespace
} // namespace bg
