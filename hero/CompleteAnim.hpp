#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <string>

namespace bg {

class SkeletonAnimation;

/// A skill's blast on a skeleton animation: the laser shot's, each cloud of the cloud skill's row, the thrown
/// hammer's explosion. It plays its animation once and strikes, at each hit event of it, every enemy within its
/// reach on the side it faces; by its kind (SkillTuning::BlastKind) it also strikes everything around it the
/// moment it appears, or every enemy that touches it. It goes when its animation ends.
class CompleteAnim final : public Component {
public:
    // --- set on the template ---
    int type = 0;
    /// The animation it plays, and the reach of its hit event along x from its own x, strictly.
    std::string animation;
    float reach = 6;

    // --- set by whoever makes it, in the frame it is made ---
    int damage = 0;
    /// The blast faces right: its hit event strikes from its x rightwards, or else leftwards.
    bool isR = true;
    /// The arena hero whose blast it is, on that hero's owner's client only: it strikes that hero's foes as well.
    Ref<SceneObject> _parent;

    /// The last horizontal distance measured.
    float distance = 0;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    void CompleteAnimation(TrackEntry entry);
    /// The hit event's strike on the side it faces.
    void HitEnemy(float distanceCanAttack);
    /// The strike on everything within the all-around radius, both sides.
    void KillAllEnemy();

private:
    /// The arena hero's strike on the heroes of the other team (side 1 right, -1 left, 0 both).
    void StrikeHeroes(float within, int side);

    SkeletonAnimation* skeleton_ = nullptr;
};

} // namespace bg
