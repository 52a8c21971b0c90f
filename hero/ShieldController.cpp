#include "hero/ShieldController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroRules.hpp"
#include "hero/PlayerController.hpp"
#include "hero/RewardTuning.hpp"
#include "hero/SkillHits.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace RewardTuning;

namespace {
/// The burst throws the enemies it strikes back.
constexpr int burstWay = HitWay::KnockBack;
constexpr int burstTrack = 0;
} // namespace

void ShieldController::Awake() {
    SkeletonAnimation* skeleton = skeShield.Get();
    if (!skeleton) return;
    AnimationState& state = skeleton->GetAnimationState();
    state.Complete.Add(*this, &ShieldController::AnimationComplete);
    state.SetAnimation(burstTrack, LoopAnimation, true);
}

void ShieldController::Explode() {
    AttackEnemy();
    GameManager::isZodiac = false;
    SkeletonAnimation* skeleton = skeShield.Get();
    if (!skeleton) {
        // Nothing to play: the burst is over at once.
        Finish();
        return;
    }
    AnimationState& state = skeleton->GetAnimationState();
    if (state.CurrentAnimationName(burstTrack) != BurstAnimation) state.SetAnimation(burstTrack, BurstAnimation, false);
}

void ShieldController::AttackEnemy() {
    // A shield raised with no health bursts with nothing, and its share left is never divided by zero.
    if (maxhpShield <= 0) {
        dmgShield = 0;
        return;
    }
    const float left = std::clamp(hpShield, 0.0f, maxhpShield);
    dmgShield = HeroRules::TruncToInt(
        (shieldBurstBase + static_cast<double>(left) / (static_cast<double>(maxhpShield) * shieldBurstLeftDivisor)) *
        maxhpShield / shieldBurstDivisor);
    const float x = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float enemyX) {
        distance = std::fabs(x - enemyX);
        if (distance < shieldBurstRadius) enemy.Hit_Player(dmgShield, burstWay, false, false);
    });
}

void ShieldController::AnimationComplete(TrackEntry entry) {
    if (entry.AnimationName() == BurstAnimation) Finish();
}

void ShieldController::Finish() {
    if (SceneObject* owner = _Player.Get()) {
        if (auto* hero = owner->GetComponent<PlayerController>()) hero->OffZodiacEff();
    }
    Destroy(GetObject());
}

} // namespace bg
