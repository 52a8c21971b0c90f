// What a living enemy does each frame: keep its target, then run the behaviour of its kind, which moves the body,
// turns the skeleton and starts animations. What an attack does happens at its keyframe events; what follows an
// animation's end is EnemyAnimation.cpp.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyLink.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

namespace {

/// The behaviour variants of the ordinary kinds (AItype); 0, the plain striker, closes in and strikes.
/// Backs off after each attack, then waits on the clock before closing in again.
constexpr int Skirmisher = 1;
/// Walks in slowly from afar and charges once near.
constexpr int Stalker = 2;

float XOf(const SceneObject& object) {
    return object.GetTransform().Position().x;
}

} // namespace

void EnemyController::Update() {
    UpdateDepth();
    FireBreathFrame();
    if (EnemyLink* line = link) {
        // The match chooses the target; a copy that has not been told one yet stands and waits.
        line->TargetStep();
        MeasureReach();
        if (!_target.Get()) return;
    } else {
        if (DefendsTower()) ChangeTarget();
        MeasureReach();
    }
    // A dead enemy and one on its last run are past every behaviour, the stopped game's idling included: a run's
    // end never cuts off a death.
    if (isKillyourself || isdeath) return;
    // The healers' list hears of every wound, a blow's at once and any other loss of hit points here.
    if (!woundListed_ && HealthMaxEnemy < currentHealthMax) targets_->NoteWounded(*this);
    if (GameManager::isStop) {
        SetAnim(Anim::Idle, true);
        StandStill();
        return;
    }
    currentTime += Time::deltaTime;

    switch (EnemyKindRules::Of(typeOfEnemy).behaviour) {
    case EnemyBehaviourKind::Fighter:
        EnemyNorMal();
        return;
    case EnemyBehaviourKind::Healer:
        Witch();
        return;
    case EnemyBehaviourKind::Boss:
        Boss();
        return;
    case EnemyBehaviourKind::ComboBoss:
        BossStick();
        return;
    }
}

void EnemyController::UpdateDepth() {
    const int order = static_cast<int>(std::floor(GetTransform().Position().x / DepthStep));
    if (order == depthOrder_) return; // a new order resorts the drawing: only when it changes
    depthOrder_ = order;
    if (Renderer* renderer = drawn_.Get()) renderer->SetSortingOrder(order);
}

void EnemyController::FindPlayer() {
    SceneObject* hero = targets_->Hero();
    if (!hero) return; // a missing hero leaves the target as it was
    if (player.Get() != hero) player = hero;
    distance = std::fabs(GetTransform().Position().x - XOf(*hero));
    if (distance < SightRange && _target.Get() != hero) _target = hero;
}

EnemyController::Sights EnemyController::FindSights() {
    SceneObject* hero = targets_->Hero();
    SceneObject* tower = targets_->Tower();
    if (hero && player.Get() != hero) player = hero;
    if (tower && _tower.Get() != tower) _tower = tower;
    return {hero, tower};
}

bool EnemyController::DefendsTower() {
    return GameManager::isDefense || GameManager::isDefenseMultiplayer;
}

void EnemyController::ChangeTarget() {
    const auto [hero, tower] = FindSights();
    if (!hero || !tower) return; // a missing hero or tower leaves the target as it was
    const float x = GetTransform().Position().x;
    SceneObject* nearer = std::fabs(x - XOf(*hero)) < std::fabs(x - XOf(*tower)) ? hero : tower;
    if (_target.Get() != nearer) _target = nearer;
}

// --- movement ---------------------------------------------------------------------------------------------------

void EnemyController::SetRunVelocity(float x) {
    RigidBody2D* body = rigi.Get();
    if (!body) return;
    const Vector2 now = body->Velocity();
    if (now.x != x) body->SetVelocity({x, now.y});
}

void EnemyController::StandStill() {
    SetRunVelocity(StandingVelocity);
    // Standing on the floor with nothing moving it, the body sleeps now rather than once physics has watched it
    // stand a while: a crowd held in place by its blows and its attacks costs the physics step nothing. A run, a
    // push or a move of its object wakes it.
    if (RigidBody2D* body = rigi.Get(); body && body->Velocity() == Vector2{}) body->Sleep();
    isRun = false;
}

void EnemyController::RunTowards(float x) {
    const bool right = GetTransform().Position().x < x;
    SetRunVelocity(right ? speed : -speed);
    Face(right);
    SetAnim(Anim::Run, true);
    isRun = true;
}

void EnemyController::MoveAway(float x, float moveSpeed, std::string_view loop) {
    const float here = GetTransform().Position().x;
    const bool awayRight = here >= x;
    // Never backs off the floor: at the edge it stands its ground.
    if ((awayRight && here >= PlayAreaRight) || (!awayRight && here <= PlayAreaLeft)) {
        StandStill();
        SetAnim(Anim::Idle, true);
        return;
    }
    SetRunVelocity(awayRight ? moveSpeed : -moveSpeed);
    Face(!awayRight); // backs away facing what it backs away from
    SetAnim(loop, true);
    isRun = false;
}

void EnemyController::Face(bool right) {
    isRight = right;
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get())
        skeleton->GetSkeleton().SetFlipX(right == EnemyKindRules::Of(typeOfEnemy).artFacesLeft);
}

void EnemyController::FlipEnemy() {
    if (const SceneObject* aim = _target.Get()) Face(GetTransform().Position().x < XOf(*aim));
}

void EnemyController::StartAttack(std::string_view animation) {
    isAttacking = true;
    isComplete = false;
    SetAnim(animation, false);
}

// --- the ordinary kinds -------------------------------------------------------------------------------------------

void EnemyController::EnemyNorMal() {
    const SceneObject* aim = _target.Get();
    if (!aim || Busy()) return;
    const float x = GetTransform().Position().x;
    if (x < PlayAreaLeft || x > PlayAreaRight) {
        RunTowards((PlayAreaLeft + PlayAreaRight) / 2);
        return;
    }
    if (distance > distanceAttackNone) isattack = false;
    if (isAttacking) return; // the attack plays out

    const float aimX = XOf(*aim);
    if (AItype == Skirmisher && countAtk > 0 && currentTime < RetreatCooldown) {
        isattack = false;
        if (typeMove == 0 && distance < keepDistance_) {
            MoveAway(aimX, speedA, Anim::WalkBack);
        } else {
            StandStill();
            FlipEnemy();
            SetAnim(Anim::Idle, true);
        }
        return;
    }
    if (AItype == Stalker && !isattack && distance > StalkRange) {
        SetRunVelocity(x < aimX ? speedA : -speedA);
        Face(x < aimX);
        SetAnim(Anim::Walk, true);
        isRun = false;
        return;
    }
    Fight();
}

void EnemyController::Fight() {
    const SceneObject* aim = _target.Get();
    if (!aim) return;
    if (distance < distanceAttack) {
        isattack = true;
        StandStill();
        FlipEnemy();
        if (!isComplete) return;
        if (currentTime < AttackCooldown) {
            SetAnim(Anim::Idle, true);
            return;
        }
        if (AItype == Skirmisher) {
            // Each attack is followed by a back-off to a new distance, or by a wait where it stands.
            keepDistance_ = Random::Range(KeepDistance.low, KeepDistance.high);
            typeMove = 1 - typeMove;
        }
        const bool leaps = EnemyKindRules::Of(typeOfEnemy).jumpAttack;
        StartAttack(leaps ? Anim::Attack2 : Anim::Attack1);
        isJump = leaps;
        return;
    }
    // Between the reach and the outer range it holds its ground while it rests, then closes in again.
    if (isattack && currentTime < AttackCooldown) {
        StandStill();
        SetAnim(Anim::Idle, true);
        return;
    }
    RunTowards(XOf(*aim));
}

// --- the witch ----------------------------------------------------------------------------------------------------

void EnemyController::Witch() {
    if (Busy() || isAttacking) return;
    // With the heal ready she looks after her allies, unless the hero stands right at her side.
    if (!isSkill || (_target && distance <= WitchGuardRange)) {
        Fight();
        return;
    }
    const EnemyController* ally = nullptr;
    if (SceneObject* wounded = target.Get()) ally = wounded->GetComponent<EnemyController>();
    if (ally && (ally->isdeath || ally->HealthMaxEnemy >= ally->currentHealthMax)) ally = nullptr;
    if (!ally) {
        target = nullptr;
        SetAnim(Anim::Idle, true);
        if (RigidBody2D* body = rigi.Get()) body->SetVelocity({0, 0});
        isRun = false;
        if (Time::time >= nextSearch_) {
            nextSearch_ = Time::time + WitchSearchInterval;
            FindEnemyBuff();
        }
        return;
    }
    const float x = GetTransform().Position().x;
    const float allyX = ally->GetTransform().Position().x;
    if (std::fabs(x - allyX) > HealRange) {
        RunTowards(allyX);
        return;
    }
    isattack = true;
    StandStill();
    Face(x <= allyX);
    if (currentTime < HealCastDelay) {
        SetAnim(Anim::Idle, true);
        return;
    }
    StartAttack(Anim::Attack2);
}

void EnemyController::FindEnemyBuff() {
    // The first wounded enemy of the level's list, through the list of the wounded the hits keep.
    if (EnemyController* wounded = targets_->FirstWounded()) target = wounded->GetObject();
}

// --- the bosses ---------------------------------------------------------------------------------------------------

bool EnemyController::StandInReach(const SceneObject& aim) {
    if (distance > distanceAttackNone) isattack = false;
    if (distance >= distanceAttack) {
        RunTowards(XOf(aim));
        return false;
    }
    isattack = true;
    StandStill();
    FlipEnemy();
    return true;
}

void EnemyController::Boss() {
    const SceneObject* aim = _target.Get();
    if (!aim || Busy() || isAttacking || isMove || !StandInReach(*aim)) return;
    if (currentTime <= BossAttackCooldown) {
        SetAnim(Anim::Idle, true);
        return;
    }
    // Near it slams and sweeps; farther off it sweeps, throws or dashes in; at the edge of its reach it mostly
    // dashes.
    enum Choice { Slam, Sweep, Heavy, Dash };
    static constexpr Choice Near[BossAttackChoices] = {Slam, Sweep, Heavy};
    static constexpr Choice Middle[BossAttackChoices] = {Sweep, Heavy, Dash};
    static constexpr Choice Far[BossAttackChoices] = {Dash, Dash, Heavy};
    const Choice* band = distance < BossNearBand ? Near : (distance < BossFarBand ? Middle : Far);
    switch (band[std::clamp(randomAtk, 0, BossAttackChoices - 1)]) {
    case Slam:
        StartAttack(Anim::Attack2);
        break;
    case Sweep:
        StartAttack(Anim::Attack3);
        break;
    case Heavy:
        StartAttack(Anim::Attack4);
        isAtking = true;
        break;
    case Dash:
        isMove = true;
        SetAnim(Anim::Run, true);
        posPlayer = aim->GetTransform().Position();
        Boss1Move();
        break;
    }
}

void EnemyController::Boss1Move() {
    isSkill = true;
    SetTimeScale(DashTimeScale);
    const float x = GetTransform().Position().x;
    const bool left = posPlayer.x < x;
    const bool atEdge = left ? x <= -DashEdgeBound : x >= DashEdgeBound;
    const float overshoot = atEdge ? DashEdgeOvershoot : DashOvershoot;
    const float dashSpeed = atEdge ? DashEdgeSpeed : DashSpeed;
    const float goal =
        std::clamp(left ? posPlayer.x - overshoot : posPlayer.x + overshoot, PlayAreaLeft, PlayAreaRight);
    Face(!left);
    StandStill();
    // Timed by speed, as the self-destroying run.
    Tweens::MoveX(GetTransform(), goal, std::fabs(goal - x) / dashSpeed).SetEase(Ease::InOutQuad).OnComplete([this] {
        EndBoss1Move();
    });
}

void EnemyController::EndBoss1Move() {
    if (isdeath) return;
    isShield = true;
    SetTimeScale(NormalTimeScale);
    FlipEnemy();
    SetAnim(Anim::Attack2, false);
}

void EnemyController::BossStick() {
    const SceneObject* aim = _target.Get();
    if (!aim || Busy() || isAttacking || !StandInReach(*aim)) return;
    // A combo goes on at once; a new one waits for the rest.
    if (!next && currentTime <= StickComboCooldown) {
        SetAnim(Anim::Idle, true);
        return;
    }
    static constexpr std::string_view Steps[] = {Anim::Attack2, Anim::Attack3, Anim::Attack4, Anim::Attack5};
    StartAttack(Steps[static_cast<std::size_t>(std::clamp(countAttack, 0, static_cast<int>(std::size(Steps)) - 1))]);
}

} // namespace bg
