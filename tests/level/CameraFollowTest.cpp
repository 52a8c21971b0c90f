/*
 * Moves a bare hero object by hand, steps the world and reads where CameraFollow puts the camera.
 * Following derives the camera's x from the hero's x by kind, offset and arena flag, and holds it
 * within a range. A shake takes the camera over while isShake is set, and following picks up the
 * hero's current place when it ends.
 */
#include "level/CameraFollow.hpp"
#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/Tween.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bg {
namespace {

using test::WorldTest;

/// A play camera following a hero that the test moves by hand.
class CameraFollowTest : public WorldTest {
protected:
    void SetUp() override {
        harness.Build([&](World& world) {
            hero = &world.CreateObject("hero");
            SceneObject& cameraObject = world.CreateObject("camera");
            camera = &cameraObject.AddComponent<Camera>();
            follow = &cameraObject.AddComponent<CameraFollow>();
            follow->Player = hero;
        });
        harness.Step();
    }
    // The arena flag is static and outlives the world, so without this reset the next test could
    // start with the arena's wider range.
    void TearDown() override {
        GameManager::isArena = false;
        WorldTest::TearDown();
    }
    void PutHero(float x) { hero->GetTransform().SetPosition({x, -2, 0}); }
    Vector3 At() const { return follow->GetTransform().Position(); }

    SceneObject* hero = nullptr;
    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, TheCameraFollowsTheHerosXWithinTheScrollRange) {
    using F = CameraFollow;
    struct Case {
        int kind;
        bool arena;
        float offsetX;
        float heroX;
        float cameraX;
    };
    // Each kind scales the hero's x first and is pinned afterwards. The far layer turns 5 into 1,
    // and 100 into 20, which is held at 2; the middle layer in the arena turns -100 into -50, held
    // at -10.
    const Case cases[] = {
        {F::PlayCamera, false, 0, 3, 3},  {F::PlayCamera, false, 1.5f, 3, 1.5f}, // x - offset.x
        {F::PlayCamera, false, 0, 40, 8}, {F::PlayCamera, false, 0, -40, -8},    // pinned at the ends
        {F::PlayCamera, true, 0, 15, 15}, {F::PlayCamera, true, 0, 40, 20},      // the arena's wider range
        {F::FarLayer, false, 0, 5, 1},    {F::FarLayer, false, 0, 100, 2},       // a fifth of the hero's way
        {F::MiddleLayer, true, 0, 10, 5}, {F::MiddleLayer, true, 0, -100, -10},  //
        {F::NearLayer, false, 0, 5, 6},   {F::NearLayer, false, 0, 20, 10},      //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.arena ? " arena" : "") << " hero at " << c.heroX);
        follow->typeCamera = c.kind;
        follow->offset = {c.offsetX, 0, 0};
        GameManager::isArena = c.arena;
        PutHero(c.heroX);
        harness.Step();
        EXPECT_FLOAT_EQ(At().x, c.cameraX);
        // The table is indexed by kind and then by the arena flag, read as 0 or 1.
        EXPECT_FLOAT_EQ(At().y, F::Cases[static_cast<std::size_t>(c.kind)][c.arena].y) << "y stays fixed";
    }
}

TEST_F(CameraFollowTest, WithNoHeroOrAnUnknownKindTheCameraStaysWhereItIs) {
    PutHero(5);
    harness.Step();
    const Vector3 still = At();
    // None of the camera kinds, so the hero's move to -5 must not be followed.
    follow->typeCamera = 7;
    PutHero(-5);
    harness.Step();
    EXPECT_EQ(At(), still);
    follow->typeCamera = CameraFollow::PlayCamera;
    Destroy(*hero);
    harness.Step();
    // Put back at x 5 by hand once the hero is gone, so a camera still drawn to his last place at
    // -5 would visibly leave it.
    follow->GetTransform().SetPosition(still);
    harness.Step(2);
    EXPECT_EQ(At(), still) << "the hero is gone";
}

TEST_F(CameraFollowTest, FollowingWaitsForAShakeAndResumesFromTheHerosPlace) {
    PutHero(0);
    harness.Step();
    follow->ShakeCamera();
    PutHero(6);
    harness.StepSeconds(CameraFollow::LightShake.seconds / 2);
    EXPECT_TRUE(follow->isShake);
    // The hero is already at 6, so staying within the shake's strength of 0 shows that following
    // is held off. The small extra allows for rounding.
    EXPECT_LT(std::fabs(At().x), CameraFollow::LightShake.strength + 1e-4f) << "the shake moves it, not the hero";
    harness.StepSeconds(CameraFollow::LightShake.seconds / 2 + 0.05f);
    EXPECT_FALSE(follow->isShake);
    EXPECT_FLOAT_EQ(At().x, 6);
}

TEST_F(CameraFollowTest, AShakeDuringAShakeReplacesIt) {
    PutHero(0);
    harness.Step();
    follow->ShakeCamera();
    harness.StepSeconds(0.1f);
    follow->ShakeCamera1();
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "one shake moves the camera";
    PutHero(6);
    // With the 0.1 seconds before it, this passes the end of the first shake while the second,
    // begun later, still runs.
    harness.StepSeconds(CameraFollow::LightShake.seconds);
    EXPECT_TRUE(follow->isShake) << "the first shake's end does not hand the camera back to following";
    EXPECT_LT(std::fabs(At().x), CameraFollow::HeavyShake.strength + 1e-4f);
    harness.StepSeconds(CameraFollow::HeavyShake.seconds);
    EXPECT_FALSE(follow->isShake);
    EXPECT_FLOAT_EQ(At().x, 6);
}

} // namespace
} // namespace bg
