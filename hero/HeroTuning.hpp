#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Math.hpp"

#include <array>
#include <string_view>

// The hero's balance and feel: every fixed number of its set-up, controls, frame loop and pickups, by name.
namespace bg::HeroTuning {

// --- shared --------------------------------------------------------------------------------------------------------
/// Divisor of every percent share in the hero's formulas.
inline constexpr int percentScale = 100;

// --- status effects ------------------------------------------------------------------------------------------------
/// The enemies' burn: each tick takes the maximum health over this divisor, burnTicks times, burnTickSeconds apart.
inline constexpr float burnDivisor = 40;
inline constexpr int burnTicks = 5;
inline constexpr float burnTickSeconds = 1;
/// The boss's fire field: its own share, tick count and interval.
inline constexpr float fieldBurnDivisor = 50;
inline constexpr int fieldBurnTicks = 6;
inline constexpr float fieldBurnTickSeconds = 0.5f;
inline constexpr float shockSeconds = 4;
inline constexpr float slowSeconds = 5;
/// Shocked, the hero stands frozen.
inline constexpr float shockTimeScale = 0;
inline constexpr float shockSpeed = 0;
/// Slowed, the animations run at the attack speed over slowAnimationDivisor and the hero runs at its base speed
/// over slowSpeedDivisor.
inline constexpr float slowAnimationDivisor = 2;
inline constexpr float slowSpeedDivisor = 2;
/// The defence talents that resist each effect; one fire resistance serves against both burns. The defence tree's
/// slots: 0 regeneration, 1 dodge, 2 health, 3 speed, 4 damage cut, 5 reflection, 6 shock, 7 the endless coins'
/// bonus, 8 slow, 9 fire, 10 the experience bonus.
inline constexpr int shockResistTalent = 6;
inline constexpr int slowResistTalent = 8;
inline constexpr int burnResistTalent = 9;
inline constexpr int fieldBurnResistTalent = burnResistTalent;
inline constexpr std::string_view burnEffectResource = "hero/burning";
inline constexpr std::string_view shockEffectResource = "hero/shocked";
inline constexpr std::string_view slowEffectResource = "hero/slowed";
inline constexpr Vector3 burnEffectAt{0, 0.9f, -0.05f};
inline constexpr Vector3 shockEffectAt{0, 1.9f, -0.05f};
inline constexpr Vector3 slowEffectAt{0, 0.15f, -0.05f};

// --- defaults of a new hero ----------------------------------------------------------------------------------------
/// The ids a hero holds until its set-up copies the equipped ones.
inline constexpr int defaultItemId = 0;
/// Running speed in metres per second, before the speed talent.
inline constexpr float startSpeed = 4;
/// Length of the timed zodiac specials for the signs whose tables do not give it.
inline constexpr float defaultSpecialSeconds = 8;
/// Base seconds between two refills of each gun's magazine, by gun id.
inline constexpr std::array<float, GunCount> gunRefillSeconds{0.5f, 0.25f, 0.6f, 0.8f, 0.7f,
                                                              0.6f, 0.4f,  0.4f, 0.6f, 0.7f};

// --- set-up --------------------------------------------------------------------------------------------------------
/// Attack-speed table points per unit of animation speed.
inline constexpr float attackSpeedScale = 100;
/// Base damage: this much, and as much again per hero level.
inline constexpr int damagePerLevel = 2;
inline constexpr std::string_view levelUpEffect = "hero/levelup";
inline constexpr Vector3 levelUpEffectAt{0, 1.0f, -0.3f};
inline constexpr float levelUpEffectSeconds = 1.2f;
/// Health: healthBase + healthGrowth x log(level) to the base healthLogBase.
inline constexpr int healthBase = 140;
inline constexpr float healthGrowth = 180;
inline constexpr float healthLogBase = 2;
inline constexpr float firstAmmoTickDelay = 1;
/// A weapon at this level shows its full-power effects.
inline constexpr int weaponMaxLevel = WeaponMaxLevel;
/// The melee skeleton and the gun skeleton.
inline constexpr int childSkeletonCount = 2;
inline constexpr Vector3 longSwordOffset{0.6f, 0.9f, 0};
inline constexpr float petHealthBonus = 10;
inline constexpr int petDamageBonusA = 8;
inline constexpr int petDamageBonusB = 12;
/// The skill button that the starting sword, with two skills, hides.
inline constexpr int weaponZeroHiddenSlot = 2;
/// Seconds between two ticks of the health-regeneration talent.
inline constexpr float regenPeriod = 5;
/// The tick heals this many times cdHP while the health is below the share of the maximum that the talent's level
/// gives (its table value, in percent).
inline constexpr int regenLowHealthFactor = 2;
/// The skeleton templates: the prefix and the weapon or gun id.
inline constexpr std::string_view weaponSkeletonPrefix = "hero/weapon";
inline constexpr std::string_view gunSkeletonPrefix = "hero/gun";
inline constexpr std::string_view tutorialHandResource = "level/tutorialHand";

// --- talent slots --------------------------------------------------------------------------------------------------
inline constexpr int weaponDamageTalent = 0;
inline constexpr int gunDamageTalent = 0;
inline constexpr int gunCooldownTalent = 1;
inline constexpr int killHealTalent = 2;
inline constexpr int killSpeedTalent = 6;
inline constexpr int regenTalent = 0;
inline constexpr int dodgeTalent = 1;
inline constexpr int healthTalent = 2;
inline constexpr int speedTalent = 3;

// --- controls ------------------------------------------------------------------------------------------------------
/// Run requests.
inline constexpr int runLeft = -1;
inline constexpr int runStop = 0;
inline constexpr int runRight = 1;
/// A stick pushed further left than this runs left; at least this far right, right.
inline constexpr float joyLeftBelow = -0.3f;
inline constexpr float joyRightFrom = 0.3f;
/// What the arrow buttons send.
inline constexpr float leftArrowX = -1;
inline constexpr float rightArrowX = 1;
/// Attacks and shots plant the hero.
inline constexpr float attackVelocityX = 0;
inline constexpr float gunVelocityX = 0;
/// Where the tutorial hand sits on the gun button and on the first skill's.
inline constexpr Vector3 handAtGunOffset{0, 0.9f, -0.1f};
inline constexpr Vector3 handAtSkillOffset{0, 0.9f, -0.1f};
/// The tutorial step at which the gun button moves the hand on.
inline constexpr int tutorialGunStep = 1;
/// The long sword's first skill: up to skill1MaxUses uses within skill1WindowSeconds.
inline constexpr float skill1WindowSeconds = 4;
inline constexpr int skill1MaxUses = 3;
inline constexpr int skill3Slot = 2;
/// After the jump, the air-strike window opens for a while.
inline constexpr float jumpAttackDelay = 0.15f;
inline constexpr float jumpAttackWindow = 0.45f;

// --- frame loop ----------------------------------------------------------------------------------------------------
inline constexpr float normalGravityScale = 2.5f;
/// The air strike hangs the hero in the air.
inline constexpr float hoverGravityScale = 0.4f;
inline constexpr Vector2 hoverVelocity{0, 0.5f};
/// The jump's impulse, in newton-seconds on the hero's one-kilogram body.
inline constexpr float jumpForce = 10;
inline constexpr float stopVelocityX = 0;
/// The ground's top is y 0; defence levels stand the hero lower.
inline constexpr float shadowHeight = 0.02f;
inline constexpr float defenceShadowHeight = -0.6f;
inline constexpr float shadowDepth = 0.1f;
inline constexpr float levelMinX = -12;
inline constexpr float levelMaxX = 12;
/// The shield block holds the hero this far either side of where it stood.
inline constexpr float blockHalfWidth = 1.5f;
/// A block this near an edge leaves the hero the edge itself as its bound on that side.
inline constexpr float blockLeftEdgeX = levelMinX + blockHalfWidth;
inline constexpr float blockRightEdgeX = levelMaxX - blockHalfWidth;
/// The block stands this long, its picture at this height and depth over the hero's x.
inline constexpr float blockSeconds = 2.5f;
inline constexpr float blockHeight = 0;
inline constexpr float blockDepth = -0.1f;
/// Charge held this long shows the charge effect.
inline constexpr float chargeEffectTime = 1;
inline constexpr Vector3 chargeEffectOffsetRight{0.8f, 0.95f, -0.1f};
inline constexpr Vector3 chargeEffectOffsetLeft{-0.8f, 0.95f, -0.1f};
/// The long sword's soul fades once the hero is further than this from it.
inline constexpr float soulReach = 6;
/// The starting sword draws its first strike from [randomAttackMin, randomAttackMax): below the split, the
/// straight cut.
inline constexpr int randomAttackMin = 0;
inline constexpr int randomAttackMax = 10;
inline constexpr int randomAttackSplit = 5;
/// In a rage the hero's strikes hit this much harder.
inline constexpr int strongHitNumerator = 3;
inline constexpr int strongHitDivisor = 2;
inline constexpr float crrTimeStart = 0;
/// Charge held this long fires the charged shot on release.
inline constexpr float chargeReleaseTime = 0.5f;
/// The charge is kept this long after a release, for a quick second press.
inline constexpr float chargeResetDelay = 1;
/// Bullets one refill adds.
inline constexpr int ammoRefillStep = 1;
/// Between the count and the magazine size on the ammunition text.
inline constexpr std::string_view ammoSeparator = "/";

// --- pickups -------------------------------------------------------------------------------------------------------
inline constexpr int gemAmount = 1;
inline constexpr int medalAmount = 1;
inline constexpr float attackBoostSeconds = 10;
inline constexpr float defenceBoostSeconds = 10;
/// Where the floating amount appears above the hero.
inline constexpr float pickupTextMinX = -0.4f;
inline constexpr float pickupTextMaxX = 0.4f;
inline constexpr float pickupTextMinY = 1.6f;
inline constexpr float pickupTextMaxY = 2.1f;
inline constexpr float pickupTextZ = -0.5f;

// --- keyframe strikes ----------------------------------------------------------------------------------------------
/// The weapon tree's slot that strengthens the skills' extra strikes: its value is a percent of the melee damage.
inline constexpr int skillHitTalent = 2;
inline constexpr float talentDamageScale = 100;
/// The air strike's push: down, hard enough to be felt over one physics step, on a body that falls faster.
inline constexpr float airGravity = 4;
inline constexpr Vector2 airPushDirection{0, 1};
inline constexpr float airPushForce = 40;
/// The blink jumps this far along the facing, within the level.
inline constexpr float blinkDistance = 3;
inline constexpr float blinkMinX = levelMinX;
inline constexpr float blinkMaxX = levelMaxX;

// --- hits on enemies -----------------------------------------------------------------------------------------------
/// The hero-relative push leaves an enemy this far from the hero; the step push moves it this much further on.
inline constexpr float pushFromHero = 2.5f;
inline constexpr float pushStep = 1.2f;
inline constexpr float pushTime = 0.25f;
/// DayEnemy's type that pushes relative to the hero; every other type steps.
inline constexpr int pushFromHeroType = 0;
inline constexpr int pushStepType = 1;

// --- ammunition gauge and charge bar ------------------------------------------------------------------------------
/// The gauge's segments, and the bands of the fill ratio that light them: g1 > g2 > ... > g16 (sixteenths), and
/// the segments each band lights, from the full gauge down to none.
inline constexpr int gaugeSegmentCount = 8;
inline constexpr std::array<float, 16> gaugeThresholds{1,         15 / 16.f, 14 / 16.f, 13 / 16.f, 12 / 16.f, 11 / 16.f,
                                                       10 / 16.f, 9 / 16.f,  8 / 16.f,  7 / 16.f,  6 / 16.f,  5 / 16.f,
                                                       4 / 16.f,  3 / 16.f,  2 / 16.f,  1 / 16.f};
inline constexpr std::array<int, 17> gaugeBandSegments{8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0};
/// The power bar fills from empty (x -1) to full (x 0) over chargeBarFullTime seconds of charge.
inline constexpr float chargeBarFullTime = 1.5f;
inline constexpr float chargeBarOrigin = -1;
inline constexpr float chargeBarScale = chargeBarFullTime;
/// y, width and height of the bar while it fills; the full bar; the empty bar.
inline constexpr std::array<float, 3> chargeBarRect{0, 1, 1};
inline constexpr std::array<float, 4> chargeBarFullRect{0, 0, 1, 1};
inline constexpr std::array<float, 4> chargeBarRestRect{-1, 0, 1, 1};
/// A released music stream and electric beam linger this long.
inline constexpr float musicFadeTime = 0.6f;
inline constexpr float electricFadeTime = 0.3f;

// --- gun shots -----------------------------------------------------------------------------------------------------
/// Shots are pushed by a force over one physics step on their one-kilogram bodies: 900 N gives 18 m/s.
inline constexpr float pistolForce = 900;
inline constexpr Vector3 pistolScaleRight{1, 1, 1};
/// The machine gun's spent shells: thrown up and back from the gun, turned at random, gone after a while.
inline constexpr Vector3 cartoucheOffsetRight{0.4f, 1.1f, -0.05f};
inline constexpr Vector3 cartoucheOffsetLeft{-0.4f, 1.1f, -0.05f};
inline constexpr int cartoucheAngleMin = 0;
inline constexpr int cartoucheAngleMax = 360;
inline constexpr float cartouchePushMinX = -0.5f;
inline constexpr float cartouchePushMaxX = 0.5f;
inline constexpr float cartouchePushMinY = 0.6f;
inline constexpr float cartouchePushMaxY = 1.0f;
inline constexpr float cartoucheForce = 250;
inline constexpr float cartoucheLife = 1;
/// One pellet of the shotgun's volley, for the hero facing right; facing left the direction's x turns over and
/// the volley leaves from the left muzzle.
struct Pellet {
    Vector2 direction;
    float force;
};
inline constexpr Vector3 pelletOffsetRight{0.9f, 1.05f, 0};
inline constexpr Vector3 pelletOffsetLeft{-0.9f, 1.05f, 0};
inline constexpr std::array<Pellet, 7> pelletTable{{{{1, 0}, 900},
                                                    {{1, 0.08f}, 850},
                                                    {{1, -0.08f}, 850},
                                                    {{1, 0.16f}, 800},
                                                    {{1, -0.16f}, 800},
                                                    {{1, 0.24f}, 750},
                                                    {{1, -0.24f}, 750}}};
inline constexpr Vector3 pelletScale{0.7f, 0.7f, 1};
inline constexpr Vector3 laserScaleLeft{-1, 1, 1};
inline constexpr int laserDamageDivisor = 2;
inline constexpr Vector3 chargedShotOffsetRight{1.0f, 1.05f, 0};
inline constexpr Vector3 chargedShotOffsetLeft{-1.0f, 1.05f, 0};
inline constexpr Vector3 chargedShotScaleLeft{-1, 1, 1};
inline constexpr float chargedShotForce = 700;
inline constexpr int chargedShotDivisor = 2;
/// The music gun's note: a seen note riding on an unseen carrier bullet, both gone after noteLife.
inline constexpr Vector3 noteOffsetRight{0.9f, 1.2f, -0.05f};
inline constexpr Vector3 noteOffsetLeft{-0.9f, 1.2f, -0.05f};
inline constexpr float noteRotationRight = 0;
inline constexpr float noteRotationLeft = 0;
inline constexpr Vector3 noteCarrierOffsetRight{0.9f, 1.05f, 0};
inline constexpr Vector3 noteCarrierOffsetLeft{-0.9f, 1.05f, 0};
inline constexpr float noteForce = 500;
inline constexpr Color noteCarrierColor{1, 1, 1, 0};
inline constexpr float noteLife = 1.5f;
/// The held music stream and electric beam, from the gun forward.
inline constexpr Vector3 streamOffsetRight{0.9f, 1.05f, 0};
inline constexpr Vector3 streamOffsetLeft{-0.9f, 1.05f, 0};
inline constexpr float streamRotationRight = 0;
inline constexpr float streamRotationLeft = 180;
inline constexpr Vector3 beamOffsetRight{0.9f, 1.05f, 0};
inline constexpr Vector3 beamOffsetLeft{-0.9f, 1.05f, 0};
inline constexpr Vector3 beamScaleLeft{-1, 1, 1};
inline constexpr Vector3 hammerOffsetRight{0.7f, 1.2f, 0};
inline constexpr Vector3 hammerOffsetLeft{-0.7f, 1.2f, 0};
inline constexpr float hammerForce = 650;
inline constexpr Vector3 hammerScaleRight{1, 1, 1};

// --- gun fire of the keyframes -------------------------------------------------------------------------------------
/// The charge gun's tap fires the first level at this multiple of the gun damage.
inline constexpr int chargeTapHs = 1;
/// A charge this long fires the top level, which costs chargeTopCost bullets and hits chargeTopCost times as
/// hard; a shorter one fires chargeBulletRate bullets per second of charge at the second level.
inline constexpr float chargeFullTime = 2;
inline constexpr int chargeTopType = 2;
inline constexpr int chargeTopCost = 5;
inline constexpr float chargeBulletRate = 2;
inline constexpr int chargeLastBulletHs = 1;

// --- damage taken --------------------------------------------------------------------------------------------------
/// Every hit lands between 90% and 110% of its raw damage.
inline constexpr float spreadMin = 0.9f;
inline constexpr float spreadMax = 1.1f;
/// Divisor of the weapon tree's extra-damage-taken share.
inline constexpr float takenScale = 100;
/// Chance rolls draw from [0, rollTop).
inline constexpr int rollTop = 100;
/// The defence boost halves what gets through.
inline constexpr int defBuffDivisor = 2;
inline constexpr float shieldFloor = 0;
/// The rage talent wakes below a third of the maximum health.
inline constexpr float rageDivisor = 3;
/// A roll above this knocks the hero down, for knockTime seconds at most.
inline constexpr int knockChance = 85;
inline constexpr float knockTime = 1.2f;
inline constexpr float healthFloor = 0;
/// The health bar's clip rectangle: its y, and its width and height.
inline constexpr float barY = 0;
inline constexpr float barExtent = 1;
inline constexpr std::string_view missEffect = "hero/miss";
/// The dodge effect and the blood splash last this long.
inline constexpr float hitEffectSeconds = 0.6f;
/// Where the damage number and the dodge effect appear, and the blood splash, around the hero's feet.
inline constexpr float numberMinX = -0.4f;
inline constexpr float numberMaxX = 0.4f;
inline constexpr float numberMinY = 1.5f;
inline constexpr float numberMaxY = 2.0f;
inline constexpr float numberZ = -0.5f;
inline constexpr float splashMinX = -0.2f;
inline constexpr float splashMaxX = 0.2f;
inline constexpr float splashMinY = 0.8f;
inline constexpr float splashMaxY = 1.2f;
inline constexpr float splashZ = -0.2f;
/// The splash lands turned by a whole number of degrees below this.
inline constexpr int splashSpinTop = 360;
/// Talent slots of damage taken: the weapon tree's extra damage taken, the defence tree's cut and reflection, and
/// the gun tree's rage.
inline constexpr int damageTakenTalent = 1;
inline constexpr int damageCutTalent = 4;
inline constexpr int reflectTalent = 5;
inline constexpr int rageTalent = 3;
// --- what the hero's hits bring it ---------------------------------------------------------------------------------
/// The after-crit state lasts this long after the last critical hit.
inline constexpr float critStateSeconds = 3;
/// The share of a blow on a thorned enemy that pricks the hero: numerator over denominator.
inline constexpr int thornShareNumerator = 1;
inline constexpr int thornShareDenominator = 10;

} // namespace bg::HeroTuning
