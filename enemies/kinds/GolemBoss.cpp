// The golem boss: its sweep lobs meteors in arcs that land further out, its heavy attack throws one straight at the
// hero; its slam strikes.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

namespace Anim = EnemyAnimations;

void GolemBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == Anim::Attack3) {
        enemy.SetWayBulletBoss7();
    } else if (animation == Anim::Attack4) {
        enemy.SetWayBullet1Boss7();
    } else {
        enemy.attackPlayer();
    }
}

} // namespace bg::EnemyFamilies
