// The stick boss: each blow of its combo leads to the next step; the third is a thrust, and the last, which may
// stun, ends the combo.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

using namespace EnemyAttackTuning;
namespace Anim = EnemyAnimations;

void StickBoss(EnemyController& enemy, std::string_view animation) {
    if (animation == Anim::Attack5) {
        if (enemy.Strike() && Chance(StunChance)) enemy.StunHero();
        enemy.countAttack = 0;
        enemy.next = false;
        return;
    }
    if (animation == Anim::Attack4) {
        if (enemy.InReach(ThrustMargin) && enemy.SameHeight(StrikeHeight)) enemy.HitHero();
    } else {
        enemy.attackPlayer();
    }
    enemy.NextComboStep();
}

} // namespace bg::EnemyFamilies
