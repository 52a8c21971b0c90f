/*
 * Checks how many particles an emitter holds, how they age, move and blend, and that they reach
 * the screen. Make builds an emitter that stays silent unless a test gives it a rate, so the tests
 * can call Emit for an exact number and then step the harness to age them. Motion and blending are
 * judged by the particle's own age and lifetime, not by the nominal time stepped, so the results
 * do not hinge on how frames add up.
 */
#include "platform/render/ParticleEmitter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "tests/support/EngineHarness.hpp"

#include <cmath>

namespace bg::test {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Blue = Color::Hex(0x0000ff);

class ParticleEmitterTest : public EngineTest {
protected:
    /// An emitter at `at` that lives long particles and emits nothing by itself, set up as `setUp` says.
    template <class SetUp>
    ParticleEmitter& Make(Vector3 at, SetUp setUp) {
        ParticleEmitter* made = nullptr;
        harness.Build([&](World& world) {
            SceneObject& object = world.CreateObject("emitter");
            object.GetTransform().SetPosition(at);
            made = &object.AddComponent<ParticleEmitter>();
            made->rate = 0;
            made->lifetimeMin = made->lifetimeMax = 100;
            // Runs last so that a test can override the quiet defaults above, such as the rate of
            // 0 or the lifetime of 100.
            setUp(*made);
        });
        return *made;
    }
};

TEST_F(ParticleEmitterTest, TheRateEmitsSteadilyAndABurstAtOnceUpToThePool) {
    ParticleEmitter& steady = Make({}, [](ParticleEmitter& e) { e.rate = 30; });
    harness.StepSeconds(1);
    // With lives of 100 seconds nothing dies here, so the count equals what was emitted. The
    // margin of 1 allows for a particle on the edge of a frame.
    EXPECT_NEAR(steady.ParticleCount(), 30, 1) << "thirty a second";
    steady.SetEmitting(false);
    harness.StepSeconds(1);
    EXPECT_NEAR(steady.ParticleCount(), 30, 1) << "switched off, it emits no more and the particles live on";

    ParticleEmitter& burst = Make({}, [](ParticleEmitter& e) { e.maxParticles = 8; });
    const ParticleEmitter::Particle* pool = burst.Particles().data();
    burst.Emit(5);
    EXPECT_EQ(burst.ParticleCount(), 5);
    // 5 and 5 would be 10, but the pool holds 8, so the second burst adds 3.
    burst.Emit(5);
    EXPECT_EQ(burst.ParticleCount(), 8) << "a full pool takes no more";
    harness.StepSeconds(0.5f);
    EXPECT_EQ(burst.Particles().data(), pool) << "the pool made at waking serves every particle";
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLivesAndLeaveRoomForNewOnes) {
    ParticleEmitter& emitter = Make({}, [](ParticleEmitter& e) {
        e.maxParticles = 4;
        e.lifetimeMin = 0.5f;
        e.lifetimeMax = 1;
    });
    emitter.Emit(4);
    // 0.45 seconds is short of the shortest life, 0.5. With the 0.6 stepped below it makes 1.05,
    // past the longest life of 1.
    harness.StepSeconds(0.45f);
    EXPECT_EQ(emitter.ParticleCount(), 4);
    for (const auto& particle : emitter.Particles()) {
        EXPECT_GE(particle.lifetime, 0.5f);
        EXPECT_LE(particle.lifetime, 1);
    }
    harness.StepSeconds(0.6f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    emitter.Emit(4);
    EXPECT_EQ(emitter.ParticleCount(), 4);
}

TEST_F(ParticleEmitterTest, AParticleMovesWithItsVelocityUnderTheAccelerationTurnedWithTheEmitter) {
    for (float turn : {0.f, 180.f}) {
        ParticleEmitter& emitter = Make({1, 2, 0}, [turn](ParticleEmitter& e) {
            e.velocityMin = e.velocityMax = {3, 0};
            // The turn applies to the velocity and not to this: at 180 degrees the particle flies
            // left at 3 but still accelerates downwards at 2.
            e.acceleration = {0, -2};
            e.GetTransform().SetRotation(turn);
        });
        emitter.Emit(1);
        harness.StepSeconds(1);
        ASSERT_EQ(emitter.ParticleCount(), 1);
        const auto& particle = emitter.Particles()[0];
        const float t = static_cast<float>(particle.age);
        const float way = turn == 0 ? 1.f : -1.f;
        EXPECT_NEAR(particle.position.x, 1 + way * 3 * t, 0.01f) << "turned " << turn;
        // An acceleration of 2 from rest covers t squared. The margin is wider than for x, since
        // moving frame by frame can stray from that curve.
        EXPECT_NEAR(particle.position.y, 2 - t * t, 0.1f) << "turned " << turn;
        EXPECT_NEAR(particle.velocity.y, -2 * t, 0.01f);

        // The particle stays in the world when its emitter moves on.
        const Vector2 left = particle.position;
        // left is a copy, because particle refers into the pool and changes with the next step.
        // One frame at 3 units a second adds 0.05.
        emitter.GetTransform().SetPosition({50, 50, 0});
        harness.Step();
        EXPECT_NEAR(emitter.Particles()[0].position.x, left.x + way * 3 / 60.f, 0.01f);
    }
}

TEST_F(ParticleEmitterTest, ColourAndSizeBlendFromBirthToDeathTintedByTheEmitter) {
    ParticleEmitter& emitter = Make({}, [](ParticleEmitter& e) {
        e.lifetimeMin = e.lifetimeMax = 2;
        e.startColor = Red;
        e.endColor = Blue.WithAlpha(0);
        e.startSize = 1;
        e.endSize = 3;
    });
    emitter.Emit(1);
    const auto& born = emitter.Particles()[0];
    // Read before a step, the particle has age 0 and shows the pure start values.
    EXPECT_EQ(emitter.ColorOf(born), Red);
    EXPECT_FLOAT_EQ(emitter.SizeOf(born), 1);
    harness.StepSeconds(1);
    const auto& half = emitter.Particles()[0];
    // About one second of a two-second life gives a share near 0.5: red and alpha near 0.5 and
    // size near 2. Alpha drops to about 0.25 once the emitter itself is at half.
    const float share = half.age / half.lifetime;
    EXPECT_NEAR(emitter.ColorOf(half).r, 1 - share, 1e-4f);
    EXPECT_NEAR(emitter.ColorOf(half).b, share, 1e-4f);
    EXPECT_NEAR(emitter.ColorOf(half).a, 1 - share, 1e-4f);
    EXPECT_NEAR(emitter.SizeOf(half), 1 + 2 * share, 1e-4f);
    emitter.SetColor(Color::White().WithAlpha(0.5f));
    EXPECT_NEAR(emitter.ColorOf(half).a, (1 - share) * 0.5f, 1e-4f) << "fading the emitter fades its particles";
}

TEST_F(ParticleEmitterTest, ParticlesAreDrawnAsShapesOfTheirSizeAndColour) {
    harness.Build(
        [](World& world) { world.CreateObject("camera").AddComponent<Camera>().backgroundColor = Color::Black(); });
    ParticleEmitter& emitter = Make({2, 1, 0}, [](ParticleEmitter& e) {
        e.startColor = e.endColor = Red;
        e.startSize = e.endSize = 0.5f;
    });
    emitter.Emit(1);
    harness.Step();
    const auto picture = harness.GetWorld().GetSystem<RenderSystem>().Capture();
    ASSERT_TRUE(picture);
    // 72 pixels a unit from the middle of the screen: world (2, 1) is (784, 432); the square is 36 pixels wide.
    EXPECT_NEAR(picture->At(784 + 15, 432 - 15).r, 1, 0.02f);
    // The square reaches 18 pixels out. The probe above, 15 out on both axes, is about 21 from the
    // centre, so it would miss a circle of the same width; this one, 25 out, must find the black
    // background.
    EXPECT_NEAR(picture->At(784 + 25, 432).r, 0, 0.02f);
}

} // namespace
} // namespace bg::test
