#pragma once

#include "platform/object/World.hpp"

#include <cstdint>

namespace bg::test {

/// A fingerprint of the world's state: every object's name, position, velocity and active flag, in the world's
/// order, and the numbers and action flags of the hero and of every enemy. Two runs that went the same way to the
/// last bit have the same fingerprint; floats are taken by their bits, so a difference in the last place shows.
std::uint64_t HashWorld(const World& world);

} // namespace bg::test
