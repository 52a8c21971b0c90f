/*
 * Finds what the hero's blows reach and applies them. Each scan walks the enemy list, measures
 * horizontal distance only, and filters by reach and by side relative to where the hero faces. The
 * strike methods then make a second pass over the boss columns, while DayEnemy pushes enemies
 * without hurting them. The distance member is overwritten for each candidate, so after a scan it
 * holds the last one measured, not the nearest.
 */
#include "hero/PlayerController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Random.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace bg {

using namespace HeroTuning;

namespace {

/// An enemy a scan may strike: in the level, not dying, not already dead. A hit that kills an enemy, or makes it
/// spawn successors, changes the list under the walk; the walk is over a snapshot and asks again each time.
EnemyController* Target(SceneObject& object) {
    if (object.IsDestroying()) return nullptr;
    auto* enemy = object.GetComponent<EnemyController>();
    return enemy && !enemy->isdeath ? enemy : nullptr;
}

} // namespace

// The hero's own x counts as in front when facing right but not when facing left. With the hero at
// 3, an enemy at exactly 3 is hit only in the first case.
bool PlayerController::InFront(float x) const {
    const float hero = GetTransform().Position().x;
    return isright ? x >= hero : x < hero;
}

bool PlayerController::Behind(float x) const {
    const float hero = GetTransform().Position().x;
    return isright ? x <= hero : x > hero;
}

// The side test is a parameter so that blows forward and backward share one scan. It reads isright
// at each call, whereas the hero's x is taken once at the start.
template <class Side>
void PlayerController::StrikeEnemies(float reach, int way, int damage, bool isG, bool isSkill, Side side) {
    const float hero = GetTransform().Position().x;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        EnemyController* enemy = Target(object);
        if (!enemy || !object.ActiveInHierarchy()) continue;
        const float x = object.GetTransform().Position().x;
        distance = std::fabs(hero - x);
        // Reach is exclusive: with a reach of 2, an enemy 2 away is missed and one 1.9 away is
        // hit.
        if (!(reach > distance) || !side(x)) continue;
        enemy->Hit_Player(damage, way, isG, isSkill);
        // Skills deal their damage without a chance of the weapon's stun, freeze, slow or burn.
        if (!isSkill1 && !isSkill2 && !isSkill3) CheckEffWhenAttack(object);
    }
    StrikeColumns(reach, isG, isSkill, side);
}

template <class Side>
void PlayerController::StrikeColumns(float reach, bool isG, bool isSkill, Side side) {
    // A boss fight's columns stand in the way of the same blows.
    const float hero = GetTransform().Position().x;
    for (SceneObject& object : GameManager::AllColumn.Walk()) {
        auto* column = object.IsDestroying() ? nullptr : object.GetComponent<Rocket>();
        if (!column) continue;
        const float x = object.GetTransform().Position().x;
        // Columns take no damage figure, only whether the blow came from a gun or a skill.
        if (reach > std::fabs(hero - x) && side(x)) column->getHit(isG, isSkill);
    }
}

void PlayerController::HitEnemyBefore(float distanceCanAttack, int way, int damage, bool isSkill) {
    StrikeEnemies(distanceCanAttack, way, damage, isGun, isSkill, [this](float x) { return InFront(x); });
}

// Passes false for the gun flag whatever is held, unlike HitEnemyBefore, which passes isGun.
void PlayerController::HitEnemyAfter(float distanceCanAttack, int way, int damage, bool isSkill) {
    StrikeEnemies(distanceCanAttack, way, damage, false, isSkill, [this](float x) { return Behind(x); });
}

void PlayerController::HitEnemyGun(float distanceCanAttack, int damage) {
    const float hero = GetTransform().Position().x;
    // A gun reaches what is hidden as well.
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        // The active check of the other scans is left out here, and no weapon effect is rolled.
        EnemyController* enemy = Target(object);
        if (!enemy) continue;
        const float x = object.GetTransform().Position().x;
        distance = std::fabs(hero - x);
        if (distanceCanAttack > distance && InFront(x)) enemy->Hit_Player(damage, HitWay::Plain, true, false);
    }
    StrikeColumns(distanceCanAttack, true, false, [this](float x) { return InFront(x); });
}

void PlayerController::DayEnemy(float distanceDay, int type) {
    const float hero = GetTransform().Position().x;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        if (!Target(object) || !object.ActiveInHierarchy()) continue;
        const float x = object.GetTransform().Position().x;
        distance = std::fabs(hero - x);
        if (!(distanceDay > distance) || !InFront(x)) continue;
        // One type gathers enemies at a single point, the other shifts each from its own place.
        // With the hero at 10 and enemies at 11 and 13, a forward offset of 4 from the hero brings
        // both to 14, while a forward step of 2 takes them to 13 and 15.
        const float to = type == pushFromHeroType ? hero + Forward(pushFromHero) : x + Forward(pushStep);
        Tweens::MoveX(object.GetTransform(), to, pushTime).SetEase(Ease::OutQuad);
    }
}

void PlayerController::DayPlayer(float forceDay) {
    if (rigi) rigi->AddForce({Forward(forceDay), 0});
}

void PlayerController::CheckEffWhenAttack(SceneObject& ene) {
    // A larger maxEff makes the effect likelier, since the draw must fall below it; at 0 it never
    // happens.
    if (isGun || Random::Range(0, rollTop) >= maxEff) return;
    auto* enemy = ene.GetComponent<EnemyController>();
    if (!enemy) return;
    switch (HeroItems::WeaponOf(idWp).effect) {
    case HeroItems::WeaponEffect::Stun:
        enemy->Sock();
        break;
    case HeroItems::WeaponEffect::Freeze:
        enemy->Ice();
        break;
    case HeroItems::WeaponEffect::Slow:
        enemy->Slow();
        break;
    case HeroItems::WeaponEffect::Burn:
        // Burn takes the live weapon damage, so rage, which Update works into damagePlayerWp,
        // carries over to it.
        enemy->Fire(damagePlayerWp);
        break;
    case HeroItems::WeaponEffect::None:
        break;
    }
}

} // namespace bg
