#pragma once

#include "hero/HeroTuning.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace bg {
class LiveList;
class PlayerController;
class SkeletonAnimation;
} // namespace bg

namespace bg::test {

/// The rules every frame of the game must leave intact, checked at the end of each frame of the harness's world:
/// no level list holds an object the frame destroyed without taking it off, no listed enemy has more health than
/// its maximum, the hero's ammunition never falls below zero, and no action flag of the hero stays set long after
/// the hero last started an animation. A broken rule is logged as an error when it breaks, so the test that broke
/// it fails (WorldTest), and again only after it has held once more.
///
/// A frame costs walks of the two level lists and a look at the hero. The hero is the level director's, or, in a
/// scene without one, found by a search that runs only when the world has gained or lost objects since the last.
class StateChecks final : public WorldSystem {
public:
    /// How long an action flag may stay set with no new animation. The longest wait is a shock, through which
    /// every animation stands still and a press waits its end; the slowest slowed animation comes after it. Twice
    /// the shock covers both, and a flag that nothing will ever clear outlasts any bound.
    static constexpr double ActionFlagSeconds = 2.0 * HeroTuning::shockSeconds;

    explicit StateChecks(World& world);

    void BeginFrame() override;
    void EndFrame() override;
    void BeforeSceneUnload() override;

private:
    /// Whether a broken rule has been logged: once per breach.
    struct Rule {
        bool reported = false;
        /// Logs `what` when the rule breaks; forgets it once the rule holds again.
        template <class... Args>
        void Check(bool holds, const Args&... what);
    };
    struct ListRule {
        LiveList* list;
        std::string_view name;
        /// Destroyed entries already accounted for.
        int known = 0;
        /// Listed objects the test destroyed between two frames: they go at the end of the next frame.
        int destroyedByTest = 0;
        /// A scene unload destroys every listed object; the next level clears the lists.
        bool unloaded = false;
        Rule rule;
    };

    void CheckLists();
    void CheckEnemies();
    void CheckHero();
    PlayerController* FindHero();
    /// Notes when the hero's shown skeleton last started an animation: the start of its latest action.
    void NoteAction(const PlayerController& hero);

    static constexpr std::size_t ActionFlagCount = 17;

    World& world_;
    std::array<ListRule, 2> lists_;
    Rule enemyHealth_;
    Rule heroAmmunition_;

    Ref<PlayerController> hero_;
    std::size_t objectsAtLastSearch_ = 0;
    Ref<SkeletonAnimation> actionSkeleton_;
    TrackEntry actionEntry_;
    double actionStartedAt_ = 0;
    /// When each action flag was set, by the game clock; negative while it is clear.
    std::array<double, ActionFlagCount> flagSetAt_{};
    std::array<Rule, ActionFlagCount> flagRules_{};
};

} // namespace bg::test
