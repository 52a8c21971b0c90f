#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

class SkeletonAnimation;
struct KeyframeEvent;
class TrackEntry;

/// The shop's preview hero: it plays its attack whenever it is shown, repeats it a few times, then rests; a gun
/// hero fires harmless show shots on the attack's hit event, which remove themselves after a moment.
class PlayerShopController final : public Component {
public:
    // The preview kinds: what the hero fires on its hit event.
    static constexpr int PreviewKindMelee = 0;
    static constexpr int PreviewKindStraight = 1;
    static constexpr int PreviewKindSpread = 2;
    static constexpr int PreviewKindBeam = 3;
    /// Attacks after the first before the hero rests.
    static constexpr int PreviewAttackRepeat = 2;
    static constexpr float ShotSeconds = 0.8f;
    static constexpr float ShotSpeed = 9;
    static constexpr Vector3 MuzzleOffset{0.9f, 1.0f, 0};
    static constexpr int Pellets = 5;
    static constexpr float PelletSpread = 0.25f;

    int type = PreviewKindMelee;
    /// Attacks since the hero was last shown.
    int count = 0;
    /// Show shots fired since it was last shown.
    int shots = 0;

    /// The preview kind of a gun: the shotgun fans, the laser beams, the others fire straight.
    static int KindOfGun(int idGun);

    void Start() override;
    void OnEnable() override;
    /// Plays the attack now; nothing while the hero is hidden or has no skeleton.
    void Attack();

private:
    void AnimationComplete(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    void Shoot(Vector2 direction, Vector2 size);

    SkeletonAnimation* skeleton1 = nullptr;
    bool connected_ = false;
};

} // namespace bg
