// The shared bullets of the hero, the enemies and the turrets, and the blasts they leave: each a trigger on a body of
// its own on its side's bullet layer, with the kind's value and a placeholder look.
#include "content/Registration.hpp"

#include "core/SceneNames.hpp"
#include "hero/HeroItems.hpp"
#include "level/BlastFade.hpp"
#include "level/BulletController.hpp"
#include "level/BulletDefense.hpp"
#include "level/BulletKinds.hpp"
#include "level/BulletTuning.hpp"
#include "level/Explode.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>

namespace bg {

namespace {

using namespace BulletTuning;
namespace K = BulletKinds;
namespace R = BulletTuning::Resources;

// The side settles two things in BuildBullet. Enemy shots go on the enemy bullet layer while Hero
// and Turret shots share the player's, and Turret shots get a BulletDefense where the other two
// get a BulletController.
enum class Side { Hero, Enemy, Turret };

// One row of the bullet table. The size is the full width and height, for the sprite and the
// collider alike. A circle's collider reads only the x, so its x and y must stay equal for the
// picture to match what it hits.
struct BulletLook {
    std::string_view resource;
    int type;
    Side side;
    Shape shape;
    Vector2 size;
    Color color;
    /// Shots that fall: arrows arc down, spikes drop; the rest fly straight or follow their tweens.
    float gravity;
};

// Shared by both of the hero's gun bullets and the turrets' plain bullet, so a change here
// recolours all three.
constexpr Color HeroShotColor = Color::Hex(0xfff3a0);
// Shared by the five skill shots from SpinSlash to StrikeWave and by the turrets' push.
constexpr Color SkillColor{0.6f, 0.85f, 1.0f, 0.8f};
constexpr Color EnemyShotColor = Color::Hex(0xe67e22);

// The rows are filled by position, so a new field in BulletLook has to keep its place in each of
// them. The type goes to the component that the side selects: a Turret row needs a TurretKind
// value, the others a gun id or a BulletKinds value.
constexpr BulletLook Bullets[] = {
    // The machine gun keeps the type of its bullet's template; every other gun writes its own id.
    {R::HeroBullet, HeroItems::machineGunId, Side::Hero, Shape::Rect, {0.3f, 0.08f}, HeroShotColor, 0},
    {R::HeroBullet2, HeroItems::secondBulletGunId, Side::Hero, Shape::Rect, {0.42f, 0.12f}, HeroShotColor, 0},
    {R::ChargedShot1, K::ChargedShot1, Side::Hero, Shape::Circle, {0.35f, 0.35f}, {0.4f, 0.8f, 1, 0.9f}, 0},
    {R::ChargedShot2, K::ChargedShot2, Side::Hero, Shape::Circle, {0.55f, 0.55f}, {0.4f, 0.8f, 1, 0.9f}, 0},
    {R::ChargedShot3, K::ChargedShot3, Side::Hero, Shape::Circle, {0.85f, 0.85f}, {0.5f, 0.9f, 1, 0.9f}, 0},
    {R::Hammer, K::Hammer, Side::Hero, Shape::Rect, {0.5f, 0.5f}, Color::Hex(0xb0b7bf), 0},
    {R::SpinSlash, K::SpinSlash, Side::Hero, Shape::Rect, {1.2f, 0.2f}, SkillColor, 0},
    {R::SkillWave, K::SkillWave, Side::Hero, Shape::Rect, {0.35f, 1.6f}, SkillColor, 0},
    {R::SwordShot, K::SwordShot, Side::Hero, Shape::Rect, {1.4f, 0.18f}, SkillColor, 0},
    {R::WhipSkill, K::WhipSkill, Side::Hero, Shape::Rect, {1.0f, 0.3f}, SkillColor, 0},
    {R::StrikeWave, K::StrikeWave, Side::Hero, Shape::Rect, {0.3f, 1.2f}, SkillColor, 0},
    {R::Arrow, K::Arrow, Side::Enemy, Shape::Rect, {0.45f, 0.06f}, Color::Hex(0x8d6e63), 0.25f},
    {R::Shot, K::Shot, Side::Enemy, Shape::Circle, {0.2f, 0.2f}, EnemyShotColor, 0},
    {R::Fireball, K::Fireball, Side::Enemy, Shape::Circle, {0.4f, 0.4f}, Color::Hex(0xff5722), 0},
    {R::Poison, K::Poison, Side::Enemy, Shape::Circle, {0.35f, 0.35f}, Color::Hex(0x7cb342), 0},
    {R::Bomb, K::Bomb, Side::Enemy, Shape::Circle, {0.4f, 0.4f}, Color::Hex(0x424242), 0},
    {R::Shell, K::Shell, Side::Enemy, Shape::Circle, {0.45f, 0.45f}, Color::Hex(0x6d4c41), 0},
    {R::Orb, K::Orb, Side::Enemy, Shape::Circle, {0.5f, 0.5f}, Color::Hex(0xab47bc), 0},
    {R::Meteor, K::Meteor, Side::Enemy, Shape::Circle, {0.6f, 0.6f}, Color::Hex(0xd84315), 0},
    {R::Spike, K::Spike, Side::Enemy, Shape::Rect, {0.25f, 0.6f}, Color::Hex(0x90a4ae), 1},
    {R::FireBreath, K::FireBreath, Side::Enemy, Shape::Rect, {2.4f, 0.6f}, {1, 0.45f, 0.1f, 0.55f}, 0},
    {R::TurretBullet, TurretKind::Plain, Side::Turret, Shape::Circle, {0.22f, 0.22f}, HeroShotColor, 0},
    {R::TurretPush, TurretKind::Push, Side::Turret, Shape::Rect, {0.3f, 0.9f}, SkillColor, 0},
    {R::TurretShell, TurretKind::Shell, Side::Turret, Shape::Circle, {0.4f, 0.4f}, Color::Hex(0x37474f), 0},
};

// One row of the blast table. The size is only what is drawn; it sets no collider here.
struct BlastLook {
    std::string_view resource;
    int kind; // an Explode kind; -1 for the visuals, which hurt nobody
    Vector2 size;
    Color color;
};
constexpr BlastLook Blasts[] = {
    {R::Boom, ExplodeKind::Boom, {3.2f, 2.0f}, {1, 0.6f, 0.2f, 0.7f}},
    {R::ShellBlast, ExplodeKind::Shell, {4.4f, 2.4f}, {1, 0.5f, 0.2f, 0.7f}},
    {R::BigBlast, ExplodeKind::Big, {5.6f, 3.0f}, {0.8f, 0.4f, 1, 0.6f}},
    {R::SmallBlast, ExplodeKind::Small, {2.4f, 2.4f}, {1, 0.4f, 0.1f, 0.7f}},
    {R::TurretBlast, ExplodeKind::Turret, {5.0f, 2.4f}, {1, 0.85f, 0.3f, 0.7f}},
    {R::SlowBlast, -1, {1.6f, 1.2f}, {0.45f, 0.8f, 0.3f, 0.6f}},
    {R::FireBlast, -1, {1.4f, 1.4f}, {1, 0.35f, 0.05f, 0.6f}},
};
// Returns the renderer so that a caller can adjust it further, as BuildBlast does with the offset.
SpriteRenderer& AddSprite(SceneObject& root, Shape shape, Vector2 size, Color color) {
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.SetColor(color);
    sprite.SetSortingLayer("Effects");
    return sprite;
}

// Dresses an empty root from one table row: layer, sprite, body, trigger collider, then the
// component that carries the type.
void BuildBullet(SceneObject& root, const BulletLook& look) {
    root.SetLayer(look.side == Side::Enemy ? Layers::EnemyBullet : Layers::PlayerBullet);
    AddSprite(root, look.shape, look.size, look.color);
    auto& body = root.AddComponent<RigidBody2D>();
    // Zero keeps a shot from falling at all. An arrow's 0.25 makes it fall at a quarter of normal
    // gravity, a spike's 1 at the full rate.
    body.SetGravityScale(look.gravity);
    // Physics never turns the body, so a long box such as the arrow's keeps the angle it is given.
    body.SetFreezeRotation(true);
    if (look.shape == Shape::Circle) {
        auto& circle = root.AddComponent<CircleCollider2D>();
        // The size is a diameter: the Shell's 0.45 gives a radius of 0.225.
        circle.SetRadius(look.size.x / 2);
        circle.SetTrigger(true);
    } else {
        auto& box = root.AddComponent<BoxCollider2D>();
        box.SetSize(look.size);
        box.SetTrigger(true);
    }
    if (look.side == Side::Turret) {
        root.AddComponent<BulletDefense>().type = look.type;
    } else {
        root.AddComponent<BulletController>().type = look.type;
    }
}

void BuildBlast(SceneObject& root, const BlastLook& look) {
    // Raised by half its height so that the blast stands on its root instead of being centred on
    // it: Boom is 2.0 high, so its centre sits at 1.0 and its foot at 0.
    AddSprite(root, Shape::Circle, look.size, look.color).offset = {0, look.size.y / 2};
    // Any kind from zero up gets an Explode, so a new harmful kind must not be negative.
    if (look.kind >= 0) root.AddComponent<Explode>().type = look.kind;
    root.AddComponent<BlastFade>();
}

} // namespace

void RegisterBullets() {
    // Each builder keeps a reference to its table row, not a copy. That holds because the tables
    // are namespace constants that live as long as the program; rows in a local array would be
    // gone by the time a template is built.
    for (const BulletLook& look : Bullets)
        Templates::Register(std::string(look.resource), [&look](SceneObject& root) { BuildBullet(root, look); });
    for (const BlastLook& look : Blasts)
        Templates::Register(std::string(look.resource), [&look](SceneObject& root) { BuildBlast(root, look); });
}

} // namespace bg
