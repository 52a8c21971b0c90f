// The kinds that shoot from afar: the archer's arrow, the gunner's shot along its barrel, the mage's beam.
#include "enemies/kinds/EnemyFamilies.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"

namespace bg::EnemyFamilies {

using namespace EnemyAttackTuning;

void Archer(EnemyController& enemy, std::string_view) {
    if (!enemy.InReach(ShotMargin)) return;
    if (AudioController* audio = AudioController::Instance()) audio->SoundAtkBall1();
    enemy.ShowBullet(ArrowOffset, OffsetMode);
}

void Gunner(EnemyController& enemy, std::string_view) {
    if (enemy.InReach(ShotMargin)) enemy.BarrelShot();
}

void Mage(EnemyController& enemy, std::string_view) {
    // Its bolt flies at every cast (an event of its own); sometimes a beam goes with it, but never at the tower's
    // defenders.
    if (EnemyController::DefendsTower()) return;
    if (enemy.InReach(0) && Chance(LaserChance)) enemy.ShootLaser();
}

} // namespace bg::EnemyFamilies
