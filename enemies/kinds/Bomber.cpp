// The bomber: it throws bombs, and its second attack is the blast that ends its self-destroying run.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

void Bomber(EnemyController& enemy, std::string_view animation) {
    if (animation == EnemyAnimations::Attack2) {
        // The enemy is gone, and no kill is counted.
        if (enemy.isKillyourself) enemy.SelfDestruct();
    } else if (enemy.InReach(EnemyAttackTuning::ShotMargin)) {
        enemy.ThrowBomb();
    }
}

} // namespace bg::EnemyFamilies
