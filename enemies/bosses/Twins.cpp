// The twins: the first brings the second along; each goes down when its health runs out and rises again with part
// of it, unless the other is down too, and then both fall for good and the stage is won. The second twin lobs
// spinning fireballs that leave burning patches.
#include "enemies/bosses/LaterBosses.hpp"

#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace BossTuning;
namespace Anim = EnemyAnimations;
namespace BA = BossAnimations;

namespace {

// The range is half open: a stage equal to EndlessStage already belongs to the endless run and
// gives false.
bool OnBossStage(int stage) {
    return stage >= FirstBossStage && stage < EndlessStage;
}

// A twin already marked for destruction counts as gone even while its reference still resolves, so
// the pair's fate is never decided by an object on its way out.
EnemyController* LivingController(const Ref<SceneObject>& object) {
    SceneObject* found = object.Get();
    if (!found || found->IsDestroying()) return nullptr;
    return found->GetComponent<EnemyController>();
}

/// Both twins fall for good, once for the pair, and a boss stage is won once.
template <class A, class B>
void FallTogether(A& self, B* other) {
    // DeathTrust is called on the twin's own class, so callers cast the other twin first; a null
    // other means that self falls alone.
    if (other) other->DeathTrust();
    self.DeathTrust();
    if (!OnBossStage(self.crrStage)) return; // the endless run goes on
    // The win is reported only if the level's object and its controller are both still there;
    // otherwise the twins just fall.
    SceneObject* director = self._UIGamePlay.Get();
    if (auto* level = director ? director->GetComponent<UIGamePlayController>() : nullptr) level->Win();
}

/// A twin goes down: it lies with its collider off and its body held, and is dead while it lies.
void GoDown(EnemyController& twin, std::string_view down) {
    if (auto* collider = twin.GetComponent<Collider2D>()) collider->SetEnabled(false);
    // The speed is cleared before the body turns kinematic, because a kinematic body goes on
    // moving by its velocity and the lying twin would slide.
    if (RigidBody2D* body = twin.rigi.Get()) {
        body->SetVelocity({0, 0});
        body->SetBodyType(BodyType2D::Kinematic);
    }
    // Played once, not looped: its end reaches AnimationComplete, which lays the twin down and
    // sets the time of its rise.
    if (SkeletonAnimation* skeleton = twin.skeletonAnimationHead.Get())
        skeleton->GetAnimationState().SetAnimation(0, down, false);
}

/// The end of the rise: alive again with part of its health, free of whatever held it when it went down, on the
/// ground. The collider stays off and the body held.
void RiseAgain(EnemyController& twin) {
    // Until this line the twin counts as down for the other one. The down, the wait and the whole
    // rise animation are therefore the time in which felling the other twin ends the fight.
    twin.isdeath = false;
    twin.isFire = false;
    twin.isFly = false;
    twin.isFall = false;
    twin.isDown = false;
    twin.isSkill = false;
    twin.isRun = false;
    twin.speed = twin.crrSpeed;
    if (SkeletonAnimation* skeleton = twin.skeletonAnimationHead.Get())
        skeleton->GetAnimationState().SetTimeScale(EnemyTuning::NormalTimeScale);
    if (SceneObject* shown = twin.eff.Get()) shown->GetWorld().Destroy(*shown);
    const Vector3 at = twin.GetTransform().Position();
    // Only the height changes: a twin that went down in the air rises at height 0 below the same
    // spot.
    twin.GetTransform().SetPosition({at.x, 0, at.z});
    if (SceneObject* bar = twin.barHP.Get()) bar->SetActive(true);
    // The share is taken from currentHealthMax, which stays as it is, so rises do not shrink. If
    // the divisor were 4 and the full health 1000, each rise would give 250, not 250 and then 62.
    twin.HealthMaxEnemy = twin.currentHealthMax / RevivalDivisor;
    if (ClippedSprite* fill = twin.ClipHealthEnemy.Get())
        fill->SetClipRect(1 - 1 / RevivalDivisor, EnemyTuning::BarClipY, EnemyTuning::BarClipWidth,
                          EnemyTuning::BarClipHeight);
}

} // namespace

// The class of the twin tells which reference leads to its partner. A controller that is neither
// twin gets null, as does a twin whose partner was never made.
EnemyController* Twins::Other(EnemyController& twin) {
    if (auto* first = dynamic_cast<Boss45*>(&twin)) return LivingController(first->boss452);
    if (auto* second = dynamic_cast<Boss452*>(&twin)) return LivingController(second->Boss45);
    return nullptr;
}

// --- the first twin -------------------------------------------------------------------------------------------------

void Boss45::Start() {
    EnemyController::Start();
    const TemplateRef second = Templates::Find(BossProps::SecondTwinTemplate);
    // Without the template boss452 stays empty, so Twins::Other gives null and the first twin
    // falls for good the first time its health runs out.
    if (!second) {
        Log::Warning("the first twin finds no second twin at ", BossProps::SecondTwinTemplate, "; it fights alone");
        return;
    }
    const Vector3 at = GetTransform().Position();
    // The second twin is placed towards x 0. With a distance of 3, a first twin at 5 puts it at 2
    // and one at -5 puts it at -2; one at exactly 0 puts it at 3.
    SceneObject& made = Instantiate(second, {at.x > 0 ? at.x - SecondTwinApart : at.x + SecondTwinApart, at.y, at.z});
    // The link is set in both directions here. Each twin's DieSpecial relies on it: a twin with an
    // empty reference takes its partner for down.
    boss452 = made;
    if (auto* twin = made.GetComponent<Boss452>()) {
        twin->Boss45 = GetObject();
        // In the endless run the second twin is as strong as the first.
        if (crrStage >= EndlessStage) twin->SetDataEndless(crrhpB, crrdmgB, coinDrop);
    }
    GameManager::AllEnemy.Add(made);
}

void Boss45::Update() {
    if (!BossFrameStep()) return;
    AnimBoss();
}

void Boss45::AnimBoss() {
    if (BossFreeToAttack(false) && BossClockReady(FirstTwinFrame)) {
        // A roll equal to a bound goes to the later attack: below TwinChoiceLow is the first, from
        // there to just under TwinChoiceHigh the second, and the rest the third.
        BossStartAttack(randomAtk < TwinChoiceLow    ? Anim::Attack1
                        : randomAtk < TwinChoiceHigh ? Anim::Attack2
                                                     : Anim::Attack3,
                        false);
        return;
    }
    BossChase(true);
}

void Boss45::DieSpecial() {
    BossStop();
    EnemyController* other = Twins::Other(*this);
    // Whoever falls second decides. If this twin falls while the other stands, it only goes down;
    // if the other is still lying or rising, both end here.
    if (!other || other->isdeath) {
        FallTogether(*this, dynamic_cast<Boss452*>(other));
        return;
    }
    GoDown(*this, BA::Down);
}

// Carries the revival from step to step: the end of the down starts the lying loop and the delayed
// RevivalA, which plays the rise, and the end of the rise calls RiseAgain. Once finalDeath_ is set
// these steps are skipped, so a late animation end cannot raise a fallen twin.
void Boss45::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (!finalDeath_ && name == BA::Down) {
        SetAnim(BA::Lying, true);
        // One rise for one down, however often the down's end is heard.
        CancelInvoke(&Boss45::RevivalA);
        // The delay runs from the end of the down animation, so the twin is out of the fight for
        // the down, the delay and the rise together.
        Invoke(&Boss45::RevivalA, RevivalDelay);
    } else if (!finalDeath_ && name == BA::Rise && isdeath) {
        RiseAgain(*this);
    }
    if (BossAppeared(name)) return;
    const bool attack = name == Anim::Attack1 || name == Anim::Attack2 || name == Anim::Attack3;
    if (BossAnimationEnded(entry, FirstTwinFrame, attack)) BossStop();
}

void Boss45::RevivalA() {
    if (finalDeath_) return;
    SetAnim(BA::Rise, false);
}

// Reached from this twin's own fall or from the other's. The flag makes a second call do nothing,
// so the death animation and the fade are not started again.
void Boss45::DeathTrust() {
    if (finalDeath_) return;
    finalDeath_ = true;
    isdeath = true;
    // The twin may be lying with its rise already timed; left pending, that call would still fire
    // after the final fall.
    CancelInvoke(&Boss45::RevivalA);
    if (SceneObject* bar = barHP.Get()) bar->SetActive(false);
    SetAnim(Anim::Death, false);
    Invoke(&Boss45::changeColor, FinalFadeDelay);
}

void Boss45::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    // Keyframes of an animation still playing on a dead twin must not strike or move it.
    if (isdeath) return;
    const std::string& animation = entry.AnimationName();
    PlayerController* hero = Hero();
    const auto shock = [&](float reach) {
        // The blow is dealt first, and the shock follows only when it lands.
        if (AtkPlayer3(reach) && hero) hero->Sock();
    };
    if (e.name == EnemyEvents::Attack) {
        if (animation == Anim::Attack1) {
            // The blow throws the hero back the way the boss faces.
            if (AtkPlayer(TwinStrikeReach) && player) {
                Transform& heroTransform = player.Get()->GetTransform();
                const float x = heroTransform.Position().x;
                Tweens::MoveX(heroTransform, isRight ? x + KnockBack : x - KnockBack, KnockBackTime)
                    .SetEase(Ease::OutQuad);
            }
        } else if (animation == Anim::Attack2) {
            shock(TwinShockReach);
        } else if (animation == Anim::Attack3) {
            // Its first blow strikes in front, the next one on both sides.
            if (countAttack == 0) {
                // The count goes up at each attack event whether or not the blow lands, so a
                // missed first blow is still followed by the two-sided one.
                AtkPlayer(TwinStrikeReach);
            } else {
                AtkPlayer3(TwinShockReach);
            }
            ++countAttack;
        }
    } else if (e.name == BossEvents::Second) {
        const float x = GetTransform().Position().x;
        if (animation == Anim::Attack3 && !(distance < TwinNear)) {
            const float heroX = HeroX();
            // From afar it stops TwinLunge short of the hero, on the side it came from. With a gap
            // of 2 and the hero at 10, it ends at 8 coming from 0, and at 12 coming from 20.
            Tweens::MoveX(GetTransform(), x < heroX ? heroX - TwinLunge : heroX + TwinLunge, TwinLungeTime)
                .SetEase(Ease::OutQuad);
        } else {
            Tweens::MoveX(GetTransform(), isRight ? x + TwinStep : x - TwinStep, TwinStepTime).SetEase(Ease::OutQuad);
        }
    }
}

// --- the second twin ------------------------------------------------------------------------------------------------

void Boss452::Update() {
    if (!BossFrameStep()) return;
    AnimBoss();
}

void Boss452::AnimBoss() {
    if (distance < SecondTwinNear && BossFreeToAttack(false)) {
        isRun = false;
        if (BossClockReady(SecondTwinFrame)) {
            // Beyond the strike's reach the roll does not matter and a fireball is thrown; within
            // it, only rolls from SecondTwinChoice up strike.
            const bool strike = distance < SecondTwinStrikeReach && randomAtk >= SecondTwinChoice;
            BossStartAttack(strike ? Anim::Attack2 : Anim::Attack1, false);
        }
        // Near the hero and free to attack, it stands and waits for its clock instead of chasing.
        return;
    }
    if (isAttacking || isDown || isMove || isSkill || !_target || isInstance || ishurt || isFall || isFly) return;
    if (distance >= SecondTwinNear && distance <= distanceAttackNone) {
        // Keeping away: it runs between its bounds, turning at each.
        const float x = GetTransform().Position().x;
        // Between the bounds typeMove keeps its value, so the run holds its direction. With bounds
        // of -8 and 8 it runs right until it is past 8, then left until it is past -8.
        if (x > RunRight) typeMove = 0;
        if (x < RunLeft) typeMove = 1;
        const bool right = typeMove != 0;
        isRun = true;
        SetAnim(Anim::Run, true);
        // Only the sideways speed is set; the vertical one is kept so that a fall is not cut
        // short.
        if (RigidBody2D* body = rigi.Get()) body->SetVelocity({right ? speedA : -speedA, body->Velocity().y});
        Face(right);
        return;
    }
    isRun = false;
    BossChase(true);
}

void Boss452::DieSpecial() {
    BossStop();
    isRun = false;
    EnemyController* other = Twins::Other(*this);
    if (!other || other->isdeath) {
        // The word class is needed: inside Boss452 the plain name Boss45 means the reference
        // member, which hides the type.
        FallTogether(*this, dynamic_cast<class Boss45*>(other));
        return;
    }
    GoDown(*this, BA::Down);
}

void Boss452::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (!finalDeath_ && name == BA::Down) {
        SetAnim(BA::Lying, true);
        // One rise for one down, however often the down's end is heard.
        CancelInvoke(&Boss452::RevivalA);
        Invoke(&Boss452::RevivalA, RevivalDelay);
    } else if (!finalDeath_ && name == BA::Rise && isdeath) {
        RiseAgain(*this);
    }
    if (BossAppeared(name)) return;
    const bool attack = name == Anim::Attack1 || name == Anim::Attack2;
    if (BossAnimationEnded(entry, SecondTwinFrame, attack)) BossStop();
}

void Boss452::RevivalA() {
    if (finalDeath_) return;
    SetAnim(BA::Rise, false);
}

void Boss452::DeathTrust() {
    if (finalDeath_) return;
    finalDeath_ = true;
    isdeath = true;
    CancelInvoke(&Boss452::RevivalA);
    if (SceneObject* bar = barHP.Get()) bar->SetActive(false);
    SetAnim(Anim::Death, false);
    Invoke(&Boss452::changeColor, FinalFadeDelay);
}

void Boss452::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath || e.name != EnemyEvents::Attack) return;
    const std::string& animation = entry.AnimationName();
    if (animation == Anim::Attack1) {
        ShowbulletBoss();
    } else if (animation == Anim::Attack2) {
        AtkPlayer(SecondTwinStrikeReach);
    }
}

void Boss452::ShowbulletBoss() {
    if (!bullet) return;
    const Vector3 at = GetTransform().Position() + FireballOffsets[isRight ? 1 : 0];
    SceneObject& fireball = Instantiate(bullet, at);
    bl1 = fireball;
    if (auto* controller = fireball.GetComponent<BulletController>()) {
        controller->damageBullet = damageEnemy / FireballDamageDivisor;
        controller->_tar = GetObject();
    }
    Transform& flying = fireball.GetTransform();
    // An endless loop keeps the fireball turning for the whole flight, whatever FireballTime is.
    Tweens::Rotate(flying, FireballSpin, FireballSpinTime).SetLoops(-1);
    // Each fireball lands by itself: its patch where it came down, whatever the boss has done since.
    Ref<SceneObject> own = fireball;
    const TemplateRef patch = bullet2;
    // The landing point is the hero's x at the moment of the throw, so a hero who moves on in time
    // is not under it.
    Tweens::Jump(flying, {HeroX(), FireballLandY, FireballLandZ}, FireballPower, 1, FireballTime)
        .SetEase(Ease::Linear)
        .OnComplete([own, patch] {
            // A fireball destroyed in flight leaves no patch. The callback holds its own copies
            // and not the boss, so it still works after the twin is gone.
            if (SceneObject* landed = own.Get()) FirePlayer(*landed, patch);
        });
}

void Boss452::FirePlayer(SceneObject& fireball, TemplateRef patch) {
    // The patch comes first, because its place is read from the fireball.
    if (patch) Instantiate(patch, fireball.GetTransform().Position());
    fireball.GetWorld().Destroy(fireball);
}

void Boss452::InstanceFireBurn(Vector3 pos) {
    if (bullet2) Instantiate(bullet2, pos);
}

// --- the burning patch ----------------------------------------------------------------------------------------------

void FireBurnBoss452::Start() {
    _target = GetWorld().GetSystem<EnemyTargets>().Hero();
    GetWorld().Destroy(GetObject(), PatchLifetime);
}

void FireBurnBoss452::Update() {
    if (GameManager::isStop) return;
    // Time does not add up while the game is stopped. The first burn comes after a full tick, and
    // what runs over is dropped: with a tick of 0.5 and frames of 0.2 it falls due at 0.6 and
    // counts again from 0.
    curTime += Time::deltaTime;
    if (curTime < PatchTick) return;
    curTime = 0;
    SceneObject* hero = _target.Get();
    // Only the sideways distance counts, so a hero in the air above the patch burns too. The tick
    // is spent even when nobody is there, and a hero who steps in waits for the next one.
    if (!hero || std::fabs(GetTransform().Position().x - hero->GetTransform().Position().x) > PatchReach) return;
    if (auto* controller = hero->GetComponent<PlayerController>()) controller->FireBurn();
}

} // namespace bg
