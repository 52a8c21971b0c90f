#pragma once

#include <string_view>

namespace bg::ArenaWire {

/// The arena's scene, its hero's template and the scene ids of its room-owned views.
inline constexpr std::string_view ArenaScene = "arena";
inline constexpr std::string_view ArenaHeroTemplate = "arena/hero";
inline constexpr int DirectorViewId = 1;
inline constexpr int FlagViewId = 2;
/// The weapon box's template, and the scene ids of the two team zones (red's, then blue's).
inline constexpr std::string_view BoxTemplate = "arena/box";
inline constexpr int ZoneViewId[2] = {3, 4};

/// Two teams of two; red is 0, blue is 1. The flag speaks of its holder by flag code: 0 for nobody, else the
/// team plus one.
inline constexpr int Red = 0;
inline constexpr int Blue = 1;
inline constexpr int TeamCount = 2;
inline constexpr int TeamSize = 2;
inline constexpr int RoomSize = TeamCount * TeamSize;
inline constexpr int NoTeam = -1;
inline constexpr int FlagCodeOf(int team) {
    return team + 1;
}
inline constexpr int TeamOfFlagCode(int code) {
    return code - 1;
}

/// Entry modes and their fees; the room of each mode is its own, so a pot holds one currency.
inline constexpr int CoinMode = 0;
inline constexpr int GemMode = 1;
inline constexpr int CoinFee = 100;
inline constexpr int GemFee = 5;
inline constexpr int FeeOf(int mode) {
    return mode == CoinMode ? CoinFee : mode == GemMode ? GemFee : 0;
}
inline constexpr std::string_view CoinRoom = "arena-coins";
inline constexpr std::string_view GemRoom = "arena-gems";

/// Room properties: all of them the master client's alone.
inline constexpr std::string_view StartTimeKey = "arena.start";
inline constexpr std::string_view MoneyAKey = "arena.moneyA";
inline constexpr std::string_view MoneyBKey = "arena.moneyB";
/// The weapon boxes the schedule still gives.
inline constexpr std::string_view BoxesLeftKey = "arena.boxes";

/// The death event: code 0, items [victim team, victim name, attacker view id], all as text.
inline constexpr int DeathEvent = 0;
inline constexpr int DeathEventItems = 3;

/// Emotes are pictures "0" to "EmoteCount - 1"; a button sends its place plus EmoteOffset.
inline constexpr int EmoteCount = 12;
inline constexpr int EmoteOffset = 0;

} // namespace bg::ArenaWire
