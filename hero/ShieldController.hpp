#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <string_view>

namespace bg {

class SkeletonAnimation;

/// The zodiac shield round the hero. The hero takes hits on the shield's health while it stands (its isShield and
/// healthShield); at the end the hero hands over what is left, and the shield bursts, striking the enemies near it
/// the harder the more it kept, then goes once its burst has played.
class ShieldController final : public Component {
public:
    static constexpr std::string_view LoopAnimation = "loop";
    static constexpr std::string_view BurstAnimation = "burst";

    // --- set on the template ---
    Ref<SkeletonAnimation> skeShield;

    // --- set by the hero that raises it ---
    /// The shield's health at the start, and what was left of it at the end.
    float maxhpShield = 0;
    float hpShield = 0;
    Ref<SceneObject> _Player;

    /// |shield x - enemy x| of the enemy measured last, and the burst's damage.
    float distance = 0;
    int dmgShield = 0;

    void Awake() override;
    /// The burst: its strike, the end of the special, and its animation once.
    void Explode();
    /// The burst's strike on the enemies within its radius along x.
    void AttackEnemy();
    void AnimationComplete(TrackEntry entry);

private:
    /// The burst has played: the hero's aura goes, and the shield.
    void Finish();
};

} // namespace bg
