// What every keyframe of the hero does, by weapon or gun and animation. The weapon owning each group of rows is
// chosen here: the starting sword the first group, then the spin blade, the three special weapons, the mace, the
// cloud blade, the hammer, the scythe, the long sword and the whip.
#include "content/HeroStrikes.hpp"

#include "core/AudioController.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"

#include <array>

namespace bg {

namespace {

using namespace HeroAnimations;
using namespace HeroItems;
using A = AudioController;
using E = StrikeEvent;
using R = DamageRule;
using S = StrikeStep;
using X = StrikeAction;
using O = SkillObject;
// Describes the hero's attacks as constant data: a row ties an event, an item and, where it
// matters, an animation to the sounds, steps, scans and objects that go with them. The small
// builders fill the scans from the named reaches and ways of hitting, and the rows place those
// scans in front of the hero, behind it, or in the ungated slot of a talent-gated strike. Nothing
// here looks up a row or carries out a strike; callers get the whole table as a read-only view
// from StrikeTable(). The table is fixed at compile time, so there is no state to keep in step.
constexpr StrikeMode Gun = StrikeMode::Gun;

// Reaches along x, from a short blow to a sweep.
constexpr float Near = 1.6f;
// The hammer, scythe and long sword use this for plain blows on E::Hit, where the sword and the
// spin blade use Near.
constexpr float Mid = 2.0f;
// Serves on both sides of the talent gate: it is the talented reach where the ungated blow uses
// Mid, and the ungated reach where the talented strike uses Sweep. Changing it therefore moves
// both kinds of row.
constexpr float Far = 2.6f;
// The longest of the four named reaches but not of the table, since the gun rows write out their
// own, from 2.2 to 5. Keep the four in rising order: the talent-gated rows count on the next name
// being longer, and would otherwise reward the talent with a shorter strike.
constexpr float Sweep = 3.2f;
/// Lunges (newtons over one physics step on the one-kilogram hero) and the reach of the enemy push.
constexpr float ShortLunge = 150;
// For the same mass and step, the speed gained grows with the force, so this lunge adds 250/150,
// about 1.67 times, what the short one does. It goes into a row's force beside S::Lunge; a lunge
// row that left force out would carry StrikeRow's default instead.
constexpr float LongLunge = 250;
// This is a distance, yet it is stored in the same force member that holds newtons for a lunge.
// The row's step decides how the number is to be read: S::EnemyPush goes with this reach, S::Lunge
// with a force. Changing the step of such a row means changing its number too.
constexpr float PushReach = 2.5f;

// The default way for Skill and Blow. It is separate from R::Plain, the damage rule: Skill(Mid,
// Heavy) hits the heavy way and still has the plain rule.
constexpr int Plain = HitWay::Plain;
// The way of hitting carries no damage figure in the table; rule, k and d are given beside it. The
// third special weapon's AnimSkill1 shows both changing together: Skill(Mid) on E::Hit, then Heavy
// with R::Scaled, 3, 2 on E::AttackA.
constexpr int Heavy = HitWay::Heavy;
// Used by a single row, the sword's AnimSkill1 on E::Hit. The same skill's E::AttackA row hits the
// plain way, so of its two strikes just one launches.
constexpr int Launch = HitWay::Launch;
// Used with skill animations only, and always at Far or Sweep. The one talent-gated use, the first
// special weapon's AnimSkill3, falls back to a plain way when ungated.
constexpr int Down = HitWay::KnockDown;
// A way of being hit, not a direction of the scan: a strike behind the hero is made by filling a
// row's back member. Blow(Mid, Back) in front therefore still scans in front. No strike marked as
// a skill uses this way.
constexpr int Back = HitWay::KnockBack;

// Base of the other three builders, called directly by rows that need another damage rule or a
// reach of their own. isSkill has no default, so the caller must say which kind of strike it is,
// while rule, k and d may be left out and then give the plain rule with 1 and 1. The R::Times rows
// pass k alone, so Scan(Far, Down, true, R::Times, 2) leaves d at 1; the R::Scaled and R::Over
// rows give both.
constexpr StrikeScan Scan(float reach, int way, bool isSkill, R rule = R::Plain, int k = 1, int d = 1) {
    // The braces fill StrikeScan by position, in another order than the parameters: isSkill is
    // third in the call but last in the result. Scan(Mid, Heavy, true, R::Scaled, 3, 2) becomes
    // {true, 2.0, Heavy, R::Scaled, 3, 2, true}. The leading true is the same for every scan built
    // here and is not the skill flag. Any reordering of StrikeScan's members must be matched here,
    // and since k and d are both int, swapping them would still compile.
    return {true, reach, way, rule, k, d, isSkill};
}
// Covers skill strikes that keep the plain damage rule; those with another rule go through Scan.
// The sword's AnimSkill2 needs both: a scaled Scan on E::Hit and a bare Skill(Mid) on E::AttackB.
constexpr StrikeScan Skill(float reach, int way = Plain) {
    // Skill(Far) gives {true, 2.6, Plain, R::Plain, 1, 1, true}.
    return Scan(reach, way, true);
}
// Blow() alone gives reach 1.6, the plain way and the plain rule. Arguments fill from the left, so
// a way can't be given without a reach: the whip writes Blow(Far, Back). Blow(Heavy) would still
// compile, because an int converts to float, and would take the way of hitting as the reach; Skill
// has the same trap.
constexpr StrikeScan Blow(float reach = Near, int way = Plain) {
    // The false follows the builder, not the animation: the whip's AnimSkill3 on E::Hit uses
    // Blow(Sweep, Heavy), so it is a skill animation whose strike is not marked as a skill.
    // Putting Skill there would change the flag, not the reach or the way.
    return Scan(reach, way, false);
}
/// The talent-gated strike: the talent's share of the melee damage.
constexpr StrikeScan Talented(float reach, int way) {
    // k and d stay at 1, so the row itself holds no figure for the talent's share. Rows using this
    // builder also set X::TalentGate and give an ungated blow, and the talented reach is one name
    // longer than the ungated one: Mid over Near, Far over Mid, or Sweep over Far. The skill flag
    // is false even for skill animations.
    return Scan(reach, way, false, R::Talent);
}

// The array's length is deduced, so a row can be added without touching a count. Designated
// initializers must follow StrikeRow's member order or the row won't compile. No two rows share
// event, mode, item and animation. Where an item has both kinds, rows naming an animation come
// before the one naming none: on E::Hit the hammer lists six animations, then Blow(Mid, Back) for
// the rest. Keep that order, so that a first-match search meets the narrower row first. No row
// sets both sound and groupSound.
constexpr std::array Rows{
    // --- the combo step, in either mode -----------------------------------------------------------------------------
    StrikeRow{.event = E::Combo, .mode = StrikeMode::Any, .id = AnyItem, .action = X::Combo},

    // --- the main strike --------------------------------------------------------------------------------------------
    StrikeRow{.event = E::Hit, .id = swordWeaponId, .animation = AnimAttackF, .before = S::AirPush, .front = Blow()},
    StrikeRow{.event = E::Hit,
              .id = swordWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundNoneSkill1,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::Hit,
              .id = swordWeaponId,
              .animation = AnimSkill1,
              .sound = &A::SoundNoneSkill1,
              .front = Scan(Mid, Launch, true, R::Scaled, 5, 4)},
    StrikeRow{.event = E::Hit, .id = swordWeaponId, .sound = &A::SoundNoneAtk, .front = Blow()},

    StrikeRow{.event = E::Hit,
              .id = spinWeaponId,
              .animation = AnimSkill2,
              .groupSound = &A::SoundXoayAtk,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::Hit,
              .id = spinWeaponId,
              .animation = AnimSkill3,
              .before = S::Shake,
              .front = Scan(Far, Down, true, R::Times, 2)},
    StrikeRow{.event = E::Hit, .id = spinWeaponId, .animation = AnimSkill1, .front = Skill(Mid), .back = Skill(Mid)},
    StrikeRow{.event = E::Hit, .id = spinWeaponId, .front = Blow()},

    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdA,
              .animation = AnimSkill1,
              .groupSound = &A::SoundSwordAtk,
              .before = S::Lunge,
              .force = LongLunge,
              .front = Scan(Mid, Heavy, true, R::Over, 1, 2)},
    StrikeRow{.event = E::Hit, .id = specialWeaponIdA, .front = Blow()},

    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdB,
              .animation = AnimSkill1,
              .sound = &A::SoundSwordAtk,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdB,
              .animation = AnimSkill3,
              .front = Scan(Far, Down, true, R::Scaled, 5, 2)},
    StrikeRow{.event = E::Hit, .id = specialWeaponIdB, .sound = &A::SoundSwordAtk, .front = Blow()},

    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdC,
              .animation = AnimAttackD,
              .sound = &A::SoundNunAtk,
              .action = X::TalentGate,
              .front = Talented(Mid, Heavy),
              .ungated = Blow(Near)},
    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdC,
              .animation = AnimSkill1,
              .once = S::EnemyPush,
              .force = PushReach,
              .front = Skill(Mid)},
    StrikeRow{.event = E::Hit,
              .id = specialWeaponIdC,
              .animation = AnimSkill2,
              .sound = &A::SoundNunAtk,
              .once = S::Lunge,
              .force = ShortLunge,
              .front = Skill(Mid)},
    StrikeRow{.event = E::Hit, .id = specialWeaponIdC, .sound = &A::SoundNunAtk, .front = Blow()},

    StrikeRow{.event = E::Hit,
              .id = plainSkill3WeaponId,
              .animation = AnimSkill2,
              .groupSound = &A::SoundCloudAtk,
              .before = S::Lunge,
              .force = ShortLunge,
              .front = Skill(Mid),
              .back = Skill(Near)},
    StrikeRow{.event = E::Hit, .id = plainSkill3WeaponId, .front = Blow()},

    StrikeRow{.event = E::Hit, .id = cloudWeaponId, .animation = AnimSkill3, .object = O::Effect},
    StrikeRow{.event = E::Hit, .id = cloudWeaponId, .animation = AnimSkill2, .front = Skill(Far)},
    StrikeRow{.event = E::Hit, .id = cloudWeaponId, .sound = &A::SoundSwordSkill2, .front = Blow()},

    StrikeRow{.event = E::Hit, .id = hammerWeaponId, .animation = AnimSkill1, .front = Skill(Mid, Heavy)},
    StrikeRow{.event = E::Hit,
              .id = hammerWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundAtkBall2,
              .front = Scan(Far, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::Hit,
              .id = hammerWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundPaladin5,
              .front = Scan(Sweep, Down, true, R::Over, 1, 2),
              .back = Scan(Sweep, Down, true, R::Over, 1, 2)},
    StrikeRow{.event = E::Hit,
              .id = hammerWeaponId,
              .animation = AnimAttackC,
              .sound = &A::SoundPaladinAtk,
              .after = S::Shake,
              .front = Blow(Mid, Heavy)},
    StrikeRow{.event = E::Hit,
              .id = hammerWeaponId,
              .animation = AnimAttackA,
              .sound = &A::SoundPaladinSkill1,
              .front = Blow(Mid)},
    StrikeRow{.event = E::Hit,
              .id = hammerWeaponId,
              .animation = AnimAttackB,
              .sound = &A::SoundCloudAtk,
              .front = Blow(Mid)},
    StrikeRow{.event = E::Hit, .id = hammerWeaponId, .front = Blow(Mid, Back)},

    StrikeRow{
        .event = E::Hit, .id = scytheWeaponId, .animation = AnimSkill1, .sound = &A::SoundScythe, .front = Skill(Far)},
    StrikeRow{.event = E::Hit, .id = scytheWeaponId, .animation = AnimSkill2, .object = O::Scythe},
    StrikeRow{.event = E::Hit,
              .id = scytheWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundScythe,
              .front = Skill(Far),
              .back = Skill(Far)},
    StrikeRow{.event = E::Hit, .id = scytheWeaponId, .sound = &A::SoundScythe, .front = Blow(Mid)},

    StrikeRow{.event = E::Hit,
              .id = longSwordWeaponId,
              .animation = AnimAttackA,
              .sound = &A::SoundSwordAtk,
              .front = Blow(Mid)},
    StrikeRow{.event = E::Hit, .id = longSwordWeaponId, .animation = AnimSkill2, .object = O::SoulSword},
    StrikeRow{.event = E::Hit, .id = longSwordWeaponId, .animation = AnimSkill3, .object = O::LongSword},
    StrikeRow{.event = E::Hit, .id = longSwordWeaponId, .sound = &A::SoundSwordAtk, .front = Blow(Mid)},

    // The whip's strikes are its two lashes, C and D.
    StrikeRow{.event = E::Hit, .id = whipWeaponId, .animation = AnimAttackC, .front = Blow(Far)},
    StrikeRow{.event = E::Hit, .id = whipWeaponId, .animation = AnimAttackD, .front = Blow(Far, Back)},
    StrikeRow{.event = E::Hit, .id = whipWeaponId, .animation = AnimSkill1, .front = Skill(Sweep)},
    StrikeRow{.event = E::Hit, .id = whipWeaponId, .animation = AnimSkill2, .object = O::WhipFan},
    // The third skill's lash brings out the pair of whip swords.
    StrikeRow{.event = E::Hit,
              .id = whipWeaponId,
              .animation = AnimSkill3,
              .front = Blow(Sweep, Heavy),
              .object = O::WhipSwords},

    // --- the guns' fire: every shot and hold fires at its animation's keyframe ---------------------------------
    StrikeRow{.event = E::Hit, .mode = Gun, .id = pistolGunId, .action = X::PistolShot, .muzzle = {0.9f, 1.05f, 0}},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = machineGunId, .action = X::PistolShot, .muzzle = {0.95f, 1.0f, 0}},
    StrikeRow{
        .event = E::Hit, .mode = Gun, .id = secondBulletGunId, .action = X::PistolShot, .muzzle = {1.0f, 1.05f, 0}},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = shotgunGunId, .action = X::ShotgunVolley},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = laserGunId, .action = X::LaserShot, .muzzle = {0.6f, 1.05f, 0}},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = chargeGunId, .action = X::ChargeTap},
    StrikeRow{.event = E::Hit,
              .mode = Gun,
              .id = musicGunId,
              .animation = AnimAttackA,
              .action = X::HoldFire,
              .front = Scan(4, Plain, false)},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = musicGunId, .sound = &A::SoundGunMusic1, .action = X::MusicNote},
    StrikeRow{.event = E::Hit, .mode = Gun, .id = electricGunId, .action = X::HoldFire, .front = Scan(5, Plain, false)},
    StrikeRow{.event = E::Hit,
              .mode = Gun,
              .id = closeGunId,
              .sound = &A::SoundGun1,
              .action = X::CloseShot,
              .front = Scan(2.2f, Heavy, false)},
    StrikeRow{.event = E::Hit,
              .mode = Gun,
              .id = pushGunId,
              .sound = &A::SoundGun2,
              .action = X::PushShot,
              .force = 3.5f,
              .front = Scan(3.5f, Back, false, R::Scaled, 1, 2)},

    // --- further strikes of the skills: B -----------------------------------------------------------------------
    StrikeRow{.event = E::AttackB,
              .id = swordWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundNoneSkill1,
              .front = Skill(Mid)},
    StrikeRow{.event = E::AttackB,
              .id = spinWeaponId,
              .animation = AnimSkill2,
              .groupSound = &A::SoundXoayAtk,
              .front = Skill(Mid)},
    StrikeRow{.event = E::AttackB,
              .id = plainSkill3WeaponId,
              .animation = AnimSkill1,
              .groupSound = &A::SoundCloudAtk,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackB, .id = plainSkill3WeaponId, .front = Blow()},
    StrikeRow{.event = E::AttackB, .id = cloudWeaponId, .sound = &A::SoundSwordSkill2, .front = Blow(Mid)},
    StrikeRow{.event = E::AttackB, .id = specialWeaponIdA, .sound = &A::SoundSwordAtk, .front = Blow(Mid)},

    // The air shot's second, silent bullet.
    StrikeRow{
        .event = E::AttackB, .mode = Gun, .id = pistolGunId, .action = X::SilentPistolShot, .muzzle = {0.9f, 1.15f, 0}},
    StrikeRow{.event = E::AttackB,
              .mode = Gun,
              .id = secondBulletGunId,
              .action = X::SilentPistolShot,
              .muzzle = {1.0f, 1.15f, 0}},

    // --- further strikes of the skills: A -----------------------------------------------------------------------
    StrikeRow{.event = E::AttackA,
              .id = swordWeaponId,
              .animation = AnimSkill1,
              .sound = &A::SoundNoneSkill1,
              .front = Skill(Mid)},
    StrikeRow{.event = E::AttackA,
              .id = swordWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundNoneSkill1,
              .front = Skill(Mid)},
    StrikeRow{.event = E::AttackA,
              .id = longSwordWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundSwordAtk,
              .action = X::TalentGate,
              .before = S::Shake,
              .front = Talented(Far, Heavy),
              .ungated = Blow(Mid)},
    StrikeRow{.event = E::AttackA,
              .id = spinWeaponId,
              .animation = AnimSkill3,
              .groupSound = &A::SoundXoayAtk,
              .front = Scan(Far, Down, true, R::Times, 2)},
    StrikeRow{
        .event = E::AttackA, .id = spinWeaponId, .animation = AnimSkill1, .front = Skill(Mid), .back = Skill(Mid)},
    StrikeRow{
        .event = E::AttackA, .id = spinWeaponId, .animation = AnimSkill2, .front = Scan(Mid, Heavy, true, R::Times, 2)},
    StrikeRow{.event = E::AttackA,
              .id = whipWeaponId,
              .animation = AnimSkill2,
              .action = X::TalentGate,
              .front = Talented(Sweep, Plain),
              .ungated = Blow(Far)},
    StrikeRow{.event = E::AttackA,
              .id = cloudWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundSwordSkill3,
              .front = Scan(Far, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = cloudWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundPaladinSkill2,
              .front = Scan(Sweep, Down, true, R::Scaled, 5, 2)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdA,
              .animation = AnimSkill1,
              .sound = &A::SoundSwordAtk,
              .front = Scan(Mid, Heavy, true, R::Over, 1, 2)},
    StrikeRow{.event = E::AttackA,
              .id = longSwordWeaponId,
              .animation = AnimSkill1,
              .sound = &A::SoundSwordAtk,
              .action = X::TalentGate,
              .front = Talented(Far, Heavy),
              .ungated = Blow(Mid)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdB,
              .animation = AnimSkill3,
              .sound = &A::SoundSwordAtk,
              .front = Scan(Far, Down, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdB,
              .animation = AnimSkill1,
              .sound = &A::SoundSwordSkill3,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = whipWeaponId,
              .animation = AnimSkill1,
              .action = X::TalentGate,
              .front = Talented(Sweep, Plain),
              .ungated = Blow(Far)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdC,
              .animation = AnimSkill1,
              .groupSound = &A::SoundNunAtk,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdC,
              .animation = AnimSkill2,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA, .id = specialWeaponIdC, .front = Blow()},
    StrikeRow{.event = E::AttackA,
              .id = hammerWeaponId,
              .animation = AnimSkill1,
              .sound = &A::SoundPaladinAtk,
              .after = S::Shake,
              .front = Scan(Far, Down, true, R::Times, 2)},
    StrikeRow{.event = E::AttackA,
              .id = hammerWeaponId,
              .animation = AnimSkill2,
              .sound = &A::SoundCloudAtk,
              .front = Scan(Far, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdA,
              .animation = AnimSkill2,
              .sound = &A::SoundSwordAtk,
              .action = X::TalentGate,
              .front = Talented(Far, Heavy),
              .ungated = Blow(Mid)},
    StrikeRow{.event = E::AttackA, .id = scytheWeaponId, .animation = AnimSkill2, .front = Skill(Far)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdB,
              .animation = AnimSkill2,
              .sound = &A::SoundSwordAtk,
              .action = X::TalentGate,
              .before = S::Shake,
              .front = Talented(Far, Heavy),
              .ungated = Blow(Mid)},
    StrikeRow{.event = E::AttackA, .id = plainSkill3WeaponId, .animation = AnimSkill1, .front = Skill(Mid)},
    StrikeRow{.event = E::AttackA,
              .id = plainSkill3WeaponId,
              .animation = AnimSkill2,
              .front = Scan(Mid, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA, .id = plainSkill3WeaponId, .front = Blow(), .back = Blow()},
    StrikeRow{.event = E::AttackA,
              .id = scytheWeaponId,
              .animation = AnimSkill1,
              .sound = &A::SoundScythe,
              .front = Skill(Far)},
    StrikeRow{.event = E::AttackA,
              .id = scytheWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundScythe,
              .front = Scan(Far, Heavy, true, R::Scaled, 3, 2),
              .back = Scan(Far, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = specialWeaponIdA,
              .animation = AnimSkill3,
              .sound = &A::SoundSwordSkill3,
              .action = X::TalentGate,
              .front = Talented(Sweep, Down),
              .ungated = Blow(Far)},
    StrikeRow{.event = E::AttackA,
              .id = longSwordWeaponId,
              .animation = AnimAttackD,
              .sound = &A::SoundSwordAtk,
              .action = X::TalentGate,
              .front = Talented(Far, Plain),
              .ungated = Blow(Mid)},
    // The scythe's fourth step reaps behind the hero only.
    StrikeRow{.event = E::AttackA,
              .id = scytheWeaponId,
              .animation = AnimAttackD,
              .sound = &A::SoundScythe,
              .back = Scan(Far, Heavy, true, R::Scaled, 3, 2)},
    StrikeRow{.event = E::AttackA,
              .id = whipWeaponId,
              .animation = AnimAttackD,
              .sound = &A::SoundNoneAtk,
              .action = X::TalentGate,
              .front = Talented(Sweep, Back),
              .ungated = Blow(Far, Back)},

    // --- the back strike of the hammer's finisher -------------------------------------------------------------
    StrikeRow{.event = E::AttackC, .id = hammerWeaponId, .back = Blow(Mid)},

    // --- the skills' releases: the rows of pieces, and the throws ---------------------------------------------
    StrikeRow{.event = E::Release,
              .id = specialWeaponIdA,
              .sound = &A::SoundPaladinAtk,
              .after = S::Shake,
              .front = Scan(Far, Heavy, true, R::Times, 2),
              .object = O::SwordAndShieldRow},
    StrikeRow{.event = E::Release,
              .id = specialWeaponIdB,
              .sound = &A::SoundAtkBall1,
              .after = S::Shake,
              .front = Skill(Far, Heavy),
              .object = O::DoubleRow,
              .objectFirst = true},
    StrikeRow{.event = E::Release, .id = cloudWeaponId, .after = S::Shake, .object = O::CloudRow},
    // The hammer's third skill throws it, the spin's its blades.
    StrikeRow{.event = E::Release,
              .id = hammerWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundHammerFire,
              .object = O::Hammer},
    StrikeRow{.event = E::Release,
              .id = spinWeaponId,
              .animation = AnimSkill3,
              .sound = &A::SoundXoayRange,
              .object = O::Spin},
    StrikeRow{.event = E::Release, .id = specialWeaponIdC, .action = X::CountSkill},
    StrikeRow{.event = E::Release, .mode = Gun, .id = chargeGunId, .action = X::ChargedRelease},

    // --- the air strike's push and the skills' dashes -----------------------------------------------------------
    StrikeRow{.event = E::Push, .id = AnyItem, .before = S::AirPush},
    StrikeRow{.event = E::Dash, .id = swordWeaponId, .action = X::Flip},
    StrikeRow{
        .event = E::Dash, .id = cloudWeaponId, .sound = &A::SoundPaladinSkill2, .before = S::Lunge, .force = LongLunge},
    StrikeRow{.event = E::Dash, .id = longSwordWeaponId, .before = S::Lunge, .force = LongLunge},
    StrikeRow{
        .event = E::Dash, .id = hammerWeaponId, .sound = &A::SoundAtkBall2, .before = S::Lunge, .force = ShortLunge},
    StrikeRow{.event = E::Dash, .id = specialWeaponIdC, .before = S::Lunge, .force = ShortLunge},
    StrikeRow{.event = E::Dash, .id = whipWeaponId, .action = X::Blink},
};

} // namespace

// The one way in to Rows, which the unnamed namespace hides from other sources. A search may find
// nothing: the hammer has no E::AttackB row, and the whip's E::Hit rows name their animations with
// no general row after them, so AnimAttackA has no match. E::Combo and E::Push have a single row
// each, under AnyItem, so a search that compares item ids for plain equality would miss them.
std::span<const StrikeRow> StrikeTable() {
    // The span views static constant data, so no row is copied and references to rows stay valid
    // for the whole run. Rows is initialised at compile time, so the view is also usable while
    // globals elsewhere are still being set up.
    return Rows;
}

} // namespace bg
