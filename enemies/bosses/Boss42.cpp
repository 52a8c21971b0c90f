// The grab boss: near the hero it pulls it in or strikes twice, further off it lunges or shoots straight.
#include "enemies/bosses/LaterBosses.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "level/BulletController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/physics/RigidBody2D.hpp"

namespace bg {

using namespace BossTuning;
namespace Anim = EnemyAnimations;

// Picks an attack by the hero's distance and the last roll, then acts on that attack's keyframes:
// some move the hero, some move the boss, some strike or shoot. Update refreshes the distance
// before AnimBoss reads it, and the strikes in ActiveSkill use the same measure. cAtk counts the
// strike keyframes of the running animation, so one event name can mean a grab first and a blow
// later.
void Boss42::Update() {
    if (!BossFrameStep()) return;
    AnimBoss();
}

void Boss42::AnimBoss() {
    if (BossFreeToAttack(true) && BossClockReady(GrabFrame)) {
        // A roll of 5 gives attack2 near the hero and attack4 further off; a roll of 8 gives
        // attack3 at either distance.
        if (distance <= GrabNear) {
            if (randomAtk < GrabChoiceLow) {
                BossStartAttack(Anim::Attack1, true);
            } else if (randomAtk < GrabChoiceHigh) {
                BossStartAttack(Anim::Attack2, true);
            } else {
                BossStartAttack(Anim::Attack3, false);
            }
        } else {
            BossStartAttack(randomAtk < GrabChoiceHigh ? Anim::Attack4 : Anim::Attack3, false);
        }
        return;
    }
    BossChase(true);
}

void Boss42::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (BossAppeared(name)) return;
    const bool attack =
        name == Anim::Attack1 || name == Anim::Attack2 || name == Anim::Attack3 || name == Anim::Attack4;
    const bool cleaned = BossAnimationEnded(entry, GrabFrame, attack);
    // Reset outside the cleaned test, so the count also returns to zero when the boss is dead. A
    // count left over would make the next attack2 strike without grabbing first.
    if (!entry.Loop() && name != Anim::Idle && name != Anim::Walk) cAtk = 0;
    if (cleaned) BossStop();
}

// The hero ends 1.1 in front of the boss on the side it faces: with the boss at 3 facing left, at
// 1.9. The goal is fixed when the pull starts and does not follow a boss that moves.
void Boss42::Pull() {
    SceneObject* hero = player.Get();
    if (!hero) return;
    const float x = GetTransform().Position().x;
    Tweens::MoveX(hero->GetTransform(), isRight ? x + GrabDistance : x - GrabDistance, PullTime).SetEase(Ease::OutQuad);
}

// The boss stops 1.1 short of the hero on the side it came from: from 0 towards a hero at 5 it
// ends at 3.9.
void Boss42::Lunge() {
    const float heroX = HeroX();
    const bool leftOfHero = GetTransform().Position().x < heroX;
    Tweens::MoveX(GetTransform(), leftOfHero ? heroX - GrabDistance : heroX + GrabDistance, LungeTime)
        .SetEase(Ease::OutQuad);
}

void Boss42::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath) return;
    const std::string& animation = entry.AnimationName();
    if (e.name == EnemyEvents::Attack) {
        if (animation == Anim::Attack1) {
            // This reach is shorter than the distance at which the attack can be chosen: a hero
            // still 2.4 away is missed.
            AtkPlayer(GrabReach1);
        } else if (animation == Anim::Attack2) {
            // The first hit grabs the hero to the boss; the next strikes it there.
            if (cAtk == 0) {
                Pull();
            } else {
                AtkPlayer(GrabReach2);
            }
        } else if (animation == Anim::Attack3) {
            AtkPlayer(GrabReach2);
        }
        ++cAtk;
    } else if (e.name == BossEvents::Second) {
        if (HeroInFront()) Pull();
    } else if (e.name == BossEvents::Third) {
        ShootBullet();
    } else if (e.name == Anim::Attack1) {
        Lunge();
    }
}

void Boss42::ShootBullet() {
    if (!bullet) return;
    // Offset, velocity and scale all follow isRight and must agree. At x 4 facing left, the shot
    // starts at 2.8, flies at -10 and is mirrored.
    const Vector3 at = GetTransform().Position() + Vector3{isRight ? GrabShotX : -GrabShotX, GrabShotY, 0};
    SceneObject& shot = Instantiate(bullet, at);
    if (auto* body = shot.GetComponent<RigidBody2D>()) body->SetVelocity({isRight ? GrabShotSpeed : -GrabShotSpeed, 0});
    if (!isRight) shot.GetTransform().SetLocalScale({-1, 1, 1});
    if (auto* controller = shot.GetComponent<BulletController>()) {
        controller->damageBullet = damageEnemy / GrabShotDivisor;
        controller->_tar = GetObject();
    }
}

} // namespace bg
