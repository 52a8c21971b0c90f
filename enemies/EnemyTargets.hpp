#pragma once

#include "core/SceneNames.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/object/World.hpp"

#include <string_view>

namespace bg {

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

private:
    struct Lookup {
        explicit Lookup(std::string_view searched) : tag(searched) {}
        std::string_view tag;
        Ref<SceneObject> found;
        double nextSearch = 0;
    };
    SceneObject* Found(Lookup& lookup);

    World& world_;
    Lookup hero_{Tags::Player};
    Lookup tower_{Tags::Tower};
    Lookup director_{Tags::GamePlay};
};

} // namespace bg
