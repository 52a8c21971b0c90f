/*
 * Builds the table of bullet rules while compiling, one row for each type, and hands rows out by
 * index. Three helpers fill in the fields that a family of shots shares, MakeKinds lists the rows
 * and patches the few exceptions, and a static_assert checks the order that Of relies on.
 * BulletController reads its row on its first frame and again at contacts.
 */
#include "level/BulletKinds.hpp"

#include "enemies/EnemyController.hpp"
#include "hero/HeroItems.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"

#include <array>

namespace bg {

namespace {

using namespace BulletTuning;
using B = BulletController;
using E = EnemyContact;
using H = HeroContact;
using G = GroundContact;
using S = SkillFlag;
namespace K = BulletKinds;

// H::None keeps a gun bullet from hurting heroes through HitHero, and G::None lets it cross the
// ground; strikes on an arena hero go by the enemy form instead.
constexpr BulletKind Gun(int gun, float life, EnemyContact form, int way) {
    return {gun, life, form, way, true, S::Field, H::None, false, G::None, 0, nullptr, false, false};
}
constexpr BulletKind HeroShot(int type, float life, EnemyContact form, int way, bool isG, SkillFlag skill) {
    return {type, life, form, way, isG, skill, H::None, false, G::None, 0, nullptr, false, false};
}
// E::None lets these shots pass enemies and columns, so the way, isG and skill values after it
// never reach a hit.
constexpr BulletKind EnemyShot(int type, float life, HeroContact hero, bool goesOn, GroundContact ground,
                               float landHeight, void (BulletController::*blast)()) {
    return {type, life, E::None, HitWay::Plain, false, S::Field, hero, goesOn, ground, landHeight, blast, false, false};
}

constexpr std::array<BulletKind, K::Count> MakeKinds() {
    // The row order is the type order: Of and the patches below index straight into the array, so
    // a new kind goes at the place its value names.
    std::array<BulletKind, K::Count> kinds{
        Gun(HeroItems::pistolGunId, ShotLife, E::Single, HitWay::Plain),
        Gun(HeroItems::machineGunId, ShotLife, E::Single, HitWay::Plain),
        Gun(HeroItems::secondBulletGunId, ShotLife, E::Single, HitWay::Heavy),
        Gun(HeroItems::shotgunGunId, ShortLife, E::Single, HitWay::Plain),
        Gun(HeroItems::laserGunId, ShotLife, E::Pierce, HitWay::Plain),
        Gun(HeroItems::chargeGunId, ShotLife, E::Single, HitWay::Heavy),
        Gun(HeroItems::musicGunId, ShotLife, E::Single, HitWay::Plain),
        Gun(HeroItems::electricGunId, ShotLife, E::Pierce, HitWay::Plain),
        Gun(HeroItems::closeGunId, ShortLife, E::Single, HitWay::Heavy),
        Gun(HeroItems::pushGunId, ShotLife, E::Single, HitWay::KnockBack),
        // The note floats through the crowd.
        HeroShot(K::MusicNote, WaveLife, E::Pierce, HitWay::Plain, true, S::Field),
        HeroShot(K::ChargedShot1, ShotLife, E::Single, HitWay::Heavy, true, S::Field),
        HeroShot(K::ChargedShot2, ShotLife, E::Single, HitWay::Launch, true, S::Field),
        HeroShot(K::ChargedShot3, ShotLife, E::Pierce, HitWay::KnockDown, true, S::Field),
        // The thrown hammer bursts on the first enemy it meets, and its blast strikes all around.
        HeroShot(K::Hammer, ShotLife, E::Blast, HitWay::KnockDown, false, S::Field),
        // The spin slash is always a skill's, whoever threw it.
        HeroShot(K::SpinSlash, WaveLife, E::Pierce, HitWay::Heavy, false, S::On),
        HeroShot(K::SkillWave, WaveLife, E::Pierce, HitWay::Heavy, false, S::Field),
        HeroShot(K::SwordShot, WaveLife, E::Pierce, HitWay::Launch, false, S::Field),
        HeroShot(K::WhipSkill, WaveLife, E::Pierce, HitWay::Plain, false, S::Field),
        HeroShot(K::StrikeWave, ShortLife, E::Single, HitWay::Heavy, false, S::Field),
        EnemyShot(K::Arrow, LyingLife, H::Hit, false, G::Land, ArrowLandHeight, nullptr),
        EnemyShot(K::Shot, ShotLife, H::Hit, false, G::None, 0, nullptr),
        EnemyShot(K::Fireball, ShotLife, H::Burn, false, G::None, 0, &B::ExplodeFire),
        EnemyShot(K::Poison, ArcLife, H::Slow, false, G::None, 0, &B::ExplodeSlow),
        EnemyShot(K::Bomb, ArcLife, H::Blast, false, G::Burst, 0, &B::ExplodeBoom),
        EnemyShot(K::Shell, ArcLife, H::Blast, false, G::Burst, 0, &B::ExplodeBoss7),
        EnemyShot(K::Orb, ShotLife, H::Blast, false, G::Burst, 0, &B::ExplodeBoom2),
        EnemyShot(K::Meteor, ArcLife, H::Blast, false, G::Burst, 0, &B::ExplodeBoom3),
        // A spike stands where it lands and hurts whoever walks into it until it crumbles.
        EnemyShot(K::Spike, LyingLife, H::Hit, true, G::Land, SpikeLandHeight, nullptr),
        EnemyShot(K::FireBreath, HeldLife, H::Burn, true, G::None, 0, &B::ExplodeFire),
    };
    // HeroShot takes no spin, sprite or blast argument, so the kinds that need one get it here.
    // Without its blast a hammer would vanish on its first enemy and do no damage, as HitEnemy
    // leaves that to the blast.
    kinds[K::SpinSlash].spins = true;
    kinds[K::WhipSkill].whipSprite = true;
    kinds[K::Hammer].blast = &B::ExplodeHammer;
    return kinds;
}

constexpr std::array<BulletKind, K::Count> Kinds = MakeKinds();

constexpr bool EveryKindInItsPlaceWithALifetime() {
    for (int type = 0; type < K::Count; ++type) {
        const BulletKind& kind = Kinds[static_cast<std::size_t>(type)];
        // Two rows swapped would each sit at the other's index, and a zero lifetime would leave a
        // shot no time to fly; either one stops the build.
        if (kind.type != type || kind.lifetime <= 0) return false;
    }
    return true;
}
static_assert(EveryKindInItsPlaceWithALifetime(), "each kind at its value, with a lifetime");

// Its type of -1 matches no place in the table; a bullet that gets this row hits nothing and goes
// after ShortLife.
constexpr BulletKind Unknown{-1,    ShortLife, E::None, HitWay::Plain, false, S::Field, H::None,
                             false, G::None,   0,       nullptr,       false, false};

} // namespace

const BulletKind& BulletKinds::Of(int type) {
    // Both -1 and Count fall outside and get Unknown, so callers have a row to read whatever type
    // a bullet carries.
    return type >= 0 && type < Count ? Kinds[static_cast<std::size_t>(type)] : Unknown;
}

} // namespace bg
