#pragma once

#include "hero/SkillTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Component.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <array>
#include <string_view>

namespace bg {

class SkeletonAnimation;

/// The long sword of the long-sword weapon's third skill: the hero shows it at its side and starts it with a
/// damage. It strikes every enemy near it at each hit event of its animation, and fires its blades one by one,
/// each blade leaving the sword as it flies. Its look is its weapon's upgrade tier.
class SkillLongSword final : public Component {
public:
    // --- set on the template ---
    /// The skeleton slots that show the blades, in firing order.
    std::array<std::string_view, SkillTuning::BladeCount> slot{};
    /// A fired blade: a hero bullet.
    TemplateRef bullet;

    /// The skin and the fired blade's picture, by tier.
    std::array<std::string_view, SkillTuning::SwordTiers> nameSkin;
    std::array<std::string_view, SkillTuning::SwordTiers> nameImgSword;
    int dmg = 0;
    /// The upgrade tier, read when the sword is made.
    int id = 0;
    /// Blades fired since the start.
    int count = 0;

    SkillLongSword();

    void Awake() override;
    /// Starts the sword with damage `dam`: every blade back on it, the start animation, the first blade after a
    /// while. A start while blades are firing begins the chain again.
    void ChayStart(int dam);
    void AnimationComplete(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// Fires the next blade, until all have gone.
    void ShotSword();

private:
    void SetBladeAlpha(std::string_view slotName, float alpha);
    void SpawnBlade();

    SkeletonAnimation* skeleton_ = nullptr;
};

} // namespace bg
