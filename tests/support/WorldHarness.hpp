#pragma once

#include "tests/support/EngineHarness.hpp"

#include <cstdint>

namespace bg::test {

/// Drives the real game the way a player's frames do: the engine's harness with the game's content registered, a
/// new game's state over its empty settings store, and the game's state checked after every frame (StateChecks).
class WorldHarness : public EngineHarness {
public:
    explicit WorldHarness(std::uint64_t seed = 1);
};

/// The game's tests: a new game in every test.
using WorldTest = HarnessTest<WorldHarness>;

} // namespace bg::test
