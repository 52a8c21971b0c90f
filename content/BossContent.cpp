// What the later bosses' fights are made of besides the bosses: the rocket column and the lobbed shot that leaves
// it, the egg, and the second twin's fireball and the patch it leaves burning.
#include "content/Registration.hpp"

#include "core/SceneNames.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/LaterBosses.hpp"
#include "level/BulletController.hpp"
#include "level/BulletKinds.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <string>

namespace bg {

namespace {

constexpr Vector2 ColumnBox{0.6f, 1.9f};
constexpr float ShotRadius = 0.25f;
constexpr Color ShotColor = Color::Hex(0x8d8d9a);
constexpr float FireballRadius = 0.3f;
constexpr Color FireballColor = Color::Hex(0xff7043);
constexpr Vector2 PatchSize{1.8f, 0.25f};
constexpr Color PatchColor{1, 0.4f, 0.05f, 0.65f};

SkeletonAnimation& AddSkeleton(World& world, SceneObject& root, const char* path, std::string_view idle) {
    SceneObject& look = world.CreateObject("skin", &root.GetTransform());
    auto& skeleton = look.AddComponent<SkeletonAnimation>(std::string(path));
    skeleton.GetAnimationState().SetAnimation(0, idle, true);
    look.AddComponent<SkeletonRenderer>().SetSortingLayer("Characters");
    return skeleton;
}

/// An enemy shot on the enemy shots' layer: a trigger circle on a body of its own that flies by its tweens.
BulletController& Shot(SceneObject& root, float radius, Color color, int type) {
    root.SetLayer(Layers::EnemyBullet);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.shape = Shape::Circle;
    sprite.size = {radius * 2, radius * 2};
    sprite.SetColor(color);
    sprite.SetSortingLayer("Effects");
    auto& body = root.AddComponent<RigidBody2D>();
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    auto& circle = root.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    auto& bullet = root.AddComponent<BulletController>();
    bullet.type = type;
    return bullet;
}

} // namespace

void RegisterBossContent() {
    Templates::Register(std::string(BossProps::RocketTemplate), [](SceneObject& root) {
        root.SetName("Rocket");
        root.SetTag(std::string(Tags::Column));
        auto& box = root.AddComponent<BoxCollider2D>();
        box.SetSize(ColumnBox);
        box.SetOffset({0, ColumnBox.y / 2});
        box.SetTrigger(true);
        auto& rocket = root.AddComponent<Rocket>();
        rocket.skeleton = AddSkeleton(root.GetWorld(), root, "skeletons/rocket.json", BossProps::RocketIdle);
    });
    Templates::Register(std::string(BossProps::RocketShotTemplate), [](SceneObject& root) {
        root.SetName("RocketShot");
        // It bursts on the hero; on the ground it stands up as a column.
        BulletController& bullet = Shot(root, ShotRadius, ShotColor, BulletKinds::Shell);
        bullet.RK = Templates::Find(BossProps::RocketTemplate);
    });
    Templates::Register(std::string(BossProps::EggTemplate), [](SceneObject& root) {
        root.SetName("Egg");
        auto& egg = root.AddComponent<EggController>();
        egg.skeletonEgg = AddSkeleton(root.GetWorld(), root, "skeletons/egg.json", BossProps::EggIdle);
    });
    Templates::Register(std::string(BossProps::TwinFireballTemplate), [](SceneObject& root) {
        root.SetName("TwinFireball");
        Shot(root, FireballRadius, FireballColor, BulletKinds::Fireball);
    });
    Templates::Register(std::string(BossProps::PatchTemplate), [](SceneObject& root) {
        root.SetName("FirePatch");
        auto& sprite = root.AddComponent<SpriteRenderer>();
        sprite.size = PatchSize;
        sprite.offset = {0, PatchSize.y / 2};
        sprite.SetColor(PatchColor);
        sprite.SetSortingLayer("Effects");
        root.AddComponent<FireBurnBoss452>();
    });
}

} // namespace bg
