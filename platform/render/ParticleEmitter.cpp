/*
 * Moves a pool of particles and draws them as circles or squares. Awake sizes the pool; Update
 * ages and moves the live particles, then emits those that rate calls for; Draw changes nothing.
 * The first alive_ entries are the live ones, an order that Spawn and Update both keep.
 */
#include "render/ParticleEmitter.hpp"

#include "object/SceneObject.hpp"
#include "object/Time.hpp"
#include "render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

namespace {

Color Blend(Color a, Color b, float t) {
    return {Mathf::LerpUnclamped(a.r, b.r, t), Mathf::LerpUnclamped(a.g, b.g, t), Mathf::LerpUnclamped(a.b, b.b, t),
            Mathf::LerpUnclamped(a.a, b.a, t)};
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Share of its life a particle has lived, 0 at birth and 1 at death.
float LifeShare(const ParticleEmitter::Particle& particle) {
    // A lifetime of zero counts as fully lived, which avoids dividing by zero.
    return particle.lifetime > 0 ? Mathf::Clamp01(particle.age / particle.lifetime) : 1;
}

} // namespace

void ParticleEmitter::Awake() {
    // A negative maxParticles would turn into a huge size in the cast, so it becomes 0 first.
    particles_.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
    // xorshift never leaves 0, so a zero seed is moved off it.
    random_ = randomSeed != 0 ? randomSeed : 1;
}

float ParticleEmitter::Draw01() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Dropping the low 8 bits leaves 24, as many as a float holds exactly, so the result cannot
    // round up to 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Spawn() {
    if (alive_ >= static_cast<int>(particles_.size())) return;
    Particle& particle = particles_[static_cast<std::size_t>(alive_++)];
    const Transform& transform = GetTransform();
    const Vector2 at = transform.Position().XY();
    // spawnArea is the full size: a width of 4 draws from -4 to 4 and halves it, up to 2 on either
    // side.
    particle.position = at + Vector2{Between(-spawnArea.x, spawnArea.x), Between(-spawnArea.y, spawnArea.y)} / 2;
    const Vector2 v{Between(velocityMin.x, velocityMax.x), Between(velocityMin.y, velocityMax.y)};
    const float turn = transform.Rotation() * Mathf::Deg2Rad;
    // Turns the velocity with the object: at 90 degrees, (1, 0) becomes (0, 1).
    particle.velocity = {v.x * std::cos(turn) - v.y * std::sin(turn), v.x * std::sin(turn) + v.y * std::cos(turn)};
    particle.age = 0;
    particle.lifetime = Between(lifetimeMin, lifetimeMax);
}

void ParticleEmitter::Emit(int count) {
    // Stops at a full pool; the particles left over are dropped, not owed.
    for (int i = 0; i < count && alive_ < static_cast<int>(particles_.size()); ++i)
        Spawn();
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime;
    // The dead leave their place to the last live particle, so the live ones stay packed at the front.
    for (int i = 0; i < alive_;) {
        Particle& particle = particles_[static_cast<std::size_t>(i)];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            particle = particles_[static_cast<std::size_t>(--alive_)];
            // `i` stays put, because the particle just moved here has not been aged this frame.
            continue;
        }
        particle.velocity += acceleration * dt;
        particle.position += particle.velocity * dt;
        ++i;
    }
    if (!emitting_ || rate <= 0) {
        // Forgets the fraction, so emission starts from nothing when it resumes.
        owed_ = 0;
        return;
    }
    // Carries fractions between frames: rate 50 at 0.03 seconds owes 1.5, so one particle comes
    // now and 0.5 is kept; the next frame makes it 2.
    owed_ += rate * dt;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return Tint(Blend(startColor, endColor, LifeShare(particle)), GetColor());
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return Mathf::LerpUnclamped(startSize, endSize, LifeShare(particle));
}

void ParticleEmitter::Draw(Painter& painter, const View& view, const Ghost* /*ghost*/) const {
    for (const Particle& particle : Particles()) {
        const Color color = ColorOf(particle);
        const float pixels = SizeOf(particle) * view.pixelsPerUnit;
        if (color.a <= 0 || pixels <= 0) continue;
        const Vector2 at = view.ToScreen(particle.position);
        if (shape == Shape::Circle) {
            painter.FillCircle(at, pixels / 2, color);
        } else {
            painter.FillRect({at.x - pixels / 2, at.y - pixels / 2, pixels, pixels}, color);
        }
    }
}

} // namespace bg
