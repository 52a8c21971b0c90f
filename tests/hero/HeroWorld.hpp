#pragma once

#include "hero/PlayerController.hpp"
#include "tests/support/WorldHarness.hpp"

#include <string_view>
#include <vector>

namespace bg {
class EnemyController;
}

namespace bg::test {

/// Worlds with the hero in them: the yard with its controls, or the hero alone on flat ground.
class HeroTest : public WorldTest {
protected:
    /// The yard, once the hero stands on its ground.
    PlayerController& LoadYard();
    /// The hero alone on flat ground, set up from the global state as it is now, once it stands.
    PlayerController& PlaceHero();
    PlayerController& Hero();
    /// The animation the hero plays now.
    std::string_view Playing();
    /// Standing idle with no action running.
    bool AtRest();
    /// Steps until the hero is at rest or `seconds` have passed; true when it is.
    bool StepUntilAtRest(float seconds);
    /// Steps until the animation playing is `name`, for at most `seconds`; true when it is.
    bool StepUntilPlaying(std::string_view name, float seconds);
    /// A foot soldier `dx` along x from the hero, on the ground and in the level's enemy list, set up and open to hits;
    /// it never strikes back.
    EnemyController& PlaceEnemy(float dx);
    /// The live objects made from the template of this name, not on their way out.
    std::vector<SceneObject*> Made(std::string_view name);
};

} // namespace bg::test
