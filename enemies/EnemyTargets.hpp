#pragma once

#include "core/SceneNames.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bg {

class EnemyController;

/// The objects every enemy measures itself against: the hero, the defence tower and the level director, each
/// found by its tag once and then held, so that a crowd of enemies asks for them every frame at no cost. While
/// one is missing (not made yet, inactive or destroyed) the search is repeated at most every RetryInterval of
/// real time, so an absent tower never costs a scene scan per enemy per frame.
class EnemyTargets final : public WorldSystem {
public:
    static constexpr double RetryInterval = 0.25;

    explicit EnemyTargets(World& world) : world_(world) {}

    /// Null while there is none, active, in the scene.
    SceneObject* Hero() { return Found(hero_); }
    SceneObject* Tower() { return Found(tower_); }
    SceneObject* Director() { return Found(director_); }

    /// A new scene brings its own hero, tower and director: search at once.
    void BeforeSceneUnload() override;

    // --- the healers' list ---
    /// The order enemies come into the level in, one number each time an enemy is enabled: the order of the level's
    /// list of enemies, which takes each one in as it appears.
    std::uint64_t NextArrival() { return ++arrivals_; }
    /// Lists an enemy that has just lost hit points, once until it leaves the list. Entries that are gone, dead or
    /// healed again leave as the list is read, or as it fills.
    void NoteWounded(EnemyController& enemy);
    /// Of the listed enemies still alive and below their maximum, the one that came into the level first; null
    /// when none is. A healer's search costs the wounded, never the whole crowd.
    EnemyController* FirstWounded();

private:
    struct Lookup {
        explicit Lookup(std::string_view searched) : tag(searched) {}
        std::string_view tag;
        Ref<SceneObject> found;
        double nextSearch = 0;
    };
    SceneObject* Found(Lookup& lookup);
    /// Drops the entries that are gone, dead or healed.
    void PruneWounded();

    World& world_;
    Lookup hero_{Tags::Player};
    Lookup tower_{Tags::Tower};
    Lookup director_{Tags::GamePlay};
    std::uint64_t arrivals_ = 0;
    std::vector<Ref<EnemyController>> wounded_;
};

} // namespace bg
