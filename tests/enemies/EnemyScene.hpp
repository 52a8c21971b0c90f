#pragma once

#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/support/WorldHarness.hpp"

#include <string>

namespace bg::test {

/// A floor, a stand-in for the hero (its tag, a body and a collider: what enemies find and measure) and enemies
/// spawned from their templates and registered as the level director registers them.
class EnemyWorldTest : public WorldTest {
protected:
    static constexpr float FloorTop = 0;

    void SetUp() override {
        harness.Build([](World& world) {
            Layers::ApplyCollisionRules(world.GetSystem<Physics2D>());
            SceneObject& floor = world.CreateObject("floor");
            floor.SetTag(std::string(Tags::Ground));
            floor.SetLayer(Layers::Ground);
            floor.GetTransform().SetPosition({0, FloorTop - 0.5f, 0});
            floor.AddComponent<BoxCollider2D>().SetSize({80, 1});
        });
    }

    SceneObject& PlaceHero(float x) {
        SceneObject* made = nullptr;
        harness.Build([&](World& world) {
            SceneObject& hero = world.CreateObject("hero");
            hero.SetTag(std::string(Tags::Player));
            hero.SetLayer(Layers::Player);
            hero.GetTransform().SetPosition({x, FloorTop, 0});
            hero.AddComponent<RigidBody2D>().SetFreezeRotation(true);
            auto& box = hero.AddComponent<BoxCollider2D>();
            box.SetSize({0.6f, 1.7f});
            box.SetOffset({0, 0.85f});
            made = &hero;
        });
        return *made;
    }

    SceneObject& PlaceTower(float x) {
        SceneObject* made = nullptr;
        harness.Build([&](World& world) {
            SceneObject& tower = world.CreateObject("tower");
            tower.SetTag(std::string(Tags::Tower));
            tower.GetTransform().SetPosition({x, FloorTop, 0});
            made = &tower;
        });
        return *made;
    }

    /// An enemy of the kind from its template, in the level's list; its first-frame set-up runs at the next step.
    EnemyController& Spawn(int kind, float x) {
        SceneObject& object = Instantiate(EnemyKinds::TemplateName(kind), {x, FloorTop, 0});
        GameManager::AllEnemy.Add(object);
        return *object.GetComponent<EnemyController>();
    }
    /// As Spawn, then stepped past the spawn shield, and past the rise of a kind that rises into the fight.
    EnemyController& SpawnSettled(int kind, float x) {
        EnemyController& enemy = Spawn(kind, x);
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        if (enemy.isInstance) harness.StepSeconds(1.2f);
        return enemy;
    }

    static SkeletonAnimation& Skeleton(EnemyController& enemy) { return *enemy.skeletonAnimationHead; }
    static std::string Playing(EnemyController& enemy) {
        return Skeleton(enemy).GetAnimationState().CurrentAnimationName(0);
    }
    static float X(const SceneObject& object) { return object.GetTransform().Position().x; }
    static float X(const EnemyController& enemy) { return X(enemy.GetObject()); }
};

} // namespace bg::test
