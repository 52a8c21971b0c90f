#include "hero/Skill3WhipSword.hpp"

#include "hero/SkillHits.hpp"
#include "hero/SkillTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace SkillTuning;

// Set up on the first frame, once the hero has set its facing.
void Skill3WhipSword::Start() {
    skeletonWhip_ = GetComponent<SkeletonAnimation>();
    if (!skeletonWhip_) {
        // Without its animation it would never end.
        GetWorld().Destroy(GetObject());
        return;
    }
    // The art lashes to the right.
    skeletonWhip_->GetSkeleton().SetFlipX(!isRight);
    AnimationState& state = skeletonWhip_->GetAnimationState();
    state.Complete.Add(*this, &Skill3WhipSword::CompleteAnimation);
    state.Keyframe.Add(*this, &Skill3WhipSword::ActiveSkill);
    state.SetAnimation(0, WhipSwordAnimation, true);
}

void Skill3WhipSword::CompleteAnimation(TrackEntry /*entry*/) {
    if (++numbertime == WhipSwordLoops) GetWorld().Destroy(GetObject());
}

void Skill3WhipSword::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name != HitEvent) return;
    HitEnemy(count == 0 ? LashWithEffect : LashOnly);
    ++count;
}

void Skill3WhipSword::HitEnemy(int type) {
    const float from = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float x) {
        const float distance = std::fabs(x - from);
        // An enemy at the whip's very x is on its right.
        const bool struck = isRight ? distance < WhipRightRadius && x >= from : distance < WhipLeftRadius && x < from;
        if (!struck) return;
        enemy.Hit_Player(dmg, WhipSwordWay, false, true);
        if (type == LashWithEffect && !enemy.isdeath) enemy.Sock();
    });
}

} // namespace bg
