// The warlord boss: its sweep strikes once (and pushes the hero at an event of its own), its heavy attack starts a
// volley of shells; its slam strikes.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

namespace Anim = EnemyAnimations;

void WarlordBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == Anim::Attack3) {
        enemy.StrikeOnce();
    } else if (animation == Anim::Attack4) {
        enemy.StartRoutine(enemy.ShowBullet2Boss5());
    } else {
        enemy.attackPlayer();
    }
}

} // namespace bg::EnemyFamilies
