#pragma once

#include "platform/object/Component.hpp"
#include "platform/skeleton/AnimationState.hpp"

namespace bg {

class SkeletonAnimation;

/// A whip sword of the whip's third skill: it lashes on its side at each hit event of its looping animation, the
/// first lash stunning what it strikes, and goes after a fixed number of loops.
class Skill3WhipSword final : public Component {
public:
    // --- set by the hero in the frame it is made; isRight keeps the template's value unless the hero sets it ---
    int dmg = 0;
    bool isRight = false;

    /// Loops of its animation completed, and hit events so far.
    int numbertime = 0;
    int count = 0;

    void Start() override;
    void CompleteAnimation(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// One lash on its side: SkillTuning::LashWithEffect also stuns, LashOnly only hurts.
    void HitEnemy(int type);

private:
    SkeletonAnimation* skeletonWhip_ = nullptr;
};

} // namespace bg
