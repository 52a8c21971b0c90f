#pragma once

#include <string_view>

// The tags and physics layers that the game's objects are found and filtered by: one list, so a template and the
// code that looks for it never disagree.
namespace bg {

class Physics2D;

namespace Tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
/// The second enemy tag, on the bosses: every look-up for enemies takes both tags alike.
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Tower = "Tower";
inline constexpr std::string_view Column = "Column";
inline constexpr std::string_view GamePlay = "GamePlay";
// Drops the hero picks up.
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view Medal = "Medal";
inline constexpr std::string_view ItemAttack = "ItemAttack";
inline constexpr std::string_view ItemDefense = "ItemDefense";
} // namespace Tags

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int Ground = 10;
inline constexpr int PlayerBullet = 11;
inline constexpr int EnemyBullet = 12;
inline constexpr int Pickup = 13;
/// The level's touch buttons: world objects with colliders that touches pick.
inline constexpr int Touch = 14;
/// The defence tower: enemy shots meet it; the fighters, the hero's shots and the drops pass through it.
inline constexpr int Tower = 15;

/// Names the layers and sets who collides with whom, for the world's physics. Idempotent.
void Register();
/// Who meets whom in a level's physics: enemies pass through each other and through the hero (their strikes
/// reach by distance, not by push), so a crowd never jams; bullets meet only the other side and the ground. Each
/// scene builder with enemies calls it.
void ApplyCollisionRules(Physics2D& physics);
} // namespace Layers

} // namespace bg
