// The fire boss: its sweep strikes once however many events it has (its breath has events of its own), its slam
// strikes and sends a flame wave along the ground, its heavy attack strikes.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

namespace Anim = EnemyAnimations;

void FireBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == Anim::Attack3) {
        enemy.StrikeOnce();
        return;
    }
    enemy.attackPlayer();
    if (animation == Anim::Attack2) enemy.ShowBullet2(EnemyAttackTuning::FlameWaveOffset);
}

} // namespace bg::EnemyFamilies
