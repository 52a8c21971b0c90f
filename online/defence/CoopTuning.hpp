#pragma once

#include "core/EnemyKinds.hpp"
#include "level/DefenceTuning.hpp"
#include "platform/object/Math.hpp"

#include <string>
#include <string_view>

// The co-op defence match's numbers and names. The waves keep the offline defence's arithmetic (its sizes, its
// record ladder, its spawn delays and rests); what is the match's own is here.
namespace bg::CoopTuning {

/// A co-op enemy's template: the offline enemy of that kind, networked.
inline constexpr std::string_view EnemyPrefix = "coop/enemy";
/// The kinds the match sends: the ordinary ones.
inline constexpr int KindCount = EnemyKinds::OrdinaryCount;
inline std::string EnemyTemplate(int kind) {
    return std::string(EnemyPrefix) + std::to_string(kind);
}

/// The damage and defence pickups of the match: the offline ones, networked.
inline constexpr std::string_view DamagePickupTemplate = "coop/itemAttack";
inline constexpr std::string_view DefensePickupTemplate = "coop/itemDefense";

/// The castle the heroes guard: the offline tower, networked, with the scene view id after the turrets'.
inline constexpr std::string_view CastleTemplate = "coop/castle";

/// Where the waves begin: before the first wave, with the first quota taken as used, so the first run of the
/// right side opens wave 1 at once.
inline constexpr int StartEnemyOfTurn = 1;
inline constexpr int StartWave = -1;
/// A wave's hit point and damage factors, times the wave's number.
inline constexpr float HealthFactor = DefenceTuning::HealthFactor;
inline constexpr float DamageFactor = 0.04f;

/// The drop roll of a kill, r in [0, RollRange): nothing below NothingBelow, then a medal, a diamond, a damage
/// pickup and a defence pickup.
inline constexpr int RollRange = 100;
inline constexpr int NothingBelow = 55;
inline constexpr int MedalBelow = 75;
inline constexpr int DiamondBelow = 90;
inline constexpr int DamageBelow = 95;

/// The arena's bounds: a drop or a spawn point outside them comes from no honest client.
inline constexpr float ArenaHalfWidth = 40;
inline constexpr float ArenaLow = -10;
inline constexpr float ArenaHigh = 30;

inline constexpr std::string_view WavePrefix = DefenceTuning::WavePrefix;
/// Where a player's hero comes in, a little beside the castle, and how long after the match's scene opens.
inline constexpr Vector3 HeroStart{-2, 1, 0};
inline constexpr float HeroDelaySeconds = 0.5f;
/// The match is won when the heroes have cleared this many waves: five rounds of five, each round ended by a rest.
inline constexpr int WinWaves = 25;
/// The caption over the match, and where the scene's background stands.
inline constexpr std::string_view StageCaption = "Co-op defence";
inline constexpr Vector3 BackgroundAt{0, 0, 1};

} // namespace bg::CoopTuning
