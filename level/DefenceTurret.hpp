#pragma once

#include "level/DefenceTuning.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <string_view>

namespace bg {

class TextMesh;
class TurretLink;

/// What the gate and the turrets share: a level bought with the run's diamonds, which sets the damage and the
/// next level's price by the kind's pricing, and the two labels of its upgrade button.
class DefenceTurret : public Component {
public:
    int level = DefenceTuning::TurretStartLevel;
    /// The next level's price.
    int price = 0;
    /// Of each hit; the ice turret, which does not hurt, leaves it 0.
    int damage = 0;
    Ref<TextMesh> textMeshLevel;
    Ref<TextMesh> textMeshprice;
    /// The turret's line to the match's other clients, if it has one.
    TurretLink* link = nullptr;

    void Start() override { ApplyLevel(); }
    /// Buys the next level if the diamonds reach its price; nothing at all happens otherwise.
    void OnclickUpgrade();
    /// Damage, price and labels of the level.
    void SetDamageLevel();
    /// What the next level costs, and the refresh that a bought level makes.
    int UpgradeCost() const { return PriceOf(level); }
    void SetLevel(int newLevel) {
        level = newLevel;
        ApplyLevel();
    }
    /// The decided effect on `enemy` (frost, beam, lightning) and the decided shot, made on this client's copies.
    virtual void LinkedHit(SceneObject& /*enemy*/) {}
    virtual void LinkedShot(Vector3 /*aim*/, float /*angle*/, int /*viewId*/) {}

protected:
    /// A linked turret that does not decide makes no decision of its own.
    bool Follows() const;
    explicit DefenceTurret(const DefenceTuning::TurretPricing& pricing) : pricing_(pricing) {}
    /// What a level changes: damage, price and labels; the laser's beam and the ice turret's reach besides.
    virtual void ApplyLevel() { SetDamageLevel(); }
    /// floor(P * level).
    int PriceOf(int atLevel) const;
    void ShowLabels();

    /// For the turrets with a skeleton: their animation-end and keyframe callbacks.
    template <class T>
    static void Hook(const Ref<SkeletonAnimation>& skeleton, T& turret) {
        if (SkeletonAnimation* animated = skeleton.Get()) {
            AnimationState& state = animated->GetAnimationState();
            state.Complete.Add(turret, &T::AnimComplete);
            state.Keyframe.Add(turret, &T::ActiveSkill);
        }
    }
    /// Plays the animation on track 0 unless it is playing already.
    static void Play(const Ref<SkeletonAnimation>& skeleton, std::string_view animation, bool loop);

private:
    const DefenceTuning::TurretPricing& pricing_;
};

} // namespace bg
