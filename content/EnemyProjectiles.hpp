#pragma once

#include "enemies/EnemyAttackTuning.hpp"
#include "level/BulletTuning.hpp"
#include "platform/object/Math.hpp"

#include <iterator>
#include <span>
#include <string_view>

namespace bg {

class EnemyController;
class SceneObject;

/// The picture of the block shield that an enemy raises round the hero.
inline constexpr std::string_view BlockShieldTemplate = "hero/blockShield";
/// The mage's beam.
inline constexpr std::string_view EnemyLaserTemplate = "enemies/laser";

/// A kind's shots and where they leave it, at scale 1 for a right-facing figure: its first and second projectile
/// templates (none for a kind that shoots nothing), its muzzle, and the launch points of a multi-point shot.
struct EnemyShots {
    std::string_view bullet{};
    std::string_view bullet2{};
    Vector2 muzzle{};
    std::span<const Vector2> launchPoints{};
};
/// The soldiers hold their shots at the hand, the beasts at the mouth, the bosses high on their rigs.
inline constexpr Vector2 SoldierMuzzle{0.5f, 1.1f};
inline constexpr Vector2 CritterMuzzle{0.35f, 0.35f};
inline constexpr Vector2 BossMuzzle{1.0f, 1.9f};
/// Low on the figure, for a shot that runs along the ground.
inline constexpr Vector2 GroundMuzzle{0.6f, 0.5f};
/// The reaper's launch points, round its raised scythe.
inline constexpr Vector2 ReaperLaunchPoints[] = {{0.8f, 2.6f}, {1.3f, 1.9f}, {0.8f, 1.2f}};
static_assert(std::size(ReaperLaunchPoints) >= static_cast<std::size_t>(EnemyAttackTuning::MultiShotCount),
              "a launch point for every shot of the multi-point attack");

/// Gives the enemy its shots and its muzzle points, for a figure of the given scale.
void ArmEnemy(SceneObject& root, EnemyController& enemy, const EnemyShots& shots, float scale);

} // namespace bg
