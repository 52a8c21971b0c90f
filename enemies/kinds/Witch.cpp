// The witch: her second attack heals the ally she went to, her first throws poison at the hero.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

void Witch(EnemyController& enemy, std::string_view animation) {
    if (animation == EnemyAnimations::Attack2) {
        enemy.HealAlly();
    } else if (enemy.InReach(EnemyAttackTuning::ShotMargin)) {
        enemy.SetWayPoison();
    }
}

} // namespace bg::EnemyFamilies
