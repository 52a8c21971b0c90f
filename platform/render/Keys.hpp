#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bg {

/// A keyboard key, as the window reports it.
using KeyCode = std::int32_t;
inline constexpr KeyCode UnknownKey = 0;

/// The key of a name such as "A", "Space", "Escape", "Left"; UnknownKey for a name no key has.
KeyCode KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

} // namespace bg
