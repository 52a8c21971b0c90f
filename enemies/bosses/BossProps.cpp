// The rocket column and the egg.
#include "enemies/bosses/BossProps.hpp"

#include "content/EnemyProjectiles.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace BossProps;

namespace {

// Runs two props whose animations drive their logic, both playing them through this helper. It
// compares names only, so a request repeated each frame does not restart a loop. A column counts
// plain blows, explodes, and is removed when the explosion animation ends. An egg waits out its
// cooldown, starts an attack when the hero is near, strikes on a keyframe, and starts waiting
// again when the attack animation ends.
void PlayUnlessCurrent(SkeletonAnimation* skeleton, std::string_view name, bool loop) {
    if (!skeleton) return;
    AnimationState& state = skeleton->GetAnimationState();
    const TrackEntry current = state.GetCurrent(0);
    if (current && current.AnimationName() == name) return;
    state.SetAnimation(0, name, loop);
}

} // namespace

// --- the rocket column ----------------------------------------------------------------------------------------------

void Rocket::Start() {
    player = GetWorld().GetSystem<EnemyTargets>().Hero();
    if (SkeletonAnimation* look = skeleton.Get()) {
        AnimationState& state = look->GetAnimationState();
        // The test keeps the handler from being added twice, which would run the removal twice for
        // one explosion.
        if (!state.Complete.Contains(*this, &Rocket::AnimComplete)) state.Complete.Add(*this, &Rocket::AnimComplete);
    }
    curhp = hp;
}

void Rocket::OnDestroy() {
    // Covers a column removed before its explosion ends, which would otherwise stay in the level's
    // list.
    GameManager::AllColumn.Remove(GetObject());
}

void Rocket::SetAnim(std::string_view nameAnim, bool loop) {
    PlayUnlessCurrent(skeleton.Get(), nameAnim, loop);
}

// Blocked hits are sorted out first, so they show the shield even on a column already exploding.
// Plain blows lower hp from 3, and the third sets the column off.
void Rocket::getHit(bool isGun, bool isSkill) {
    if (isGun || isSkill) {
        InstanceShield(RocketShieldOffset);
        return;
    }
    if (isExplode) return;
    --hp;
    if (hp <= 0) SetDie();
}

void Rocket::InstanceShield(Vector2 pos) {
    const TemplateRef shield = Templates::Find(BlockShieldTemplate);
    if (!shield) return;
    const Vector3 at = GetTransform().Position();
    // With the column at 5, a hero at 7 puts the effect at 5.4 and a hero at 3 puts it at 4.6,
    // mirrored. No hero counts as left.
    const SceneObject* hero = player.Get();
    // The effect shows on the side the blow came from.
    const bool heroRight = hero && hero->GetTransform().Position().x >= at.x;
    SceneObject& made = Instantiate(shield, {at.x + (heroRight ? pos.x : -pos.x), at.y + pos.y, RocketShieldDepth});
    if (!heroRight) made.GetTransform().SetLocalScale({-1, 1, 1});
    GetWorld().Destroy(made, EnemyTuning::SpawnEffectLifetime);
}

void Rocket::SetDie() {
    // Raised before the animation, so further blows and a boss's touch are refused while the
    // explosion plays.
    isExplode = true;
    SetAnim(RocketExplode, false);
}

void Rocket::AnimComplete(TrackEntry entry) {
    if (entry.AnimationName() != RocketExplode) return;
    GameManager::AllColumn.Remove(GetObject());
    GetWorld().Destroy(GetObject());
}

// --- the egg ---------------------------------------------------------------------------------------------------------

void EggController::Start() {
    _Player = GetWorld().GetSystem<EnemyTargets>().Hero();
    if (SkeletonAnimation* look = skeletonEgg.Get()) {
        AnimationState& state = look->GetAnimationState();
        if (!state.Complete.Contains(*this, &EggController::CompleteAnimation))
            state.Complete.Add(*this, &EggController::CompleteAnimation);
        if (!state.Keyframe.Contains(*this, &EggController::ActiveSkill))
            state.Keyframe.Add(*this, &EggController::ActiveSkill);
    }
}

void EggController::SetAnim(std::string_view name, bool loop) {
    PlayUnlessCurrent(skeletonEgg.Get(), name, loop);
}

// The 0 for a missing hero would pass any range test, so callers check the hero separately.
float EggController::HeroDistance() const {
    const SceneObject* hero = _Player.Get();
    return hero ? std::fabs(GetTransform().Position().x - hero->GetTransform().Position().x) : 0;
}

void EggController::Update() {
    // Once the fight is over the egg rests like every enemy.
    if (GameManager::isStop) {
        SetAnim(EggIdle, true);
        return;
    }
    curTime += Time::deltaTime;
    if (!_Player) {
        _Player = GetWorld().GetSystem<EnemyTargets>().Hero();
        SetAnim(EggIdle, true);
        return;
    }
    // From here until CompleteAnimation the egg is committed: it neither turns nor picks another
    // animation.
    if (isattack) return;
    if (curTime <= EggCooldown) {
        SetAnim(EggWait, true);
        return;
    }
    distance = HeroDistance();
    if (!(distance < EggSight)) {
        SetAnim(EggWait, true);
        return;
    }
    isattack = true;
    if (SkeletonAnimation* look = skeletonEgg.Get())
        look->GetSkeleton().SetFlipX(GetTransform().Position().x >= _Player.Get()->GetTransform().Position().x);
    SetAnim(EggAttack, false);
}

void EggController::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name != EggHit || GameManager::isStop) return;
    // Measured at the blow: a hero who stepped away since the egg rose is missed.
    SceneObject* hero = _Player.Get();
    distance = HeroDistance();
    // The blow's range of 1.6 is well inside the sight of 3.5: an egg that rose for a hero at 3
    // misses unless the hero comes closer.
    if (!hero || !(distance < EggHitRange)) return;
    if (auto* controller = hero->GetComponent<PlayerController>()) controller->getHit_Enemy(damage, nullptr);
}

void EggController::CompleteAnimation(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    // The waiting loop's ends end nothing.
    if (name == EggIdle || entry.Loop()) return;
    // The cooldown counts from the attack's end, so the time between two attacks is 2.5 s plus the
    // animation's length.
    if (name == EggAttack) curTime = EggRestart;
    SetAnim(EggIdle, true);
    isattack = false;
}

} // namespace bg
