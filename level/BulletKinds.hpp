#pragma once

#include "core/GameCounts.hpp"

#include <cstdint>

namespace bg {

class BulletController;

/// A bullet kind's answer to an enemy: none; hit and fly on; hit once and go; or burst into its blast, which does
/// the hitting, and go.
enum class EnemyContact : std::uint8_t { None, Pierce, Single, Blast };
/// What an enemy shot does to the hero besides the hit: nothing more; set it burning or slowed; or leave its blast.
enum class HeroContact : std::uint8_t { None, Hit, Burn, Slow, Blast };
/// On the ground: nothing; burst into its blast and go; or land and lie at its height.
enum class GroundContact : std::uint8_t { None, Burst, Land };
/// Whether a hit on an enemy carries the bullet's own isSkill or a fixed value.
enum class SkillFlag : std::uint8_t { Field, Off, On };

/// One row of the bullet kinds: how long a bullet of the kind lives, what it does on each tag it meets, and the
/// extras of its first frame. The table is the one place kinds are told apart; BulletController reads it.
struct BulletKind {
    int type;
    float lifetime;
    EnemyContact enemy;
    /// Of a hit on an enemy: the reaction code, the gun flag, the skill flag.
    int wayMove;
    bool isG;
    SkillFlag skill;
    HeroContact hero;
    /// After its hit on the hero (or the burn or slow that follows) the bullet goes.
    bool goesOnHero;
    GroundContact ground;
    float landHeight;
    /// The blast of the enemy's Blast, the hero's Blast and the ground's Burst, and the visual of the burn and the
    /// slow: an operation of the bullet.
    void (BulletController::*blast)();
    bool spins;
    bool whipSprite;
};

/// The kind values. The hero's gun bullets carry the gun id, so the first GunCount values are the guns'; the other
/// kinds come with their templates.
namespace BulletKinds {
inline constexpr int FirstGun = 0;
inline constexpr int LastGun = GunCount - 1;
inline constexpr int MusicNote = GunCount;
inline constexpr int ChargedShot1 = MusicNote + 1;
inline constexpr int ChargedShot2 = MusicNote + 2;
inline constexpr int ChargedShot3 = MusicNote + 3;
inline constexpr int Hammer = MusicNote + 4;
inline constexpr int SpinSlash = MusicNote + 5;
inline constexpr int SkillWave = MusicNote + 6;
inline constexpr int SwordShot = MusicNote + 7;
inline constexpr int WhipSkill = MusicNote + 8;
inline constexpr int StrikeWave = MusicNote + 9;
// The enemies' and bosses' shots.
inline constexpr int Arrow = MusicNote + 10;
inline constexpr int Shot = MusicNote + 11;
inline constexpr int Fireball = MusicNote + 12;
inline constexpr int Poison = MusicNote + 13;
inline constexpr int Bomb = MusicNote + 14;
inline constexpr int Shell = MusicNote + 15;
inline constexpr int Orb = MusicNote + 16;
inline constexpr int Meteor = MusicNote + 17;
inline constexpr int Spike = MusicNote + 18;
inline constexpr int FireBreath = MusicNote + 19;
inline constexpr int Count = FireBreath + 1;

/// The row of a kind; a value outside the table reads a kind that meets nothing and lives a short while.
const BulletKind& Of(int type);
} // namespace BulletKinds

} // namespace bg
