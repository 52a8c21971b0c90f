// The keyframe events of an enemy's animations: the attack event goes to its kind's attack (enemies/kinds/), the
// further events to the steps they time. Also the steps the kinds' attacks are built from: the reach and height
// tests, the strike, the stun, the heal, the lunge, the block shield, the fire breath and the self-destruct. The
// shots themselves are EnemyAttackShots.cpp.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "hero/PlayerController.hpp"
#include "level/Explode.hpp"
#include "level/MyTowerController.hpp"
#include "level/ShotPool.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

using namespace EnemyAttackTuning;

namespace {

/// The shared rigs raise every kind's extra events; a kind acts on those its row names.
bool CarriesEvent(const EnemyKindRule& kind, std::string_view animation, std::string_view event) {
    for (const EnemyKindEvent& extra : kind.events) {
        if (!extra.event.empty() && extra.animation == animation && extra.event == event) return true;
    }
    return false;
}

} // namespace

void EnemyController::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath) return; // a fallen enemy strikes nobody, whatever its last animation still raises
    const std::string& animation = entry.AnimationName();
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    if (e.name == EnemyEvents::Attack) {
        if (kind.attack) kind.attack(*this, animation);
        return;
    }
    if (!CarriesEvent(kind, animation, e.name)) return;
    // The one-float steps take their value from the event, where the animation that times them sets it.
    if (e.name == EnemyEvents::FireOn) {
        isSkill = true;
        FirePlayer();
    } else if (e.name == EnemyEvents::FireOff) {
        isSkill = false;
        StopFireBreath();
    } else if (e.name == EnemyEvents::AimedShot) {
        TinhAngle();
        SetWayBullet(e.floatValue);
    } else if (e.name == EnemyEvents::Lunge) {
        MoveEnemy(e.floatValue);
    } else if (e.name == EnemyEvents::Push) {
        DayPlayer(e.floatValue);
    }
}

// --- tests of the handlers ------------------------------------------------------------------------------------------

void EnemyController::MeasureReach() {
    if (!DefendsTower()) {
        FindPlayer();
        return;
    }
    // In defence the reach is to what the enemy fights: looking for the hero would turn it from the tower.
    if (const SceneObject* aim = _target.Get())
        distance = std::fabs(GetTransform().Position().x - aim->GetTransform().Position().x);
}

bool EnemyController::InReach(float margin) {
    MeasureReach();
    return distance < distanceAttack + margin;
}

bool EnemyController::Within(float range) {
    MeasureReach();
    return distance < range;
}

bool EnemyController::SameHeight(float tolerance) const {
    const SceneObject* hero = player.Get();
    return hero && std::fabs(GetTransform().Position().y - hero->GetTransform().Position().y) <= tolerance;
}

// --- strikes --------------------------------------------------------------------------------------------------------

void EnemyController::attackPlayer() {
    Strike();
}

bool EnemyController::Strike() {
    if (DefendsTower()) {
        // The defenders' enemies strike what they fight, wherever it stands.
        SceneObject* aim = _target.Get();
        if (!aim) return false;
        if (auto* hero = aim->GetComponent<PlayerController>()) {
            hero->getHit_Enemy(damageEnemy, &GetObject());
            return true;
        }
        // A struck tower is no struck hero: what follows a strike on the hero (a stun) does not follow.
        if (auto* tower = aim->GetComponent<MyTowerController>()) tower->GetHit(damageEnemy);
        return false;
    }
    PlayerController* hero = Hero();
    if (!hero) return false;
    // Only what stands in front: a hero behind the enemy is missed even at no distance at all.
    const float x = GetTransform().Position().x;
    const float heroX = hero->GetTransform().Position().x;
    if (isRight ? heroX < x : heroX >= x) return false;
    const StrikeForm& form = EnemyKindRules::Of(typeOfEnemy).strike;
    if (!InReach(form.margin) || (form.range > 0 && !(distance < form.range))) return false;
    if (!SameHeight(form.height)) return false;
    hero->getHit_Enemy(damageEnemy, &GetObject());
    if (form.push != 0) DayPlayer(form.push);
    return true;
}

void EnemyController::StrikeOnce() {
    if (countBullet++ == 0) attackPlayer();
}

void EnemyController::NextComboStep() {
    ++countAttack;
    next = true;
}

void EnemyController::HitHero() {
    if (PlayerController* hero = Hero()) hero->getHit_Enemy(damageEnemy, &GetObject());
}

void EnemyController::StunHero() {
    if (PlayerController* hero = Hero()) hero->Sock();
}

void EnemyController::HealAlly() {
    SceneObject* wounded = target.Get();
    if (!wounded) return;
    if (auto* ally = wounded->GetComponent<EnemyController>()) ally->BuffHP();
}

void EnemyController::MoveEnemy(float forceMove) {
    isMove = true;
    RigidBody2D* body = rigi.Get();
    if (!body) return;
    // One push at once, as the lunge of a body that the physics then slows.
    const Vector2 direction = isRight ? LungeDirection : -LungeDirection;
    body->AddForce(direction * forceMove, ForceMode2D::Impulse);
}

void EnemyController::InstanceBlockShield() {
    if (PlayerController* hero = Hero()) hero->InstanceShieldBlockPlayer();
}

// --- the fire breath ------------------------------------------------------------------------------------------------

void EnemyController::StopFireBreath() {
    if (SceneObject* breath = firee.Get()) GetWorld().Destroy(*breath);
    firee = nullptr;
    // A breath cut short never reaches its fire-off: the skill it began ends with it.
    if (isRay) isSkill = false;
    isRay = false;
}

void EnemyController::FireBreathFrame() {
    if (!isRay && !firee) return;
    // A breath never outlives the fight that lit it.
    if (isdeath || isKillyourself || GameManager::isStop) {
        StopFireBreath();
        return;
    }
    if (isRay) RayFireBoss4();
}

void EnemyController::RayFireBoss4() {
    const Vector2 origin = GetTransform().Position().XY() + RayOrigin;
    const Vector2 direction{isRight ? 1.f : -1.f, 0};
    const RaycastHit2D hit =
        GetWorld().GetSystem<Physics2D>().Raycast(origin, direction, RayLength, 1u << Layers::Player);
    if (!hit) return;
    auto* hero = hit.GetObject().GetComponent<PlayerController>();
    if (!hero) return;
    hero->getHit_Enemy(crrStage < RayStageBound ? RayDamage : RayDamageLate, &GetObject());
}

// --- the self-destruct
// ------------------------------------------------------------------------------------------------

void EnemyController::SelfDestruct() {
    SceneObject& blast = SpawnEffect(GetWorld(), SelfDestructBlast, PointOf(pointAttack));
    if (auto* explode = blast.GetComponent<Explode>()) explode->dmg = damageEnemy * SelfDestructFactor;
    Leave();
}

} // namespace bg
