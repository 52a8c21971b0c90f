#pragma once

#include "core/GameCounts.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Component.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"

#include <array>
#include <string_view>

namespace bg {

/// One of the hero's three skill buttons: it shows the icon of the skill that the equipped melee weapon gives its
/// slot, and runs that skill's cooldown. While cooling, the button's collider is off so taps miss it, a clipped
/// mask over the icon shrinks and a number counts the seconds left. The cooldown is shortened by the weapon
/// talent, and by the power zodiac sign while its special runs.
class IconSkillController final : public Component {
public:
    static constexpr int SkillSlots = 3;
    template <class T>
    using PerWeapon = std::array<std::array<T, SkillSlots>, WeaponCount>;

    /// Icon sprite names and base cooldowns in seconds, [weapon id][slot].
    static const PerWeapon<std::string_view> nameSpriteSkillHero;
    static const PerWeapon<float> timeCoolDown;

    /// The weapon-tree talent that shortens cooldowns, in percent; tables read as percentages of this divisor.
    static constexpr int CooldownTalent = 6;
    static constexpr float PercentDivisor = 100;
    /// The zodiac sign whose special shortens cooldowns, and the divisor of the share left of a running one.
    static constexpr int PowerZodiacSign = HeroItems::powerSign;
    static constexpr float RunningShareDivisor = 100;
    /// The weapon whose skills the arena's buttons show at the start.
    static constexpr int ArenaStartWeapon = 0;
    /// Added to the seconds left before they are shown whole: with the step that each tick takes at once, the
    /// number reads as the seconds begun and never shows 0.
    static constexpr float ShownExtra = 1;
    /// Ticks of one cooldown: each moves `t` on by timeCD / N and comes timeCD / N seconds after the last, so `t`
    /// runs with the clock. A power of two, so the steps of a whole-second cooldown add up exactly.
    static constexpr float StepsPerCooldown = 16;
    static constexpr float CountdownStepsPerCooldown = 16;
    static constexpr float TicksPerCooldown = 16;

    Ref<ClippedSprite> clipSkill;
    Ref<TextMesh> textmeshNumber;
    /// This button's slot: 0, 1 or 2 (a template setting).
    int idSkill = 0;
    /// The current skill's cooldown, with the zodiac share while the power special runs.
    float timeCD = 0;
    /// The same without the zodiac share.
    float crrtimeCD = 0;
    /// A cooldown is running.
    bool isRotate = false;
    /// Seconds of the running cooldown elapsed.
    float t = 0;
    /// The number shown: the seconds left, counted down.
    float t2 = 0;

    void Start() override;

    /// Switches to the skills of another weapon and ends a running cooldown; an id with no skills changes nothing.
    void ChangeButtonSkill(int idWeapon);
    void UseSkill();
    void CooldownBox();
    void SetTimeCoolDown();
    void SetTimeCoolDownNormal();

    static bool HasSkills(int idWeapon) { return idWeapon >= 0 && idWeapon < WeaponCount; }

private:
    void ShowSkill(int idWeapon);
    /// The cooldown of this slot's skill on a weapon, shortened by the weapon talent.
    float TalentCooldown(int idWeapon) const;
    void ShowSeconds(float seconds);
    void SetPressable(bool pressable);
};

} // namespace bg
