// What an enemy's attack does at the keyframe events of its animations: by kind, event and animation it strikes,
// stuns, shoots, casts, throws, heals, breathes fire or blows itself up. The shots themselves are
// EnemyAttackShots.cpp. Also the enemy's own lunge and the block shield it raises round the hero.
#include "enemies/EnemyController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/Explode.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

using namespace EnemyAttackTuning;
namespace Anim = EnemyAnimations;
using K = EnemyKinds;

namespace {

/// A melee blow: how far past the reach it lands, how far up and down, how far it throws the hero (0: not at
/// all), and for the bosses the nearer range their blows land within (0: the reach alone).
struct StrikeForm {
    float margin;
    float height;
    float push;
    float range;
};

constexpr StrikeForm StrikeOf(int kind) {
    switch (kind) {
    case K::Spearman:
    case K::Knight:
    case K::StickBoss:
        return {LongStrikeMargin, StrikeHeight, 0, 0};
    case K::Brute:
        return {LongStrikeMargin, HighStrikeHeight, LeapPush, 0};
    case K::Slime:
        return {LongStrikeMargin, HighStrikeHeight, 0, 0};
    case K::Giant:
        return {WideStrikeMargin, HighStrikeHeight, 0, 0};
    default:
        return EnemyKindRules::FightsAsBoss(kind) ? StrikeForm{WideStrikeMargin, HighStrikeHeight, 0, BossStrikeRange}
                                                  : StrikeForm{0, StrikeHeight, 0, 0};
    }
}

/// The shared rigs raise every kind's extra events; a kind acts on those its own list names.
bool CarriesEvent(int kind, std::string_view animation, std::string_view event) {
    for (const auto& extra : EnemyKindRules::ExtraEvents) {
        if (extra.kind == kind && extra.animation == animation && extra.event == event) return true;
    }
    return false;
}

bool Chance(int threshold) {
    return Random::Range(0, ChanceRange) < threshold;
}

} // namespace

void EnemyController::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath) return; // a fallen enemy strikes nobody, whatever its last animation still raises
    const std::string& animation = entry.AnimationName();
    if (e.name == EnemyEvents::Attack) {
        AttackMoment(animation);
        return;
    }
    if (!CarriesEvent(typeOfEnemy, animation, e.name)) return;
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

void EnemyController::AttackMoment(std::string_view animation) {
    switch (typeOfEnemy) {
    case K::FootSoldier:
    case K::Spearman:
    case K::Brute:
    case K::Slime:
    case K::Assassin:
    case K::Knight:
        attackPlayer();
        break;
    case K::Archer:
        if (!InReach(ShotMargin)) break;
        if (AudioController* audio = AudioController::Instance()) audio->SoundAtkBall1();
        ShowBullet(ArrowOffset, OffsetMode);
        break;
    case K::ShieldBearer:
        attackPlayer();
        if (Within(BlockShieldRange) && Chance(BlockShieldChance)) InstanceBlockShield();
        break;
    case K::Witch:
        if (animation == Anim::Attack2) {
            HealAlly();
        } else if (InReach(ShotMargin)) {
            SetWayPoison();
        }
        break;
    case K::Bomber:
        // The blast that ends the self-destroying run: the enemy is gone, and no kill is counted.
        if (animation == Anim::Attack2) {
            if (isKillyourself) SelfDestruct();
        } else if (InReach(ShotMargin)) {
            ThrowBomb();
        }
        break;
    case K::Giant:
        if (Strike() && Chance(StunChance)) StunHero();
        break;
    case K::Gunner:
        if (InReach(ShotMargin)) BarrelShot();
        break;
    case K::Mage:
        // Its bolt flies at every cast; sometimes a beam goes with it, but never at the tower's defenders.
        if (GameManager::isDefense) break;
        if (InReach(0) && Chance(LaserChance)) ShootLaser();
        break;
    case K::DarkKnight:
        attackPlayer();
        if (Within(DarkWaveRange)) ShowBullet(PointOf(pointAttack), WorldMode);
        break;
    case K::OgreBoss:
        if (animation == Anim::Attack3) {
            if (countBullet++ == 0) ShowBulletEnemy3();
        } else if (animation == Anim::Attack4) {
            ShowBulletEnemy13();
        } else {
            attackPlayer();
        }
        break;
    case K::FireBoss:
        if (animation == Anim::Attack3) {
            StrikeOnce();
        } else {
            attackPlayer();
            if (animation == Anim::Attack2) ShowBullet2(FlameWaveOffset);
        }
        break;
    case K::StickBoss:
        if (animation == Anim::Attack5) {
            // The combo's last blow stuns, and the combo is over.
            if (Strike() && Chance(StunChance)) StunHero();
            countAttack = 0;
            next = false;
            break;
        }
        if (animation == Anim::Attack4) {
            if (InReach(ThrustMargin) && SameHeight(StrikeHeight)) HitHero();
        } else {
            attackPlayer();
        }
        NextComboStep();
        break;
    case K::GolemBoss:
        if (animation == Anim::Attack3) {
            SetWayBulletBoss7();
        } else if (animation == Anim::Attack4) {
            SetWayBullet1Boss7();
        } else {
            attackPlayer();
        }
        break;
    case K::ReaperBoss:
        if (animation == Anim::Attack3) {
            MultiShot();
        } else {
            attackPlayer();
        }
        break;
    case K::WarlordBoss:
        if (animation == Anim::Attack3) {
            StrikeOnce();
        } else if (animation == Anim::Attack4) {
            StartRoutine(ShowBullet2Boss5());
        } else {
            attackPlayer();
        }
        break;
    default:
        break;
    }
}

// --- tests of the handlers ------------------------------------------------------------------------------------------

void EnemyController::MeasureReach() {
    if (!GameManager::isDefense) {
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
    if (GameManager::isDefense) {
        // The defenders' enemies strike what they fight, wherever it stands.
        SceneObject* aim = _target.Get();
        if (!aim) return false;
        auto* hero = aim->GetComponent<PlayerController>();
        if (!hero) return false;
        hero->getHit_Enemy(damageEnemy, &GetObject());
        return true;
    }
    PlayerController* hero = Hero();
    if (!hero) return false;
    // Only what stands in front: a hero behind the enemy is missed even at no distance at all.
    const float x = GetTransform().Position().x;
    const float heroX = hero->GetTransform().Position().x;
    if (isRight ? heroX < x : heroX >= x) return false;
    const StrikeForm form = StrikeOf(typeOfEnemy);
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
    SceneObject& blast = Instantiate(SelfDestructBlast, PointOf(pointAttack));
    if (auto* explode = blast.GetComponent<Explode>()) explode->dmg = damageEnemy * SelfDestructFactor;
    Leave();
}

} // namespace bg
