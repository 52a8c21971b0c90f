#pragma once

#include <string_view>

namespace bg {

/// The scene of the online co-op match.
inline constexpr std::string_view CoopScene = "coop";
/// The turrets' bullet and shell, networked.
inline constexpr std::string_view CoopTurretBullet = "coop/turretBullet";
inline constexpr std::string_view CoopTurretShell = "coop/turretShell";

} // namespace bg
