#pragma once

#include "object/Math.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace bg {

/// One value the room service carries: a remote call's argument, an event's item, a custom property. The empty
/// value is a property's removal.
using NetValue = std::variant<std::monostate, int, float, double, bool, std::string, Vector2, Vector3>;
using NetValues = std::vector<NetValue>;

/// Custom properties of a room or a player, by key.
using NetProperties = std::map<std::string, NetValue, std::less<>>;

/// The value under `key` when it holds a T, else null.
template <class T>
const T* FindProperty(const NetProperties& properties, std::string_view key) {
    auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Who gets a remote call or an event. All includes the sender: its own copy comes back through the server, so
/// every client handles the room's calls in the same order.
enum class RpcTarget : std::uint8_t { All, Others, MasterClient, Player };

/// A state stream carries only these, 32 bits each.
enum class StreamKind : std::uint8_t { Int = 1, Float = 2, Bool = 4 };

} // namespace bg
