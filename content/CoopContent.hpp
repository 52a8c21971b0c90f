#pragma once

#include <string_view>

namespace bg {

/// The scene of the online co-op match.
inline constexpr std::string_view CoopScene = "coop";

} // namespace bg
