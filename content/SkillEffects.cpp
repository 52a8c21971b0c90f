// The objects of the hero's skills: the blasts, the long sword and its soul, the whip sword, the scythe with its
// two hitboxes, the spin's blades and the skill-3 effect, in placeholder looks.
#include "content/SkillEffects.hpp"

#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "core/SceneNames.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/Skill2Scythe.hpp"
#include "hero/Skill3WhipSword.hpp"
#include "hero/Skill3Xoay.hpp"
#include "hero/SkillLongSword.hpp"
#include "hero/SkillTuning.hpp"
#include "hero/SoulLongSword.hpp"
#include "hero/Vacham.hpp"
#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteAnimation.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

using namespace SkillTuning;

constexpr const char* EffectsLayer = "Effects";
constexpr std::string_view BlastFile = "skeletons/skill_blast.json";
constexpr std::string_view LongSwordFile = "skeletons/long_sword.json";
constexpr std::string_view WhipSwordFile = "skeletons/whip_sword.json";
/// The long sword's blade slots, in firing order.
constexpr std::array<std::string_view, BladeCount> BladeSlots{"blade0", "blade1", "blade2", "blade3", "blade4"};

constexpr Color SoulColor{0.6f, 0.8f, 1.0f, 0.6f};
constexpr Vector2 SoulSize{0.5f, 1.4f};
/// The scythe rides at the hero's side; its two blades reach in front and behind.
constexpr Color ScytheColor{0.55f, 0.6f, 0.65f, 0.8f};
constexpr Vector2 ScytheSize{0.25f, 1.8f};
constexpr Color ScytheBladeColor{0.8f, 0.9f, 1.0f, 0.5f};
constexpr Vector2 ScytheBladeSize{1.4f, 0.5f};
constexpr Vector3 ScytheFrontAt{0.8f, 0.5f, 0};
constexpr Vector3 ScytheBackAt{-0.8f, 0.5f, 0};
/// The spin's two blades over its base.
constexpr Vector2 SpinBladeSize{1.2f, 0.18f};
constexpr Color SpinBladeColor{0.75f, 0.9f, 1.0f, 0.9f};
constexpr Vector2 SpinBaseSize{0.45f, 0.45f};
constexpr Color SpinBaseColor{0.4f, 0.6f, 0.9f, 0.7f};
/// The skill-3 effect: a burst that swells and fades over its frames, then goes.
constexpr float EffectFramesPerSecond = 14;
constexpr int EffectFrames = 6;
constexpr Color EffectColor{1.0f, 0.9f, 0.5f, 0.8f};
constexpr Vector2 EffectSize{1.2f, 1.2f};
constexpr float EffectSwell = 0.35f;

SkeletonAnimation& AddSkeleton(SceneObject& root, std::string_view file, std::string_view skin = {}) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(file));
    if (!skin.empty()) skeleton.GetSkeleton().SetSkin(skin);
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(EffectsLayer);
    return skeleton;
}

SpriteRenderer& AddSprite(SceneObject& object, Shape shape, Vector2 size, Color color) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.SetColor(color);
    sprite.SetSortingLayer(EffectsLayer);
    return sprite;
}

SceneObject& Part(SceneObject& root, std::string_view name, Vector3 at) {
    SceneObject& part = root.GetWorld().CreateObject(std::string(name), &root.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    return part;
}

/// One blast: its skin and animation (of one name), its kind, the reach of its hit event and, for the kind that
/// strikes what touches it, the box it touches with (standing on the ground, centred on the blast).
struct BlastLook {
    std::string_view resource;
    std::string_view look;
    int kind;
    float reach;
    Vector2 touchBox;
};

constexpr BlastLook Blasts[] = {
    // The beam reaches forward from the gun; turned over by its scale it reaches backward.
    {LaserTemplate, "laser", BlastKind::Plain, 6, {}},
    {Resources::Cloud, "cloud", BlastKind::Contact, 1.2f, {2.2f, 1.8f}},
    {BulletTuning::Resources::HammerBlast, "hammer", BlastKind::AllAround, 2, {}},
};

void BuildBlast(SceneObject& root, const BlastLook& look) {
    AddSkeleton(root, BlastFile, look.look);
    auto& blast = root.AddComponent<CompleteAnim>();
    blast.type = look.kind;
    blast.animation = look.look;
    blast.reach = look.reach;
    if (look.kind != BlastKind::Contact) return;
    root.SetLayer(Layers::PlayerBullet);
    // On a body of its own, which physics pairs with what it is laid on: a shape with no body would never meet an
    // enemy that has stood still long enough to fall asleep.
    root.AddComponent<RigidBody2D>().SetBodyType(BodyType2D::Kinematic);
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetSize(look.touchBox);
    box.SetOffset({0, look.touchBox.y / 2});
    box.SetTrigger(true);
}

void BuildWhipSword(SceneObject& root) {
    AddSkeleton(root, WhipSwordFile);
    root.AddComponent<Skill3WhipSword>();
}

Vacham& ScytheBlade(SceneObject& root, std::string_view name, Vector3 at) {
    SceneObject& blade = Part(root, name, at);
    blade.SetLayer(Layers::PlayerBullet);
    AddSprite(blade, Shape::Rect, ScytheBladeSize, ScytheBladeColor);
    auto& box = blade.AddComponent<BoxCollider2D>();
    box.SetSize(ScytheBladeSize);
    box.SetTrigger(true);
    return blade.AddComponent<Vacham>();
}

void BuildScythe(SceneObject& root) {
    AddSprite(root, Shape::Rect, ScytheSize, ScytheColor).offset = {0, ScytheSize.y / 2};
    auto& scythe = root.AddComponent<Skill2Scythe>();
    scythe.vacham1 = ScytheBlade(root, "front blade", ScytheFrontAt);
    scythe.vacham2 = ScytheBlade(root, "back blade", ScytheBackAt);
}

void BuildSpin(SceneObject& root) {
    // The thrown bullet that does the hitting, with the spinning look over it.
    Templates::Build(Templates::Find(BulletTuning::Resources::SpinSlash), root);
    auto& spin = root.AddComponent<Skill3Xoay>();
    SceneObject& under = Part(root, "base", {});
    AddSprite(under, Shape::Circle, SpinBaseSize, SpinBaseColor);
    spin.Under = under;
    SceneObject& up1 = Part(root, "upper blade", {});
    AddSprite(up1, Shape::Rect, SpinBladeSize, SpinBladeColor).SetSortingOrder(1);
    spin.Up1 = up1;
    SceneObject& up2 = Part(root, "lower blade", {});
    AddSprite(up2, Shape::Rect, SpinBladeSize, SpinBladeColor).SetSortingOrder(1);
    spin.Up2 = up2;
}

void BuildSkillEffect(SceneObject& root) {
    AddSprite(root, Shape::Circle, EffectSize, EffectColor).offset = {0, EffectSize.y / 2};
    auto& frames = root.AddComponent<SpriteAnimation>();
    frames.framesPerSecond = EffectFramesPerSecond;
    frames.destroyAtEnd = true;
    for (int i = 0; i < EffectFrames; ++i) {
        const float share = static_cast<float>(i) / (EffectFrames - 1);
        frames.frames.push_back({"skillEffect" + std::to_string(i), EffectColor.WithAlpha(EffectColor.a * (1 - share)),
                                 EffectSize * (1 + EffectSwell * share)});
    }
}

} // namespace

void BuildLongSword(SceneObject& sword) {
    AddSkeleton(sword, LongSwordFile);
    auto& skill = sword.AddComponent<SkillLongSword>();
    skill.slot = BladeSlots;
    skill.bullet = Templates::Find(BulletTuning::Resources::SwordShot);
}

void BuildSoul(SceneObject& soul) {
    AddSprite(soul, Shape::Rect, SoulSize, SoulColor);
    soul.AddComponent<SoulLongSword>();
}

void RegisterSkillEffects() {
    for (const BlastLook& look : Blasts)
        Templates::Register(std::string(look.resource), [&look](SceneObject& root) { BuildBlast(root, look); });
    Templates::Register(std::string(Resources::WhipSword), BuildWhipSword);
    Templates::Register(std::string(Resources::Scythe), BuildScythe);
    Templates::Register(std::string(Resources::Spin), BuildSpin);
    Templates::Register(std::string(Resources::SkillEffect), BuildSkillEffect);
}

} // namespace bg
