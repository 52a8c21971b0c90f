/*
 * Checks what each side of a touching pair is told, and when: enters, stays and exits of triggers
 * and collisions, handlers that remove one of the pair, scene unloads, and settings switched
 * during a contact. Each test places named objects that carry a ContactLog, steps the world, and
 * then counts the lines the logs have written to the shared list. A line reads from the listener's
 * side, so one meeting normally writes two. Stays are only counted in the log and write no line,
 * which lets several tests compare the total number of lines.
 */
#include "tests/platform/PhysicsTestWorld.hpp"

#include "platform/assets/Scenes.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using test::PhysicsTest;

// --- triggers across frames ---------------------------------------------------------------------------------

struct PassCase {
    const char* name;
    BodyType2D moverType;
    bool moverTrigger;
    std::optional<BodyType2D> zoneBody; // none: a collider without a body
    bool zoneTrigger;
    // Whether the pair is told of at all; when false the mover must cross the zone without a line.
    bool meet;
};

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// The zone spans x from -1 to 1 and the ball has radius 0.25, so they touch while the ball's
// centre is between -1.25 and 1.25. At speed 5 those 2.5 units take half a second, well beyond the
// ten steps taken in the middle.
TEST_P(TriggerPassTest, EnterStayAndExitReachBothSidesOnce) {
    const PassCase& c = GetParam();
    RigidBody2D& mover = Body("ball", {-3, 0}, c.moverType);
    Circle(mover.GetObject(), 0.25f, c.moverTrigger);
    SceneObject& zone = c.zoneBody ? Body("zone", {0, 0}, *c.zoneBody).GetObject() : Object("zone", {0, 0});
    Box(zone, {2, 2}, c.zoneTrigger);
    mover.SetVelocity({5, 0});

    // Two seconds at speed 5 carry the ball from -3 to about 7, so passing 3 shows that nothing
    // stopped it.
    if (!c.meet) {
        harness.StepSeconds(2);
        EXPECT_GT(mover.GetTransform().Position().x, 3);
        EXPECT_TRUE(lines.empty());
        return;
    }
    // StepUntil gives -1 when its frame limit runs out, so a result above 0 means the line did
    // appear.
    ASSERT_GT(StepUntil([&] { return Count("ball enters zone") > 0; }), 0);
    EXPECT_EQ(Count("zone enters ball"), 1);
    const float enteredAt = mover.GetTransform().Position().x;
    EXPECT_NEAR(enteredAt, -1.25f, 0.15f); // the ball's edge reaches the zone's edge
    harness.Step(10);
    EXPECT_EQ(Count("ball leaves zone"), 0);
    EXPECT_GT(LogOf(mover.GetObject()).stays, 0);
    // Both sides must hear the same number of stays, whichever of them carries the body or the
    // trigger.
    EXPECT_EQ(LogOf(mover.GetObject()).stays, LogOf(zone).stays);

    ASSERT_GT(StepUntil([&] { return Count("ball leaves zone") > 0; }), 0);
    EXPECT_NEAR(mover.GetTransform().Position().x, 1.25f, 0.15f);
    harness.Step(30);
    EXPECT_EQ(Count("ball enters zone"), 1);
    EXPECT_EQ(Count("ball leaves zone"), 1);
    EXPECT_EQ(Count("zone leaves ball"), 1);
    // Two enters and two exits; a collision line, or a repeat in the thirty steps above, would
    // raise the total.
    EXPECT_EQ(lines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPassTest,
    ::testing::Values(
        PassCase{"DynamicThroughStaticTrigger", BodyType2D::Dynamic, false, {}, true, true},
        PassCase{"DynamicTriggerThroughSolid", BodyType2D::Dynamic, true, {}, false, true},
        PassCase{"KinematicThroughStaticTrigger", BodyType2D::Kinematic, false, {}, true, true},
        PassCase{"KinematicTriggerThroughStaticBody", BodyType2D::Kinematic, true, BodyType2D::Static, false, true},
        PassCase{"KinematicTriggerThroughKinematic", BodyType2D::Kinematic, true, BodyType2D::Kinematic, false, true},
        PassCase{"KinematicSolidsNeverMeet", BodyType2D::Kinematic, false, {}, false, false}),
    test::CaseName{});

// --- collisions ------------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, LandingReportsBothSidesWithPointNormalAndSpeedThenParting) {
    SceneObject& ground = Ground();
    // The box's lower edge starts at 1.5, which leaves it a fall of 1.5 to gather the speed
    // checked below.
    RigidBody2D& box = Body("box", {0, 2}, BodyType2D::Dynamic, 1);
    Box(box.GetObject(), {1, 1});

    ASSERT_GT(StepUntil([&] { return Count("box hits ground") > 0; }), 0);
    EXPECT_EQ(Count("ground hits box"), 1);
    const Collision2D& seenByBox = *LogOf(box.GetObject()).lastHit;
    EXPECT_EQ(&seenByBox.GetObject(), &ground);
    // The ground has a collider but no body, so the box's side of the collision carries null here,
    // while the ground's side names the box's body.
    EXPECT_EQ(seenByBox.rigidBody, nullptr);
    EXPECT_GT(seenByBox.contactCount, 0);
    EXPECT_NEAR(seenByBox.point.y, 0, 0.05f);
    EXPECT_NEAR(seenByBox.normal.y, 1, 1e-3f);  // from the ground up to the box
    EXPECT_GT(seenByBox.relativeVelocity.y, 4); // the ground comes at the falling box from below
    const Collision2D& seenByGround = *LogOf(ground).lastHit;
    EXPECT_EQ(seenByGround.rigidBody, &box);
    EXPECT_NEAR(seenByGround.normal.y, -1, 1e-3f);
    // Each side gets the relative velocity from its own point of view, so the two are equal and
    // opposite.
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -seenByBox.relativeVelocity.y, 1e-4f);

    harness.Step(30);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f); // resting on the ground
    box.AddForce({0, 8}, ForceMode2D::Impulse);
    ASSERT_GT(StepUntil([&] { return Count("box parts ground") > 0; }), 0);
    EXPECT_EQ(Count("ground parts box"), 1);
    // Still one hit: the thirty steps at rest began no second contact, and StepUntil stopped at
    // the parting, before the box could land again.
    EXPECT_EQ(Count("box hits ground"), 1);
}

// --- handlers that destroy or deactivate ---------------------------------------------------------------------

struct HandlerCase {
    const char* name;
    bool trigger;
    bool destroy; // else deactivate
    bool actOnSelf;
};

class HandlerActionTest : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerActionTest, TheOtherSideHearsTheExitAndNothingDangles) {
    const HandlerCase& c = GetParam();
    SceneObject& ground = Ground(c.trigger);
    RigidBody2D& ball = Body("ball", {0, 1}, BodyType2D::Dynamic, 1);
    Circle(ball.GetObject(), 0.25f);
    // Only the ball's log gets an action, so self is the ball and other the ground; that is how
    // survivor and gone are worked out below.
    LogOf(ball.GetObject()).onEnter = [&](SceneObject& self, SceneObject& other) {
        SceneObject& target = c.actOnSelf ? self : other;
        if (c.destroy) {
            Destroy(target);
        } else {
            target.SetActive(false);
        }
    };
    const std::string enter = c.trigger ? " enters " : " hits ";
    const std::string exit = c.trigger ? " leaves " : " parts ";
    ASSERT_GT(StepUntil([&] { return Count("ball" + enter + "ground") > 0; }), 0);
    // Further steps give the removal time to take effect and the exit time to reach the survivor.
    harness.Step(3);

    const std::string survivor = c.actOnSelf ? "ground" : "ball";
    const std::string gone = c.actOnSelf ? "ball" : "ground";
    // A destroyed object goes at the end of the frame, so the other side has heard its enter by then; a
    // deactivation in the first side's handler may come before the second side hears of the pair at all.
    EXPECT_EQ(Count(survivor + exit + gone), Count(survivor + enter + gone));
    // Deactivation gets the looser check above because 0 equals 0 there: if the ball hears first
    // and switches itself off, the ground hears neither enter nor exit.
    if (c.destroy) {
        EXPECT_EQ(Count(survivor + exit + gone), 1);
    }
    EXPECT_EQ(Count(gone + exit + survivor), 0); // a leaving object hears nothing more
    // Find has to come back empty for a deactivated object too, not just for a destroyed one.
    EXPECT_EQ(harness.Find(gone), nullptr);
    EXPECT_EQ(Physics().ContactCount(), 0u);

    // After a destroy one of the two references no longer names a living object, so only the
    // deactivation cases go on to use both.
    if (!c.destroy) {
        // Back in the world: the pair begins again.
        LogOf(ball.GetObject()).onEnter = nullptr;
        SceneObject& back = c.actOnSelf ? ball.GetObject() : ground;
        back.SetActive(true);
        // A ball of radius 0.25 at height 0.2 reaches 0.05 into the ground, so the pair touches
        // from the next step on. The count of 2 is the first enter plus this one.
        ball.GetTransform().SetPosition({0, 0.2f});
        harness.Step(3);
        EXPECT_EQ(Count("ball" + enter + "ground"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerActionTest,
                         ::testing::Values(HandlerCase{"TriggerDestroysSelf", true, true, true},
                                           HandlerCase{"TriggerDestroysOther", true, true, false},
                                           HandlerCase{"TriggerDeactivatesSelf", true, false, true},
                                           HandlerCase{"TriggerDeactivatesOther", true, false, false},
                                           HandlerCase{"CollisionDestroysSelf", false, true, true},
                                           HandlerCase{"CollisionDeactivatesOther", false, false, false}),
                         test::CaseName{});

// The bullet's circle covers both enemies from the start. Destroy takes effect at the end of the
// frame, so the second enter of the same step still reaches the bullet's handler, and each enemy
// hears both its enter and its exit.
TEST_F(PhysicsTest, ABulletDestroyedByItsFirstHitStillHearsTheOthersOfThatStep) {
    // The enemies are 0.3 wide at -0.2 and 0.2, which leaves a gap of 0.1 between them, so they
    // don't touch each other.
    for (float x : {-0.2f, 0.2f}) {
        RigidBody2D& enemy = Body(x < 0 ? "enemyA" : "enemyB", {x, 0}, BodyType2D::Dynamic);
        Box(enemy.GetObject(), {0.3f, 1});
    }
    RigidBody2D& bullet = Body("bullet", {0, 0}, BodyType2D::Kinematic);
    Circle(bullet.GetObject(), 0.5f, true);
    int hits = 0;
    LogOf(bullet.GetObject()).onEnter = [&](SceneObject& self, SceneObject&) {
        if (hits++ == 0) Destroy(self); // a single-hit bullet guards itself against the rest
    };
    harness.Step(2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Count("enemyA enters bullet"), 1);
    EXPECT_EQ(Count("enemyB enters bullet"), 1);
    EXPECT_EQ(Count("enemyA leaves bullet"), 1);
    EXPECT_EQ(Count("enemyB leaves bullet"), 1);
    EXPECT_EQ(harness.Find("bullet"), nullptr);
}

TEST_F(PhysicsTest, DeactivatingTheOtherInTheFirstHandlerSparesTheSecondSideItsEnter) {
    RigidBody2D& ball = Body("ball", {0, 0}, BodyType2D::Dynamic);
    Circle(ball.GetObject(), 0.25f);
    SceneObject& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    // Both sides get the same action, so the test holds whichever of them is told first.
    auto off = [](SceneObject&, SceneObject& other) { other.SetActive(false); };
    LogOf(ball.GetObject()).onEnter = off;
    LogOf(zone).onEnter = off;
    harness.Step(2);
    // Whichever side heard first switched the other off: one enter, and its exit, and nothing else.
    ASSERT_EQ(lines.size(), 2u);
    const bool ballFirst = lines[0] == "ball enters zone";
    // The side that was switched off hears nothing, so the exit must come from the one that wrote
    // the enter.
    EXPECT_EQ(lines[1], ballFirst ? "ball leaves zone" : "zone leaves ball");
}

// Unlike a Destroy in a running scene, where the partner hears an exit, an unload ends the pair in
// silence, even for an object that lives on.
TEST_F(PhysicsTest, ASceneUnloadTellsNobodyOfItsExits) {
    Scenes::Register("physics-test/empty", [](World&) {});
    SceneObject& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    RigidBody2D& keeper = Body("keeper", {0, 0}, BodyType2D::Dynamic);
    Circle(keeper.GetObject(), 0.25f);
    // The keeper has to outlive the load: it is the one left that could hear an exit.
    harness.GetWorld().DontDestroyOnLoad(keeper.GetObject());
    harness.Step(2);
    ASSERT_EQ(Count("keeper enters zone"), 1);

    harness.Load("physics-test/empty");
    harness.Step(2);
    EXPECT_EQ(Count("keeper leaves zone"), 0);
    EXPECT_EQ(Physics().ContactCount(), 0u);
}

// --- switches while touching --------------------------------------------------------------------------------------

struct SwitchCase {
    const char* name;
    std::function<void(RigidBody2D&, Collider2D&)> flip;
    // Use "" for none, not null: the test reads the first character to tell the two apart.
    const char* after; // the line the ball's next contact with the ground writes, if any
};

class ContactSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

// The ball of radius 0.25 starts at height 0.25, just touching the ground, so the contact exists
// before flip runs. The flip itself may write nothing; the exits come with a later step, followed
// by a new enter if the pair still meets under the new settings.
TEST_P(ContactSwitchTest, EndsTheContactAtTheNextStepAndBeginsWhatStillHolds) {
    Ground();
    RigidBody2D& ball = Body("ball", {0, 0.25f}, BodyType2D::Dynamic, 1);
    Collider2D& shape = Circle(ball.GetObject(), 0.25f);
    harness.Step(3);
    ASSERT_EQ(Count("ball hits ground"), 1);

    const std::size_t before = lines.size();
    GetParam().flip(ball, shape);
    EXPECT_EQ(lines.size(), before); // nothing is told inside the caller
    harness.Step(3);
    EXPECT_EQ(Count("ball parts ground"), 1);
    EXPECT_EQ(Count("ground parts ball"), 1);
    if (*GetParam().after) {
        EXPECT_EQ(Count(GetParam().after), 1);
    } else {
        // The two exits and nothing more: the pair must not begin again.
        EXPECT_EQ(lines.size(), before + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ContactSwitchTest,
    ::testing::Values(
        SwitchCase{"ToKinematic", [](RigidBody2D& body, Collider2D&) { body.SetBodyType(BodyType2D::Kinematic); }, ""},
        SwitchCase{"Unsimulated", [](RigidBody2D& body, Collider2D&) { body.SetSimulated(false); }, ""},
        SwitchCase{"ToTrigger", [](RigidBody2D&, Collider2D& shape) { shape.SetTrigger(true); }, "ball enters ground"},
        SwitchCase{"LayerIgnored",
                   [](RigidBody2D& body, Collider2D&) {
                       body.GetObject().SetLayer(5);
                       // The ground was given no layer and stays on 0, so ignoring 5 against 0
                       // covers this pair.
                       body.GetWorld().GetSystem<Physics2D>().IgnoreLayerCollision(5, 0);
                   },
                   ""},
        // The other way round: the layer the body moves to has ignored the ground for a while.
        SwitchCase{"MovedToIgnoredLayer",
                   [](RigidBody2D& body, Collider2D&) {
                       body.GetWorld().GetSystem<Physics2D>().IgnoreLayerCollision(6, 0);
                       // This step runs with the ignore in force while the ball is still on layer
                       // 0 and touching, so only the layer change after it can end the contact.
                       body.GetWorld().Step(World::HeadlessFrameSeconds);
                       body.GetObject().SetLayer(6);
                   },
                   ""}),
    test::CaseName{});

} // namespace
} // namespace bg
