#pragma once

#include "render/Renderer.hpp"
#include "render/SpriteRenderer.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace bg {

/// A small particle system drawn as placeholder shapes: it emits particles at a steady rate while it emits, and in
/// bursts when asked; each lives a while, moves with its velocity under a constant acceleration, and blends its
/// colour and size from birth to death. Particles live in the world, so they stay where they were emitted when the
/// emitter moves on. The pool is made once, when the emitter wakes: no particle costs an allocation, and a full
/// pool emits nothing more until a particle dies. Its random draws come from a stream of its own, so particles
/// never change the game's random stream.
class ParticleEmitter final : public Renderer {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    // --- set before the emitter wakes ---
    /// The most particles alive at once.
    int maxParticles = 64;

    // --- read every frame ---
    /// Particles a second while emitting.
    float rate = 10;
    /// Seconds a particle lives, drawn from [lifetimeMin, lifetimeMax].
    float lifetimeMin = 1;
    float lifetimeMax = 1;
    /// Start velocity in world units a second, each axis drawn between the two, then turned by the object's
    /// rotation: an emitter turned half round sprays the other way.
    Vector2 velocityMin;
    Vector2 velocityMax;
    /// Added to every particle's velocity, in world units a second per second (gravity, a drift).
    Vector2 acceleration;
    /// Particles are born anywhere in this box around the object.
    Vector2 spawnArea;
    /// At birth and at death, blended over the life; the renderer's own colour tints both, so fading the emitter
    /// fades its particles.
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// Width and height of the shape, world units.
    float startSize = 0.1f;
    float endSize = 0.1f;
    Shape shape = Shape::Rect;
    std::uint32_t randomSeed = 0x9e3779b9u;

    /// Emission at the rate on or off; the particles already out live on.
    void SetEmitting(bool on) { emitting_ = on; }
    bool IsEmitting() const { return emitting_; }
    /// A burst of `count` particles now, as many as the pool has room for.
    void Emit(int count);
    /// The live particles, in no particular order.
    std::span<const Particle> Particles() const { return {particles_.data(), static_cast<std::size_t>(alive_)}; }
    int ParticleCount() const { return alive_; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void Awake() override;
    void Update() override;
    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;
    bool LeavesGhost() const override { return false; }

private:
    float Draw01();
    float Between(float low, float high) { return low + (high - low) * Draw01(); }
    void Spawn();

    std::vector<Particle> particles_;
    int alive_ = 0;
    /// Particles owed by the rate but not yet born: the fraction carried from frame to frame.
    float owed_ = 0;
    bool emitting_ = true;
    std::uint32_t random_ = 0;
};

} // namespace bg
