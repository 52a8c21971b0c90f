#pragma once

#include "content/HeroContent.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "tests/support/WorldHarness.hpp"

#include <string>
#include <string_view>

namespace bg::test {

/// A level's wide ground with the real hero standing on it at heroX.
inline void BuildGroundWithHero(World& world, float heroX) {
    Layers::ApplyCollisionRules(world.GetSystem<Physics2D>());
    SceneObject& ground = world.CreateObject("ground");
    ground.SetTag(std::string(Tags::Ground));
    ground.SetLayer(Layers::Ground);
    ground.GetTransform().SetPosition({0, -1, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({80, 2});
    Instantiate(HeroTemplate, {heroX, 0.05f, 0});
}

/// Copies of a template in the scene, not yet going.
inline int LiveCopies(World& world, std::string_view name) {
    int count = 0;
    for (const auto& object : world.Objects())
        count += object->TemplateName() == name && object->ActiveInHierarchy() && !object->IsDestroying() ? 1 : 0;
    return count;
}

/// A level's ground with the real hero standing at x 0 and enemies placed from their templates, held where they
/// stand (the run is stopped) with more health than any test takes.
class BulletWorldTest : public WorldTest {
protected:
    static constexpr float Sturdy = 1e6f;
    /// Where a figure's body is, over its feet.
    static constexpr float BodyHeight = 0.9f;

    void SetUp() override {
        GameManager::isStop = true;
        harness.Build([](World& world) { BuildGroundWithHero(world, 0); });
        harness.Step(20);
        hero = harness.GetWorld().FindObjectOfType<PlayerController>();
        hero->dodge = 0;
        hero->currentHealth = Sturdy;
        hero->HealthMaxPlayer = Sturdy;
    }

    /// An enemy in the level's list, past its spawn protection.
    EnemyController& Enemy(float x, float y = 0) {
        SceneObject& object = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier), {x, y, 0});
        GameManager::AllEnemy.Add(object);
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        auto& enemy = *object.GetComponent<EnemyController>();
        enemy.HealthMaxEnemy = Sturdy;
        enemy.currentHealthMax = Sturdy;
        return enemy;
    }

    /// A shot from its template where it overlaps what it is put on, with the damage a shooter gives it.
    SceneObject& Shoot(std::string_view resource, Vector3 at, int damage = 7) {
        SceneObject& bullet = Instantiate(resource, at);
        if (auto* shot = bullet.GetComponent<BulletController>()) shot->damageBullet = damage;
        return bullet;
    }

    int Count(std::string_view resource) { return LiveCopies(harness.GetWorld(), resource); }

    float HeroX() const { return hero->GetTransform().Position().x; }
    static bool Hurt(const EnemyController& enemy) { return enemy.HealthMaxEnemy < Sturdy; }
    bool HeroHurt() const { return hero->HealthMaxPlayer < Sturdy; }

    PlayerController* hero = nullptr;
};

} // namespace bg::test
