// The reaper boss: its sweep fires an orb from each point round its scythe in turn (its heavy attack's aimed shot
// has an event of its own); its other blows strike.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

void ReaperBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == EnemyAnimations::Attack3) {
        enemy.MultiShot();
    } else {
        enemy.attackPlayer();
    }
}

} // namespace bg::EnemyFamilies
