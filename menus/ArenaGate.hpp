#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

/// What the arena configuration says: the version the server expects, and whether online play is open.
struct ArenaConfig {
    std::string version;
    bool open = false;
};

/// Reads the configuration text: fields split at the separator, field 0 the version, field 1 the open marker.
/// A text with fewer than two fields, an empty or overlong version, or a text that is not printable is no
/// configuration: nothing. (A server may answer with an error page, or JSON, or anything; all of that reads as
/// nothing, and the gate stays as it was.)
std::optional<ArenaConfig> ParseArenaConfig(std::string_view text);

/// Why the arena gate does not open, or Open.
enum class ArenaRefusal { Open, Closed, NoConfig, NoConfigVersion, Version, Level };
inline constexpr std::size_t RefusalCount = 6;

/// The arena gate over what the hub knows: whether the arena is open, the version the configuration named, the
/// game's own version and the player's level.
ArenaRefusal CheckArenaGate(bool isOpen, std::string_view versionName, std::string_view appVersion, int level);

/// Why the online defence tab does not open (Open when it does): as the arena gate, with the version rule of
/// the defence rooms (the configured version must be the game's own) and their level.
ArenaRefusal CheckOnlineDefenceGate(bool isOpen, std::string_view versionName, std::string_view appVersion, int level);

} // namespace bg
