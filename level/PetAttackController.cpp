/*
 * Drives a companion that hunts enemies. Update keeps or finds a target, then chases, waits or
 * attacks, and patrols when there is none. Attack only starts an animation: its hit keyframe
 * reaches ActiveSkill, which deals the blow through HitEnemy or ShootLaser, and its end reaches
 * AnimationComplete, which frees Update to act again. The attack type works out its damage in
 * Start; other types get a lifetime instead, after which DestroyPet removes them.
 */
#include "level/PetAttackController.hpp"

#include "core/AudioController.hpp"
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/PlayerController.hpp"
#include "hero/SkillHits.hpp"
#include "level/PetTuning.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace PetTuning;
using HeroRules::LevelOf;

namespace {

constexpr int PetTrack = 0;
/// A companion's blow: a tick, so it feeds no combo and pricks no thorns.
constexpr int PetWay = HitWay::Tick;

/// An owned item's table row: the stored level less the offset. An item not owned reads a row outside the table,
/// which gives nothing.
int RowOf(const std::vector<int>& levels, int id) {
    return LevelOf(levels, id) - LevelIndexOffset;
}

} // namespace

void PetAttackController::Start() {
    skeletonAnimationHead = GetComponent<SkeletonAnimation>();
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) {
        AnimationState& state = skeleton->GetAnimationState();
        state.Complete.Add(*this, &PetAttackController::AnimationComplete);
        state.Keyframe.Add(*this, &PetAttackController::ActiveSkill);
    }
    if (type == AttackPetType) {
        SetDamagePet();
        return;
    }
    const int sign = HeroItems::assassinSign;
    timeDestroy = Data::Constellation.At(sign, LevelOf(GameManager::levelZodiac, sign));
    Invoke(&PetAttackController::DestroyPet, timeDestroy);
}

// Adds up in order: player level and skin, then the gun, then a percentage of that whole sum, so
// the percentage raises the gun's share too. Only a skin with the Damage special sets percentDmg;
// with another skin it keeps the value it had.
void PetAttackController::SetDamagePet() {
    const int skin = GameManager::idSkin;
    const int skinRow = RowOf(GameManager::levelSkin, skin);
    damageSkin = Data::damageSkin.At(skin, skinRow);
    if (HeroItems::SpecialOfSkin(skin) == HeroItems::SkinSpecial::Damage)
        percentDmg = Data::specialSkin.At(skin, skinRow);
    damagePlayer = DamagePerLevel * (GameManager::levelPlayer + 1) + damageSkin;
    const int gun = GameManager::idGun;
    damagePlayerGun = damagePlayer + Data::damageGun.At(gun, RowOf(GameManager::levelGun, gun));
    damage = damagePlayerGun + damagePlayerGun * percentDmg / PercentDivisor;
}

void PetAttackController::Update() {
    // Counted before the stop check, so the attack cooldown runs on while the game is stopped.
    currentTime += Time::deltaTime;
    if (GameManager::isStop) {
        SetAnim(IdleAnimation, true);
        return;
    }
    // A strikable target is kept even if another comes closer. LiveTarget is asked again below
    // because the search may find nobody and leave the old target in place.
    if (!LiveTarget()) FindTarget();
    const EnemyController* target = LiveTarget();
    isHave = target != nullptr;
    // An attack under way is left to play out: chasing or patrolling would replace its animation,
    // and with it the keyframe that deals the blow.
    if (isAttacking) return;
    if (!target) {
        Patrol();
        return;
    }
    isRun = false;
    const float targetX = target->GetTransform().Position().x;
    distance = std::fabs(GetTransform().Position().x - targetX);
    if (distance > RuleOf(type).attackRange) {
        // Two gates: the last attack animation has ended, and the cooldown, counted from that end,
        // has run out.
        Chase(targetX);
    } else if (isComplete && currentTime > RuleOf(type).cooldown) {
        Attack();
    } else {
        SetAnim(IdleAnimation, true);
    }
}

EnemyController* PetAttackController::LiveTarget() const {
    SceneObject* target = _target.Get();
    return target ? SkillHits::Strikable(*target) : nullptr;
}

void PetAttackController::FindTarget() {
    const float x = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float enemyX) {
        distance = std::fabs(x - enemyX);
        // Each enemy in range overwrites the one before, so the last one visited is chosen, not
        // the nearest.
        if (distance < RuleOf(type).searchRange) _target = enemy.GetObject();
    });
}

void PetAttackController::Face(bool right) {
    isRight = right;
    // The art faces right.
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) skeleton->GetSkeleton().SetFlipX(!right);
}

void PetAttackController::FlipMove() {
    if (const SceneObject* target = _target.Get())
        Face(GetTransform().Position().x < target->GetTransform().Position().x);
}

void PetAttackController::Chase(float targetX) {
    FlipMove();
    Transform& self = GetTransform();
    const float step = RuleOf(type).chaseSpeed * Time::deltaTime;
    self.Translate({self.Position().x < targetX ? step : -step, 0, 0});
    SetAnim(WalkAnimation, true);
}

void PetAttackController::Attack() {
    // Turned now because Update leaves the facing alone until the attack ends, and HitEnemy
    // strikes only the side given by isRight.
    FlipMove();
    isattack = true;
    isAttacking = true;
    isComplete = false;
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(AttackAnimations.size())));
    SetAnim(AttackAnimations[pick], false);
}

void PetAttackController::Patrol() {
    Transform& self = GetTransform();
    const float x = self.Position().x;
    // Between the limits the direction is kept; only a position beyond one changes it, so a pet
    // that chased an enemy outside walks back in.
    if (x > PatrolMaxX) typeMove = PatrolLeft;
    if (x < PatrolMinX) typeMove = PatrolRight;
    const bool right = typeMove == PatrolRight;
    Face(right);
    const float step = RuleOf(type).patrolSpeed * Time::deltaTime;
    self.Translate({right ? step : -step, 0, 0});
    isRun = true;
    SetAnim(WalkAnimation, true);
}

void PetAttackController::SetAnim(std::string_view nameAnim, bool loop) {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    if (!skeleton) return;
    AnimationState& state = skeleton->GetAnimationState();
    // Callers ask for the same animation frame after frame; setting it anew each time would hold
    // it at its first pose.
    if (state.CurrentAnimationName(PetTrack) != nameAnim) state.SetAnimation(PetTrack, nameAnim, loop);
}

void PetAttackController::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    // The blow lands at this keyframe, not in Attack. If the target reference is empty by then
    // nothing is struck, not even by the assassin's area blow.
    if (e.name != HitEvent || !_target) return;
    if (type == AssassinType) {
        HitEnemy();
        return;
    }
    if (auto* target = _target->GetComponent<EnemyController>()) ShootLaser(*target);
}

void PetAttackController::ShootLaser(EnemyController& target) {
    if (AudioController* audio = AudioController::Instance()) audio->SoundLazePet();
    if (bullet) {
        SceneObject& beam = Instantiate(bullet, GetTransform().Position());
        laze = beam;
        if (auto* line = beam.GetComponent<LineRenderer>()) {
            const Vector3 from = pointAttack ? pointAttack->GetTransform().Position() : GetTransform().Position();
            const Vector3 to = target.GetTransform().Position();
            line->SetPosition(0, {from.x, from.y, BeamDepth});
            line->SetPosition(1, {to.x, to.y + BeamLift, BeamDepth});
        }
        Destroy(beam, BeamSeconds);
    }
    // The beam is only a picture that goes after BeamSeconds; the damage is dealt here at once,
    // even when no beam template is set.
    target.Hit_Player(damage, PetWay, HitsAsGun, HitsAsSkill);
}

void PetAttackController::HitEnemy() {
    const float x = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float enemyX) {
        distance = std::fabs(x - enemyX);
        // With the pet at x = 2 and a strikeRange of 3, facing right strikes enemies from 2 up to
        // but not including 5, facing left those between -1 and 2. An enemy exactly at the pet's x
        // counts as right.
        const bool side = isRight ? enemyX >= x : enemyX < x;
        if (distance < RuleOf(type).strikeRange && side) enemy.Hit_Player(damage, PetWay, HitsAsGun, HitsAsSkill);
    });
}

void PetAttackController::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    // The walk and idle loops complete too, and must not restart the cooldown; whatever else ends
    // is taken as an attack.
    if (name == WalkAnimation || name == IdleAnimation) return;
    currentTime = CooldownStart;
    isAttacking = false;
    isattack = false;
    isComplete = true;
    // The upper bound is excluded, hence the + 1, which lets the next patrol set off either way.
    typeMove = Random::Range(PatrolLeft, PatrolRight + 1);
}

void PetAttackController::DestroyPet() {
    // The flag and the hero's effect are cleared along with the pet, so neither outlives it.
    GameManager::isZodiac = false;
    if (SceneObject* hero = _Player.Get()) {
        if (auto* controller = hero->GetComponent<PlayerController>()) controller->OffZodiacEff();
    }
    Destroy(GetObject());
}

} // namespace bg
