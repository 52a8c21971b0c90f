// The rocket boss: lobbed shots that stand as rocket columns, a blow, and the shielded skill: a run to one end of
// its ground, a re-entry at the other, a rest, and a finale ending in the stepping strike.
#include "enemies/bosses/LaterBosses.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "level/BulletController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bg {

using namespace BossTuning;
namespace Anim = EnemyAnimations;
namespace BA = BossAnimations;

// Chooses between two plain attacks and a timed skill, then lets animation ends and keyframes
// carry the choice out. The skill is a chain: AnimationComplete starts the run, CompleteRun plays
// its end, AnimationComplete handles the re-entry, and AfterSkill leads into the finale. isSkill
// stays set along the chain and keeps both the decision and the chase away. The run is a tween
// held in _tw, which death and a stopped game must each kill.
void Boss41::Update() {
    if (!isdeath && GameManager::isStop) _tw.Kill();
    if (!BossFrameStep()) return;
    if (!isSkill) currentTimeA += Time::deltaTime;
    AnimBoss();
}

void Boss41::AnimBoss() {
    if (isFire) return;
    if (BossFreeToAttack(false) && BossClockReady(RocketFrame)) {
        if (currentTimeA >= SkillClock) {
            isattack = true;
            // BossAnimationEnded clears isattack and sets isComplete again after each step of the
            // skill; isSkill is the flag that lasts until EndSkill.
            isSkill = true;
            isShield = true;
            isComplete = false;
            BossStop();
            SetAnim(BA::SkillStart, false);
        } else {
            BossStartAttack(randomAtk < RocketChoice ? Anim::Attack1 : Anim::Attack2, false);
        }
        return;
    }
    BossChase(false);
}

// The skill clock stands still during the skill and restarts here, so the next 12 seconds count
// from the skill's end, not its start.
void Boss41::EndSkill() {
    isSkill = false;
    isShield = false;
    currentTimeA = 0;
}

void Boss41::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (BossAppeared(name)) return;
    const bool attack = name == Anim::Attack1 || name == Anim::Attack2;
    // Attack3 is not passed as an attack, so the skill's end neither restarts the attack clock nor
    // rolls a new choice.
    if (!BossAnimationEnded(entry, RocketFrame, attack)) return;
    _countBullet = 0;
    if (name == BA::SkillStart) {
        // The run.
        SetAnim(BA::SkillRun, true);
        Face(RunEndX > GetTransform().Position().x);
        // The time is fixed, not the speed: from x -11 the run covers 22 units in 1.1 s, from 0
        // only 11. The run animation loops and its ends advance nothing, so the tween's end has
        // to.
        _tw =
            Tweens::MoveX(GetTransform(), RunEndX, RunTime).SetEase(Ease::InQuad).OnComplete([this] { CompleteRun(); });
    } else if (name == BA::RunEnd) {
        // The re-entry at the other end, facing in.
        currentTimeA = 0;
        Face(true);
        const Vector3 at = GetTransform().Position();
        GetTransform().SetPosition({ReEntryX, at.y, at.z});
        SetAnim(BA::ReEntry, false);
    } else if (name == BA::ReEntry) {
        // The rest: the shield down.
        isShield = false;
        SetAnim(Anim::Idle, true);
        StartRoutine(AfterSkill());
    } else if (name == BA::Finale) {
        SetAnim(Anim::Attack3, false);
    } else if (name == Anim::Attack3) {
        EndSkill();
    } else if (isSkill && !attack && name != BA::SkillRun) {
        // A reaction cut the skill short: it ends rather than holding the boss for good.
        EndSkill();
    }
    BossStop();
}

void Boss41::CompleteRun() {
    _tw = Tween{};
    if (isdeath) return;
    SetAnim(BA::RunEnd, false);
}

// Death or a stopped game can come during the wait, so both are tested after it. On a stop the
// skill is closed, or isSkill would go on blocking attacks.
Routine Boss41::AfterSkill() {
    co_await Wait{FinaleDelay};
    if (isdeath || GameManager::isStop) {
        if (!isdeath) EndSkill();
        co_return;
    }
    SetAnim(BA::Finale, false);
}

void Boss41::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath) return;
    const std::string& animation = entry.AnimationName();
    if (animation == Anim::Attack3) {
        if (e.name != EnemyEvents::Attack) return;
        const float x = GetTransform().Position().x;
        // From -11 facing right the step ends at -9.6; from 10.5 it would reach 11.9 and is held
        // at 11. The min and max keep clamp's bounds in order whichever end is lower.
        const float to = std::clamp(x + (isRight ? StepLength : -StepLength), std::min(ReEntryX, RunEndX),
                                    std::max(ReEntryX, RunEndX));
        Tweens::MoveX(GetTransform(), to, StepTime).SetEase(Ease::OutQuad);
        return;
    }
    if (e.name == EnemyEvents::Attack) {
        MeasureReach();
        attackPlayer();
    } else if (e.name == BossEvents::Second) {
        ShowBullet();
    }
}

void Boss41::ShowBullet() {
    if (!bullet) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 offset = ShotOffsets[_countBullet % ShotHands == 0 ? 0 : 1];
    SceneObject& shot = Instantiate(bullet, here + offset);
    ++_countBullet;
    posAtk[1] = {static_cast<float>(Random::Range(LandingLow, LandingHigh)), LandingY, 0};
    const float d = std::hypot(posAtk[1].x - here.x, posAtk[1].y - here.y);
    // The waypoint lies 1.5 short of the landing on the boss's side, and higher the longer the
    // shot. From x 0, y 0.1 with the first hand and a landing at x 10, d is 10, so the shot passes
    // (8.5, 5.6) before it drops.
    posAtk[0] = {posAtk[1].x - (posAtk[1].x < here.x ? -WaypointBackOff : WaypointBackOff),
                 here.y + offset.y + d * WaypointRise, 0};
    Tweens::Path(shot.GetTransform(), posAtk, ShotPathSpeed).SetSpeedBased().SetLookAhead(ShotLookAhead);
    if (auto* controller = shot.GetComponent<BulletController>()) {
        controller->damageBullet = damageEnemy / ShotDamageDivisor;
        controller->_tar = GetObject();
    }
}

void Boss41::OnTriggerEnter2D(Collider2D& other) {
    SceneObject& touched = other.GetObject();
    if (!touched.CompareTag(Tags::Column) || isdeath) return;
    auto* column = touched.GetComponent<Rocket>();
    // One column heals once: it is already going off after the first touch.
    if (!column || column->isExplode) return;
    BuffHP();
    column->SetDie();
}

void Boss41::Hit_Player(int damage, int wayMove, bool isG, bool isSkillHit) {
    EnemyController::Hit_Player(damage, wayMove, isG, isSkillHit);
    if (!isdeath) return;
    _tw.Kill();
    _tw = Tween{};
    // Its columns go with it.
    std::vector<Rocket*> columns;
    // Columns are gathered before any is set off, because a column takes itself out of AllColumn
    // when its explosion ends.
    for (SceneObject& object : GameManager::AllColumn.Walk())
        if (auto* column = object.GetComponent<Rocket>()) columns.push_back(column);
    for (Rocket* column : columns)
        if (!column->isExplode) column->SetDie();
}

} // namespace bg
