// The kinds that fight with their blows: the plain strikers, and those whose blow leads to a second step (the
// shield bearer's block shield, the giant's stun, the dark knight's wave).
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

using namespace EnemyAttackTuning;

void Strike(EnemyController& enemy, std::string_view) {
    enemy.attackPlayer();
}

void ShieldBearer(EnemyController& enemy, std::string_view) {
    enemy.attackPlayer();
    // It pins a hero at its side behind the block shield.
    if (enemy.Within(BlockShieldRange) && Chance(BlockShieldChance)) enemy.InstanceBlockShield();
}

void Giant(EnemyController& enemy, std::string_view) {
    if (enemy.Strike() && Chance(StunChance)) enemy.StunHero();
}

void DarkKnight(EnemyController& enemy, std::string_view) {
    enemy.attackPlayer();
    if (enemy.Within(DarkWaveRange)) enemy.ShowBullet(enemy.PointOf(enemy.pointAttack), WorldMode);
}

} // namespace bg::EnemyFamilies
