// What each enemy kind shoots and where its shots leave it, the beam of the laser kinds, and the block shield the
// enemies raise round the hero. The shots and blasts themselves are the shared bullets' (BulletTemplates.cpp).
#include "content/EnemyProjectiles.hpp"

#include "content/Registration.hpp"
#include "core/EnemyKinds.hpp"
#include "enemies/EnemyAttackTuning.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyLaser.hpp"
#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <iterator>
#include <string>

namespace bg {

namespace {

using K = EnemyKinds;
namespace R = BulletTuning::Resources;

constexpr std::string_view LaserTemplate = "enemies/laser";
constexpr Color LaserColor{0.95f, 0.85f, 1.0f, 0.9f};
constexpr Vector2 BlockSize{3.2f, 2.4f};
constexpr Color BlockColor{0.55f, 0.75f, 1.0f, 0.35f};

/// Each kind's shots and its muzzle, at scale 1 for a right-facing figure: the soldiers hold theirs at the hand,
/// the beasts at the mouth, the bosses high on their rigs.
struct KindShots {
    int kind;
    std::string_view bullet;
    std::string_view bullet2;
    Vector2 muzzle;
};
constexpr Vector2 SoldierMuzzle{0.5f, 1.1f};
constexpr Vector2 CritterMuzzle{0.35f, 0.35f};
constexpr Vector2 BossMuzzle{1.0f, 1.9f};
constexpr KindShots KindsShots[] = {
    {K::Archer, R::Arrow, {}, SoldierMuzzle},
    {K::Witch, R::Poison, {}, SoldierMuzzle},
    {K::Bomber, R::Bomb, {}, CritterMuzzle},
    {K::Gunner, R::Shot, {}, SoldierMuzzle},
    {K::Mage, R::Fireball, LaserTemplate, SoldierMuzzle},
    // The dark knight's wave runs low along the ground.
    {K::DarkKnight, R::Shot, {}, {0.6f, 0.5f}},
    {K::OgreBoss, R::Shell, {}, BossMuzzle},
    {K::FireBoss, R::FireBreath, R::Fireball, BossMuzzle},
    {K::GolemBoss, R::Meteor, {}, BossMuzzle},
    {K::ReaperBoss, R::Orb, {}, BossMuzzle},
    {K::WarlordBoss, R::Shell, {}, BossMuzzle},
};
/// The barrel runs back from the muzzle this far.
constexpr Vector2 BarrelLength{0.4f, 0};
/// The reaper's launch points, round its raised scythe.
constexpr Vector2 MultiShotPoints[] = {{0.8f, 2.6f}, {1.3f, 1.9f}, {0.8f, 1.2f}};
static_assert(std::size(MultiShotPoints) >= static_cast<std::size_t>(EnemyAttackTuning::MultiShotCount),
              "a launch point for every shot of the multi-point attack");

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

void ArmEnemy(SceneObject& root, EnemyController& enemy, float scale) {
    for (const KindShots& shots : KindsShots) {
        if (shots.kind != enemy.typeOfEnemy) continue;
        enemy.bullet = Templates::Find(shots.bullet);
        if (!shots.bullet2.empty()) enemy.bullet2 = Templates::Find(shots.bullet2);
        enemy.pointAttack = Point(root, "pointAttack", shots.muzzle * scale);
        enemy.pointEnd = Point(root, "pointEnd", (shots.muzzle - BarrelLength) * scale);
    }
    if (enemy.typeOfEnemy != K::ReaperBoss) return;
    for (const Vector2 at : MultiShotPoints)
        enemy.pointAtkBoss5.push_back(Point(root, "pointAtkBoss5", at * scale));
}

void RegisterEnemyProjectiles() {
    Templates::Register(std::string(LaserTemplate), [](SceneObject& root) {
        Picture(root, {0, 0}, LaserColor);
        root.AddComponent<EnemyLaser>();
    });
    Templates::Register(std::string(BlockShieldTemplate), [](SceneObject& root) {
        Picture(root, BlockSize, BlockColor).offset = {0, BlockSize.y / 2};
    });
}

} // namespace bg
