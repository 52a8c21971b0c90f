// What a fight leaves behind: the blood splash of a hit, the effects of the status effects, the shield-block
// flash, and the drops of a dead enemy with their bodies for bouncing.
#include "content/HitContent.hpp"
#include "content/Registration.hpp"

#include "core/SceneNames.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/CoinDrop.hpp"
#include "level/DestroyItemController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>
#include <string_view>

namespace bg {

namespace {

constexpr std::string_view EffectsLayer = "Effects";

// Plain values with no ownership, so rows of this type can sit in constexpr tables. The builders
// below read a look and never change it.
struct Look {
    Shape shape;
    Vector2 size;
    Color color;
};

// Adds a new sprite on the effects layer and returns it, so a caller can go on adjusting it, as
// BuildPickup does with the shine's sorting order. It adds rather than looks for a sprite, so call
// it once per object.
SpriteRenderer& Paint(SceneObject& root, const Look& look) {
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.shape = look.shape;
    sprite.size = look.size;
    sprite.SetColor(look.color);
    sprite.SetSortingLayer(EffectsLayer);
    return sprite;
}

struct Effect {
    std::string_view name;
    Look look;
};
// The registration lambdas keep references to these rows, so the table has to stay at namespace
// scope, where it lives as long as the program.
constexpr Effect Effects[] = {
    {EnemyTuning::FireEffectTemplate, {Shape::Circle, {0.9f, 1.3f}, {1.0f, 0.45f, 0.1f, 0.55f}}},
    {EnemyTuning::ShockEffectTemplate, {Shape::Circle, {1.1f, 1.1f}, {1.0f, 0.95f, 0.3f, 0.5f}}},
    {EnemyTuning::IceEffectTemplate, {Shape::Rect, {0.9f, 1.7f}, {0.6f, 0.85f, 1.0f, 0.5f}}},
    {EnemyTuning::SlowEffectTemplate, {Shape::Circle, {1.0f, 0.35f}, {0.45f, 0.3f, 0.8f, 0.6f}}},
    {EnemyTuning::LightningEffectTemplate, {Shape::Rect, {0.18f, 4.0f}, {0.85f, 0.9f, 1.0f, 0.9f}}},
    {EnemyTuning::HealEffectTemplate, {Shape::Circle, {0.8f, 0.8f}, {0.35f, 0.9f, 0.45f, 0.7f}}},
    {EnemyTuning::ShieldEffectTemplate, {Shape::Rect, {0.2f, 1.0f}, {0.85f, 0.85f, 0.95f, 0.85f}}},
    {BloodSplashTemplate, {Shape::Circle, {0.35f, 0.25f}, {0.75f, 0.05f, 0.05f, 0.9f}}},
};

// `name` is the template's key, `tag` becomes both the name and the tag of the dropped object, and
// `kind` goes into CoinDrop::type.
struct Pickup {
    std::string_view name;
    std::string_view tag;
    int kind;
    Look look;
    /// The boosts blink and go when left lying; coins, gems and medals lie until the level ends, and fly to the
    /// hero when the run stops.
    bool expires = false;
};
// Half the 0.4 side of every look in the table, so a round pickup rests exactly on its outline.
// The square ones share the circle, and their corners reach about 0.28 from the centre, past the
// collider.
constexpr float DropRadius = 0.2f;
constexpr Pickup Pickups[] = {
    {DropTemplates::Coin, Tags::Coin, CoinDrop::CoinKind, {Shape::Circle, {0.4f, 0.4f}, Color::Hex(0xf1c40f)}},
    {DropTemplates::Gem, Tags::Gem, CoinDrop::GemKind, {Shape::Circle, {0.4f, 0.4f}, Color::Hex(0x5dade2)}},
    {EnemyTuning::MedalDropTemplate,
     Tags::Medal,
     CoinDrop::HomingKind,
     {Shape::Circle, {0.4f, 0.4f}, Color::Hex(0xe59866)}},
    {EnemyTuning::DamageDropTemplate,
     Tags::ItemAttack,
     CoinDrop::AttackKind,
     {Shape::Rect, {0.4f, 0.4f}, Color::Hex(0xe74c3c)},
     true},
    {EnemyTuning::DefenseDropTemplate,
     Tags::ItemDefense,
     CoinDrop::DefenseKind,
     {Shape::Rect, {0.4f, 0.4f}, Color::Hex(0x3498db)},
     true},
};
constexpr Look DiamondLook{Shape::Rect, {0.3f, 0.3f}, Color::Hex(0x76d7c4)};
constexpr Look ShineLook{Shape::Circle, {0.7f, 0.7f}, {1, 1, 0.8f, 0.35f}};

// The root is named first because the shine's name is built from it: a pickup tagged X gets a
// child called "X/shine".
void BuildPickup(SceneObject& root, const Pickup& pickup) {
    root.SetName(std::string(pickup.tag));
    root.SetTag(std::string(pickup.tag));
    root.SetLayer(Layers::Pickup);
    Paint(root, pickup.look);
    auto& body = root.AddComponent<RigidBody2D>();
    // Without this the circle collider would let the drop roll, turning its picture and the shine
    // under it.
    body.SetFreezeRotation(true);
    root.AddComponent<CircleCollider2D>().SetRadius(DropRadius);
    auto& drop = root.AddComponent<CoinDrop>();
    drop.type = pickup.kind;
    SceneObject& shine = root.GetWorld().CreateObject(root.Name() + "/shine", &root.GetTransform());
    // The negative order draws the glow behind the pickup's own sprite, which keeps its default
    // order.
    Paint(shine, ShineLook).SetSortingOrder(-1);
    // Starts hidden; CoinDrop gets it through Eff.
    shine.SetActive(false);
    drop.Eff = shine;
    if (pickup.expires) root.AddComponent<DestroyItemController>();
}

} // namespace

void RegisterHitContent() {
    // Each lambda captures a reference to the table row itself, not to a loop copy, so it stays
    // valid when the template is built long after this function returns. Looping by value would
    // leave it dangling.
    for (const Effect& effect : Effects)
        Templates::Register(std::string(effect.name), [&effect](SceneObject& root) {
            root.SetName(std::string(effect.name));
            Paint(root, effect.look);
        });
    for (const Pickup& pickup : Pickups)
        Templates::Register(std::string(pickup.name), [&pickup](SceneObject& root) { BuildPickup(root, pickup); });
    // The diamond needs no body: it flies straight to its counter.
    Templates::Register(EnemyTuning::DiamondDropTemplate, [](SceneObject& root) {
        root.SetName("Diamond");
        Paint(root, DiamondLook);
        // This drop has no shine, so Eff keeps its default.
        root.AddComponent<CoinDrop>().type = CoinDrop::DiamondKind;
    });
}

} // namespace bg
