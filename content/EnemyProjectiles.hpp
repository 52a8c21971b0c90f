#pragma once

#include <string_view>

namespace bg {

class EnemyController;
class SceneObject;

/// The picture of the block shield that an enemy raises round the hero.
inline constexpr std::string_view BlockShieldTemplate = "hero/blockShield";

/// Gives the enemy of a kind its shots and its muzzle points, for a figure of the given scale and rig height.
void ArmEnemy(SceneObject& root, EnemyController& enemy, float scale);

} // namespace bg
