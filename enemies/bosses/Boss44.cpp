// The dash boss: from afar it dashes past or up to where the hero stood, turns and strikes; near the hero, a
// ringed multi-hit attack and a blow on both sides.
#include "enemies/bosses/LaterBosses.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>

namespace bg {

using namespace BossTuning;
namespace Anim = EnemyAnimations;
namespace BA = BossAnimations;

void Boss44::Update() {
    if (!BossFrameStep()) return;
    AnimBoss();
}

void Boss44::AnimBoss() {
    // The dash waits for the attack clock like the attacks do.
    if (BossFreeToAttack(true) && BossClockReady(DashFrame)) {
        if (distance <= DashNear) {
            BossStartAttack(randomAtk < DashChoice ? Anim::Attack2 : Anim::Attack3, true);
        } else if (const SceneObject* aim = _target.Get()) {
            isMove = true;
            BossStop();
            SetAnim(BA::Dash, true);
            posPlayer = aim->GetTransform().Position();
            BossMove();
        }
        return;
    }
    BossChase(true);
}

void Boss44::BossMove() {
    isSkill = true;
    SetTimeScale(DashTimeScale);
    const float x = GetTransform().Position().x;
    const bool right = !(posPlayer.x < x);
    Face(right);
    // Dashing right it overshoots unless it already stands past the right limit, and the same leftwards.
    float to = 0;
    if (right) {
        to = x >= DashLimitRight ? posPlayer.x - DashOvershoot : posPlayer.x + DashOvershoot;
    } else {
        to = x <= DashLimitLeft ? posPlayer.x + DashOvershoot : posPlayer.x - DashOvershoot;
    }
    to = std::clamp(to, EnemyTuning::PlayAreaLeft, EnemyTuning::PlayAreaRight);
    dash_ = Tweens::MoveX(GetTransform(), to, DashTime).SetEase(Ease::OutQuad).OnComplete([this] { EndMove(); });
}

void Boss44::EndMove() {
    dash_ = Tween{};
    SetTimeScale(EnemyTuning::NormalTimeScale);
    if (isdeath) return;
    FlipEnemy();
    // The strike closes the dash as any attack: it is an attack the decision waits for.
    isattack = true;
    isAttacking = true;
    isComplete = false;
    SetAnim(Anim::Attack1, false);
}

void Boss44::Hit_Player(int damage, int wayMove, bool isG, bool isSkillHit) {
    EnemyController::Hit_Player(damage, wayMove, isG, isSkillHit);
    if (!isdeath || !dash_.IsActive()) return;
    // A dash cut short by death stops where the boss fell, at its normal pace.
    dash_.Kill();
    dash_ = Tween{};
    SetTimeScale(EnemyTuning::NormalTimeScale);
}

void Boss44::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (BossAppeared(name)) return;
    const bool attack = name == Anim::Attack1 || name == Anim::Attack2 || name == Anim::Attack3;
    if (!BossAnimationEnded(entry, DashFrame, attack)) return;
    // The strike ends the dash; so does any other end while no dash runs, so a reaction never leaves it held.
    if (name == Anim::Attack1 || (isSkill && !dash_.IsActive())) isSkill = false;
    BossStop();
}

void Boss44::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath || e.name != EnemyEvents::Attack) return;
    const std::string& animation = entry.AnimationName();
    if (animation == Anim::Attack2) {
        // One ring for each hit, the last ring from the final hit on.
        const int ring = std::min(countAttack, DashFinalHit);
        AtkPlayer2(DashRings[ring].high, DashRings[ring].low);
        ++countAttack;
    } else if (animation == Anim::Attack1) {
        AtkPlayer(DashStrikeReach);
    } else if (animation == Anim::Attack3) {
        AtkPlayer3(DashSweepReach);
    }
}

} // namespace bg
