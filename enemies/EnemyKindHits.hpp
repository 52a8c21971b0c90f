#pragma once

#include "core/EnemyKinds.hpp"

// Which kinds take which steps of a hit and a death: the one list the intake, the death forms and the successors
// read.
namespace bg {

/// How a kind dies.
enum class EnemyDeath {
    /// The death animation, then the fade-out.
    Normal,
    /// The bosses: a slowed death animation, then the fade-out.
    Slow,
    /// The death animation, whose end brings the successors in its place.
    Successors,
    /// Thrown as a ragdoll, then the fade-out.
    Ragdoll,
    /// Burst apart, then the fade-out.
    Explode,
    /// The shooters: a skill's kill flings them, any other lets them drop.
    Shooter,
};

namespace EnemyKindRules {

using K = EnemyKinds;

constexpr EnemyDeath DeathOf(int kind) {
    if (K::IsBoss(kind)) return EnemyDeath::Slow;
    switch (kind) {
    case K::ShieldBearer:
    case K::Giant:
    case K::Brute:
    case K::Knight:
        return EnemyDeath::Successors;
    case K::Spearman:
    case K::Assassin:
        return EnemyDeath::Ragdoll;
    case K::Bomber:
    case K::Slime:
        return EnemyDeath::Explode;
    case K::Archer:
    case K::Gunner:
    case K::Mage:
        return EnemyDeath::Shooter;
    default:
        return EnemyDeath::Normal;
    }
}

/// The kind the successors of a kind with AfterNormalDie are; None for the others.
constexpr int NormalSuccessorOf(int kind) {
    if (kind == K::Brute) return K::Slime;
    if (kind == K::Knight) return K::FootSoldier;
    return K::None;
}
/// The shield bearer's successor, without its shield.
inline constexpr int ShieldlessSuccessor = K::FootSoldier;

/// A blocked hit shows the shield; the warlord's banner-shield blocks higher, with a clang.
constexpr bool ShowsShieldBlock(int kind) {
    return kind == K::ShieldBearer || kind == K::Knight || kind == K::WarlordBoss;
}
constexpr bool BlocksWithBanner(int kind) {
    return kind == K::WarlordBoss;
}
/// Spiked: every blow on them pricks the hero back.
constexpr bool HasThorns(int kind) {
    return kind == K::Slime || kind == K::GolemBoss;
}
/// Hitting the bomber, which is about to go off anyway, builds no combo.
constexpr bool FeedsNoCombo(int kind) {
    return kind == K::Bomber;
}
constexpr bool RagesAtLowHealth(int kind) {
    return kind == K::OgreBoss;
}
/// Too big or too set on their fight to stagger.
constexpr bool NeverStaggers(int kind) {
    return K::IsBoss(kind) || kind == K::Giant;
}
/// Launched lower, pushed less.
constexpr bool IsHeavy(int kind) {
    return kind == K::Brute || kind == K::Knight || kind == K::DarkKnight;
}
/// The tougher kinds, counted by a mission of their own.
constexpr bool IsElite(int kind) {
    return kind == K::Giant || kind == K::Knight || kind == K::DarkKnight;
}
/// Their death wins the level; the twin bosses end their fight otherwise.
constexpr bool EndsLevel(int kind) {
    return K::IsBoss(kind);
}

} // namespace EnemyKindRules

} // namespace bg
