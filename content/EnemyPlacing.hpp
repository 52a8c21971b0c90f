#pragma once

#include <vector>

namespace bg {

class EnemyPlacer;
class PlayerController;
class TestStrike;
class World;

/// Adds the enemy placer to a scene with a hero, with its help line at the top of the screen: a key drops an
/// enemy of the chosen kind near the hero, and the kinds given are dropped on the first frame.
EnemyPlacer& AddEnemyPlacer(World& world, std::vector<int> startingKinds = {});
/// Adds the hero's test strikes, with their help line under the placer's.
TestStrike& AddTestStrike(World& world, PlayerController& hero);

} // namespace bg
