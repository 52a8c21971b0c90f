// The ogre boss: its sweep fans three shells out once, its heavy attack sends a bolt at the hero; its slam strikes.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

namespace Anim = EnemyAnimations;

void OgreBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == Anim::Attack3) {
        if (enemy.countBullet++ == 0) enemy.ShowBulletEnemy3();
    } else if (animation == Anim::Attack4) {
        enemy.ShowBulletEnemy13();
    } else {
        enemy.attackPlayer();
    }
}

} // namespace bg::EnemyFamilies
