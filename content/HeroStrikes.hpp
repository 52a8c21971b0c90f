#pragma once

#include "platform/object/Math.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace bg {

class AudioController;

/// What a keyframe of the hero's animations does, as data: one row per weapon or gun and animation, read by the
/// hero's keyframe handler (PlayerController::ActiveSkill). For an event the handler tries the rows of the event's
/// kind in table order; a row holds when the hero's mode and item match and, where the row names one, the event's
/// track plays its animation. The first row that holds runs; consecutive rows of one item form its group, whose
/// group sound plays as soon as the group is reached, whether or not one of its rows holds.
enum class StrikeEvent : std::uint8_t { Combo, Hit, AttackB, AttackA, AttackC, Release, Push, Dash };

/// The melee weapons' rows, the guns' rows, and the rows of both.
enum class StrikeMode : std::uint8_t { Melee, Gun, Any };

/// Damage of a scan, all on the hero's melee damage of the frame, D: D; D x k; D / d; (D x k) / d; and the skill-hit
/// talent's share of D.
enum class DamageRule : std::uint8_t { Plain, Times, Over, Scaled, Talent };

/// The steps around a strike's scans: a lunge of the hero, a push of the enemies in front, a camera shake, or the
/// air strike's push down.
enum class StrikeStep : std::uint8_t { None, Lunge, EnemyPush, Shake, AirPush };

/// What a skill's keyframe makes besides its strike: an object, a row of pieces the hero lays out over a while, or
/// a throw.
enum class SkillObject : std::uint8_t {
    None,
    /// The skill-3 effect, a look that goes by itself.
    Effect,
    Scythe,
    SoulSword,
    LongSword,
    /// The whip's fan of pieces, pulled back to the hero a while later.
    WhipFan,
    WhipSwords,
    /// The spin's blades, thrown forward.
    Spin,
    /// The hammer, thrown forward.
    Hammer,
    SwordAndShieldRow,
    DoubleRow,
    CloudRow,
};

enum class StrikeAction : std::uint8_t {
    /// Sound, before, once, the front scan and the back scan with the row's skill object after them (or before
    /// them, where the row says), after.
    Strike,
    /// Sound and before, then the front scan with the talent rule once the skill-hit talent is learned, and the
    /// untalented scan until then.
    TalentGate,
    /// The next combo step may start.
    Combo,
    /// A jump of the hero's transform along its facing, kept within the level.
    Blink,
    Flip,
    /// Counts a keyframe of the skill, so its once-steps are spent.
    CountSkill,
    // --- guns ---
    PistolShot,
    /// The pistol shot without its sound.
    SilentPistolShot,
    LaserShot,
    ShotgunVolley,
    /// The charge gun's quick shot.
    ChargeTap,
    /// The music and electric guns held down: a scan every keyframe, the stream or beam made once per hold.
    HoldFire,
    MusicNote,
    CloseShot,
    /// A gun scan that also pushes the enemies away.
    PushShot,
    ChargedRelease,
};

using HeroSound = void (AudioController::*)();

/// One scan of the enemies: its reach along x, the attack code handed on, its damage rule and whether the hit
/// counts as a skill's.
struct StrikeScan {
    bool on = false;
    float reach = 0;
    int way = 0;
    DamageRule rule = DamageRule::Plain;
    int k = 1;
    int d = 1;
    bool isSkill = false;
};

struct StrikeRow {
    StrikeEvent event = StrikeEvent::Hit;
    StrikeMode mode = StrikeMode::Melee;
    /// The weapon id (melee) or gun id; AnyItem holds for all.
    int id = 0;
    /// The animation the event's track must play; empty: any, the group's otherwise.
    std::string_view animation{};
    HeroSound groupSound = nullptr;
    HeroSound sound = nullptr;
    StrikeAction action = StrikeAction::Strike;
    StrikeStep before = StrikeStep::None;
    /// Runs on the first counted keyframe of a skill use only.
    StrikeStep once = StrikeStep::None;
    StrikeStep after = StrikeStep::None;
    /// The lunge's force, or the distance of the enemy push.
    float force = 0;
    /// The front scan (and a gun's scan); the back scan; a talent gate's scan before the talent is learned.
    StrikeScan front{};
    StrikeScan back{};
    StrikeScan ungated{};
    /// A shot's muzzle, for the hero facing right.
    Vector3 muzzle{};
    SkillObject object = SkillObject::None;
    /// The object comes before the scans.
    bool objectFirst = false;
};

inline constexpr int AnyItem = -1;

/// The table, rows of each event kind together, in their order of trial.
std::span<const StrikeRow> StrikeTable();

/// The row a keyframe runs, and the group sound reached on the way; either may be null.
struct StrikeChoice {
    const StrikeRow* row = nullptr;
    HeroSound groupSound = nullptr;
};
/// The event kind of an event name; false for a name that is none.
bool StrikeEventOf(std::string_view name, StrikeEvent& event);
StrikeChoice ChooseStrike(StrikeEvent event, bool gun, int id, std::string_view animation);
/// The damage of a scan on the melee damage D, with the skill-hit talent's table value at its level and the divisor
/// of its share.
int StrikeDamage(const StrikeScan& scan, int D, float talentValue, float talentScale);

} // namespace bg
