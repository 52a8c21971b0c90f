// An enemy's shots and the points they leave it from, the beam of the laser kinds, and the block shield the enemies
// raise round the hero. The shots and blasts themselves are the shared bullets' (BulletTemplates.cpp).
#include "content/EnemyProjectiles.hpp"

#include "content/Registration.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyLaser.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>

namespace bg {

namespace {

constexpr Color LaserColor{0.95f, 0.85f, 1.0f, 0.9f};
constexpr Vector2 BlockSize{3.2f, 2.4f};
constexpr Color BlockColor{0.55f, 0.75f, 1.0f, 0.35f};
/// The barrel runs back from the muzzle this far.
constexpr Vector2 BarrelLength{0.4f, 0};

SpriteRenderer& Picture(SceneObject& root, Vector2 size, Color color) {
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.size = size;
    sprite.SetColor(color);
    sprite.SetSortingLayer("Effects");
    return sprite;
}

Ref<SceneObject> Point(SceneObject& root, const char* name, Vector2 at) {
    SceneObject& point = root.GetWorld().CreateObject(name, &root.GetTransform());
    point.GetTransform().SetLocalPosition(at);
    return point;
}

} // namespace

void ArmEnemy(SceneObject& root, EnemyController& enemy, const EnemyShots& shots, float scale) {
    if (!shots.bullet.empty()) {
        enemy.bullet = Templates::Find(shots.bullet);
        if (!shots.bullet2.empty()) enemy.bullet2 = Templates::Find(shots.bullet2);
        enemy.pointAttack = Point(root, "pointAttack", shots.muzzle * scale);
        enemy.pointEnd = Point(root, "pointEnd", (shots.muzzle - BarrelLength) * scale);
    }
    for (const Vector2 at : shots.launchPoints)
        enemy.pointAtkBoss5.push_back(Point(root, "pointAtkBoss5", at * scale));
}

void RegisterEnemyProjectiles() {
    Templates::Register(std::string(EnemyLaserTemplate), [](SceneObject& root) {
        Picture(root, {0, 0}, LaserColor);
        root.AddComponent<EnemyLaser>();
    });
    Templates::Register(std::string(BlockShieldTemplate), [](SceneObject& root) {
        Picture(root, BlockSize, BlockColor).offset = {0, BlockSize.y / 2};
    });
}

} // namespace bg
