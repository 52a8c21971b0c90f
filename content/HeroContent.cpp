/*
 * Builds the hero and what belongs to it in code, as builder functions that RegisterHero files
 * under template names. The hero is put together in two steps: BuildHeroBody gives the physics,
 * then DressHero fills the controller's fields with templates found by name and with child objects
 * made on the spot. The skeletons are not part of that object: each weapon and each gun has a
 * template of its own, numbered by its id, and all of them share AddHeroSkeleton. The remaining
 * templates are small effects of one or two sprites, and the tutorial's hand.
 */
#include "content/HeroContent.hpp"

#include "content/EnemyProjectiles.hpp"
#include "content/LevelFeedback.hpp"
#include "content/Registration.hpp"
#include "content/SkillEffects.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "hero/EquipmentClothes.hpp"
#include "hero/EquipmentWeapon.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/PlayerController.hpp"
#include "hero/SkillTuning.hpp"
#include "hero/SpecialPlayer.hpp"
#include "level/BulletTuning.hpp"
#include "level/TutorialController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/ParticleEmitter.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/ui/Button.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

constexpr const char* CharactersLayer = "Characters";
constexpr const char* EffectsLayer = "Effects";

/// The hero's body: a box from its feet up, on a one-kilogram body that never tips over.
constexpr Vector2 BodySize{0.6f, 1.7f};
constexpr float BodyMass = 1;
/// Above the head: the level, the potions, and in gun mode the ammunition.
constexpr Vector3 LevelTextAt{-0.35f, 2.05f, 0};
// The level and the potions stand at the same height and equally far to either side of the hero's
// middle.
constexpr Vector3 PotionTextAt{0.35f, 2.05f, 0};
constexpr Vector3 AmmunitionTextAt{0, 2.45f, 0};
constexpr float HeadTextSize = 0.3f;
constexpr Color LevelColor = Color::Hex(0xf7dc6f);
constexpr Color PotionColor = Color::Hex(0xe74c3c);
constexpr Color AmmunitionColor = Color::Hex(0xecf0f1);
constexpr Color ShadowColor{0, 0, 0, 0.35f};
constexpr Vector2 ShadowSize{1.0f, 0.22f};
constexpr Color AttackBoostColor{0.9f, 0.2f, 0.15f, 0.35f};
constexpr Color DefenceBoostColor{0.2f, 0.5f, 0.95f, 0.35f};
constexpr Vector2 BoostSize{1.5f, 2.1f};
constexpr Vector3 BoostAt{0, 0.9f, 0.05f};
constexpr Color ZodiacAuraColor{1.0f, 0.85f, 0.4f, 0.3f};
constexpr Vector2 ZodiacAuraSize{1.9f, 2.5f};
constexpr Vector3 SoulAt{-0.9f, 1.2f, 0};

/// Under the head texts: the health left, over a dark back.
constexpr Vector3 HealthBarAt{0, 2.3f, 0};
constexpr Vector2 HealthBarSize{0.9f, 0.09f};
constexpr Color HealthBarColor = Color::Hex(0x2ecc71);
constexpr Color HealthBackColor{0, 0, 0, 0.5f};
constexpr Color SplashColor{0.75f, 0.05f, 0.05f, 0.8f};
constexpr Vector2 SplashSize{0.5f, 0.18f};
constexpr Color MissColor{0.9f, 0.95f, 1.0f, 0.7f};
constexpr Vector2 MissSize{0.6f, 0.6f};

constexpr Color ChargeColor{0.35f, 0.75f, 1.0f, 0.8f};
/// Under the ammunition count: the gauge's segments, and the charge gun's power bar.
constexpr float GaugeY = -0.2f;
// A segment is 0.08 wide, so a step of 0.11 leaves a gap of 0.03 between neighbours.
constexpr float GaugeSegmentStep = 0.11f;
constexpr Vector2 GaugeSegmentSize{0.08f, 0.08f};
constexpr float PowerBarY = -0.32f;
constexpr Vector2 PowerBarSize{0.9f, 0.06f};

/// The guns' own objects: the machine gun's shells, the music gun's note and stream and the electric gun's beam.
constexpr Vector2 ShellSize{0.08f, 0.14f};
constexpr Color ShellColor = Color::Hex(0xd4ac0d);
constexpr Vector2 NoteSize{0.3f, 0.3f};
constexpr Color NoteColor = Color::Hex(0xaf7ac5);
constexpr Vector2 StreamSize{4, 0.5f};
constexpr Color StreamColor{0.7f, 0.5f, 0.9f, 0.45f};
/// The notes the stream sprays: as many a second, flying along it and drifting a little up or down.
constexpr int StreamNotes = 32;
constexpr float StreamNoteRate = 24;
constexpr float StreamNoteSpeed = 7;
constexpr float StreamNoteDrift = 0.6f;
constexpr Vector2 BeamSize{5, 0.25f};
constexpr Color BeamColor{0.55f, 0.85f, 1.0f, 0.75f};
constexpr Vector2 ChargeSize{0.45f, 0.45f};

/// The weapon effects shown at the top level, and the special weapons' special effect.
constexpr Color FullPowerColor{1.0f, 0.85f, 0.3f, 0.3f};
constexpr Vector2 FullPowerSize{1.3f, 1.3f};
constexpr Vector3 FullPowerAt{0.55f, 0.9f, 0.05f};
constexpr Color SpecialColor{1.0f, 0.45f, 0.1f, 0.45f};
constexpr Vector2 SpecialSize{0.9f, 0.9f};
constexpr Vector3 SpecialAt{0.7f, 1.0f, -0.05f};

constexpr Color HandColor{0.99f, 0.92f, 0.82f, 0.75f};
constexpr Vector2 HandSize{0.55f, 0.7f};
constexpr Vector2 HandTapArea{1.2f, 1.2f};

/// The slots a hero skin dresses, in the order of EquipmentClothes' name table.
constexpr std::array<const char*, EquipmentClothes::RegionsPerSkin> ClothesSlots{
    "hat", "head", "cape", "torso", "arm_back", "arm_front", "leg_back", "leg_front"};
constexpr const char* WeaponSlot = "weapon";
constexpr const char* GunSlot = "gun";
constexpr const char* GunPicturePrefix = "gun";

// Joins prefix and id with nothing between them, so "gun" and 3 give "gun3". Both the skeleton
// templates and the gun pictures are named this way, and whoever looks one up has to form the same
// string.
std::string Numbered(std::string_view prefix, int id) {
    std::string name(prefix);
    name += std::to_string(id);
    return name;
}

// Returns the sprite so that a caller can go on to set what only some need, such as an offset or a
// sorting order.
SpriteRenderer& AddSprite(SceneObject& object, Shape shape, Vector2 size, Color color, const char* layer) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.SetColor(color);
    sprite.SetSortingLayer(layer);
    return sprite;
}

// The position is relative to the given root, which may itself be a part, as with the fill inside
// the health bar. A part made inactive is switched off before the caller adds any component to it.
SceneObject& Part(SceneObject& root, std::string_view name, Vector3 at, bool active = true) {
    SceneObject& part = root.GetWorld().CreateObject(std::string(name), &root.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.SetActive(active);
    return part;
}

// Leaves the text's string unset; only its look is decided here.
TextMesh& AddText(SceneObject& object, float size, Color color) {
    auto& text = object.AddComponent<TextMesh>();
    text.characterSize = size;
    text.SetColor(color);
    text.SetSortingLayer(EffectsLayer);
    return text;
}

// The common base of the weapon and gun skeletons: the animation, its renderer and the clothes.
// The skeleton is returned so that the gun's builder can hang its picture on it.
SkeletonAnimation& AddHeroSkeleton(SceneObject& root, std::string_view file) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(file));
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(CharactersLayer);
    auto& clothes = root.AddComponent<EquipmentClothes>();
    // An attachment's index stands for a column of the name table: 0 is the hat, 3 the torso.
    // Reordering the slots would put a region on the wrong limb, and a list shorter than
    // RegionsPerSkin still compiles but leaves null names at its end.
    for (const char* slot : ClothesSlots)
        clothes.attachments.push_back({slot});
    return skeleton;
}

void BuildWeaponSkeleton(SceneObject& root, int weapon) {
    AddHeroSkeleton(root, HeroSkeletonMeleeFile);
    auto& look = root.AddComponent<EquipmentWeapon>();
    look.typeOfWeapon = weapon;
    EquipmentWeapon::SlotRegionPair blade{WeaponSlot, {}};
    // Regions go in by rising tier, so region[2] is the picture of tier 2. The number of tiers is
    // asked for each weapon, as the table's rows need not be equally long.
    for (int tier = 0; tier < GameManager::nameSpriteWeapon.Entries(weapon); ++tier)
        blade.region.emplace_back(GameManager::nameSpriteWeapon.At(weapon, tier));
    look.attachments.push_back(std::move(blade));
    // Called once the weapon type and the blade's regions are both in place, so the first look is
    // chosen from complete data.
    look.changeWeapon();

    auto& parts = root.AddComponent<SpecialPlayer>();
    SceneObject& full = Part(root, "full power", FullPowerAt, false);
    AddSprite(full, Shape::Circle, FullPowerSize, FullPowerColor, EffectsLayer);
    parts.EffFullWeapon1 = full;
    // Only a special weapon gets these two parts; for the others, special and EffFullWeapon2 stay
    // unassigned, so code that uses them has to allow for that.
    if (HeroItems::WeaponOf(weapon).special) {
        SceneObject& special = Part(root, "special", SpecialAt, false);
        AddSprite(special, Shape::Circle, SpecialSize, SpecialColor, EffectsLayer);
        parts.special = special;
        SceneObject& fuller = Part(root, "full power 2", FullPowerAt, false);
        // Same place and colour as the first full power ring but 1.4 times its size, 1.82 across
        // instead of 1.3, so it shows as a wider rim when both are on.
        AddSprite(fuller, Shape::Circle, FullPowerSize * 1.4f, FullPowerColor, EffectsLayer);
        parts.EffFullWeapon2 = fuller;
    }
}

// A gun has no tiers to choose from, so its picture is attached once, here, and no EquipmentWeapon
// is added.
void BuildGunSkeleton(SceneObject& root, int gun) {
    AddHeroSkeleton(root, HeroSkeletonGunFile).GetSkeleton().SetAttachment(GunSlot, Numbered(GunPicturePrefix, gun));
}

} // namespace

// Touches no controller, so it also serves a figure that has none.
void BuildHeroBody(SceneObject& root) {
    root.SetTag(std::string(Tags::Player));
    root.SetLayer(Layers::Player);
    auto& body = root.AddComponent<RigidBody2D>();
    body.SetMass(BodyMass);
    body.SetFreezeRotation(true);
    // The player's hero stays awake, so a drop that lands on it standing still is picked up at once.
    body.SetSleepingAllowed(false);
    body.SetGravityScale(HeroTuning::normalGravityScale);
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetSize(BodySize);
    // The box is centred on its offset, so half the height, 0.85, brings its lower edge to the
    // object's origin. That origin is therefore the feet, and the heights of the parts are
    // measured from it.
    box.SetOffset({0, BodySize.y / 2});
    root.AddComponent<GhostTrail>().SetSortingLayer(CharactersLayer);
}

// Fills two kinds of field: templates, found by name, from which effects and shots are made later,
// and live children of the root, which are created here and move with it.
void DressHero(SceneObject& root, PlayerController& hero) {
    hero.effRockMan = Templates::Find(ChargeEffectTemplate);
    hero.tmC = Templates::Find(FeedbackTemplates::CoinText);
    hero.tmG = Templates::Find(FeedbackTemplates::GemText);
    hero.bullet1 = Templates::Find(BulletTuning::Resources::HeroBullet);
    hero.bullet2 = Templates::Find(BulletTuning::Resources::HeroBullet2);
    hero.bulletRMlv1 = Templates::Find(BulletTuning::Resources::ChargedShot1);
    hero.bulletRMlv2 = Templates::Find(BulletTuning::Resources::ChargedShot2);
    hero.bulletRMlv3 = Templates::Find(BulletTuning::Resources::ChargedShot3);
    hero.bulletHammer = Templates::Find(BulletTuning::Resources::Hammer);
    hero.cartouche = Templates::Find(ShellTemplate);
    hero.laze = Templates::Find(LaserTemplate);
    hero.bulletMusic1 = Templates::Find(NoteTemplate);
    hero.bulletMusic2 = Templates::Find(StreamTemplate);
    hero.bulletElectric = Templates::Find(BeamTemplate);
    hero.blood = Templates::Find(FeedbackTemplates::Blood);
    hero.bloodForce = Templates::Find(BloodSplashTemplate);
    hero.bigShieldBlock = Templates::Find(BlockShieldTemplate);
    hero.skill2Whip = Templates::Find(BulletTuning::Resources::WhipSkill);
    hero.skill2Scythe = Templates::Find(SkillTuning::Resources::Scythe);
    hero.skill3Xoay = Templates::Find(SkillTuning::Resources::Spin);
    hero.skill3Cloud = Templates::Find(SkillTuning::Resources::Cloud);
    hero.skill2Double = Templates::Find(BulletTuning::Resources::StrikeWave);
    hero.skill1SwordAndShield = Templates::Find(BulletTuning::Resources::SkillWave);

    SceneObject& shadow = Part(root, HeroParts::Shadow, {});
    AddSprite(shadow, Shape::Circle, ShadowSize, ShadowColor, "Default");
    hero.Shadow = shadow;
    hero.textMeshlevelPlayer = AddText(Part(root, HeroParts::LevelText, LevelTextAt), HeadTextSize, LevelColor);
    hero.textmeshHP = AddText(Part(root, HeroParts::PotionText, PotionTextAt), HeadTextSize, PotionColor);
    // The gauge and the power bar are children of this object, so their heights add to its own:
    // the gauge lies at 2.45 - 0.2 = 2.25 above the feet. The controller holds the whole group
    // through systemBullet.
    SceneObject& ammunition = Part(root, HeroParts::Ammunition, AmmunitionTextAt, false);
    hero.textMeshBullet = AddText(ammunition, HeadTextSize, AmmunitionColor);
    hero.systemBullet = ammunition;
    for (int i = 0; i < HeroTuning::gaugeSegmentCount; ++i) {
        // Centres the row on the count. Five segments would run from -0.22 to 0.22; the division
        // by 2.0f keeps the half step that an even count needs, so four would run from -0.165 to
        // 0.165.
        const float x = (static_cast<float>(i) - (HeroTuning::gaugeSegmentCount - 1) / 2.0f) * GaugeSegmentStep;
        SceneObject& segment = Part(ammunition, "gauge", {x, GaugeY, 0});
        AddSprite(segment, Shape::Rect, GaugeSegmentSize, AmmunitionColor, EffectsLayer);
        // Stored from left to right, so index 0 is the leftmost segment.
        hero.bulletGunAll.emplace_back(segment);
    }
    auto& power = Part(ammunition, "power", {0, PowerBarY, 0}).AddComponent<ClippedSprite>();
    power.shape = Shape::Rect;
    power.size = PowerBarSize;
    power.SetColor(ChargeColor);
    power.SetSortingLayer(EffectsLayer);
    // Starts the bar at its rest rectangle, so that it does not appear fully charged before the
    // first clip is set.
    const auto& rest = HeroTuning::chargeBarRestRect;
    power.SetClipRect(rest[0], rest[1], rest[2], rest[3]);
    hero.clipPowerGun6 = power;
    SceneObject& bar = Part(root, HeroParts::HealthBar, HealthBarAt);
    AddSprite(bar, Shape::Rect, HealthBarSize, HealthBackColor, EffectsLayer);
    // Has the size and place of the dark back, which therefore shows plainly only where the fill
    // is clipped away. The sorting order of 1 keeps the fill in front.
    auto& fill = Part(bar, "fill", {}).AddComponent<ClippedSprite>();
    fill.shape = Shape::Rect;
    fill.size = HealthBarSize;
    fill.SetColor(HealthBarColor);
    fill.SetSortingLayer(EffectsLayer);
    fill.SetSortingOrder(1);
    hero.clipHealth = fill;

    SceneObject& attack = Part(root, HeroParts::AttackBoost, BoostAt, false);
    // The negative order puts the glow behind the hero's skeleton, which is drawn on the same
    // layer.
    AddSprite(attack, Shape::Circle, BoostSize, AttackBoostColor, CharactersLayer).SetSortingOrder(-1);
    hero.effAtk = attack;
    SceneObject& defence = Part(root, HeroParts::DefenceBoost, BoostAt, false);
    AddSprite(defence, Shape::Circle, BoostSize, DefenceBoostColor, CharactersLayer).SetSortingOrder(-1);
    hero.effDef = defence;
    SceneObject& aura = Part(root, HeroParts::ZodiacAura, BoostAt, false);
    // Shares its centre with the boosts but lies one order further back and is 0.4 larger each
    // way, so a rim of 0.2 stays visible round a boost that is on at the same time.
    AddSprite(aura, Shape::Circle, ZodiacAuraSize, ZodiacAuraColor, CharactersLayer).SetSortingOrder(-2);
    hero.zodiaceff = aura;
    SceneObject& sword = Part(root, HeroParts::LongSword, HeroTuning::longSwordOffset, false);
    // BuildLongSword, like BuildSoul below, works on a part that is already placed and hidden;
    // this function only decides where it sits and which field holds it.
    BuildLongSword(sword);
    hero.lsword = sword;
    SceneObject& soul = Part(root, HeroParts::Soul, SoulAt, false);
    BuildSoul(soul);
    hero.SoulLsword = soul;
}

namespace {

// The body comes first, so the rigid body and the box already exist when the controller is added.
void BuildHero(SceneObject& root) {
    BuildHeroBody(root);
    DressHero(root, root.AddComponent<PlayerController>());
}

void BuildTutorialHand(SceneObject& root) {
    root.SetLayer(Layers::Touch);
    AddSprite(root, Shape::Circle, HandSize, HandColor, "Controls").SetSortingOrder(2);
    auto& area = root.AddComponent<BoxCollider2D>();
    // Larger than the picture on purpose of touch: a tap up to 0.325 beside the hand, or 0.25
    // above or below it, still counts.
    area.SetSize(HandTapArea);
    // As a trigger the area can be hit by a tap without pushing any body that passes through it.
    area.SetTrigger(true);
    // A tap on the hand is a world button's click: the hand then performs the control it points at.
    root.AddComponent<Button>();
    root.AddComponent<TutorialController>();
}

} // namespace

void RegisterHero() {
    // The builder takes the id by value because it outlives the loop; a reference to the loop
    // variable would dangle by the time a skeleton is built.
    for (int weapon = 0; weapon < WeaponCount; ++weapon)
        Templates::Register(Numbered(HeroTuning::weaponSkeletonPrefix, weapon),
                            [weapon](SceneObject& root) { BuildWeaponSkeleton(root, weapon); });
    for (int gun = 0; gun < GunCount; ++gun)
        Templates::Register(Numbered(HeroTuning::gunSkeletonPrefix, gun),
                            [gun](SceneObject& root) { BuildGunSkeleton(root, gun); });
    Templates::Register(std::string(ChargeEffectTemplate), [](SceneObject& root) {
        AddSprite(root, Shape::Circle, ChargeSize, ChargeColor, EffectsLayer);
    });
    Templates::Register(std::string(ShellTemplate), [](SceneObject& root) {
        AddSprite(root, Shape::Rect, ShellSize, ShellColor, EffectsLayer);
        // The body lets the shell fly and fall. It has no collider, so it neither lands on the
        // ground nor knocks against anyone.
        root.AddComponent<RigidBody2D>();
    });
    // The art reaches forward from the gun, so a beam turned over by its scale reaches backward.
    Templates::Register(std::string(NoteTemplate),
                        [](SceneObject& root) { AddSprite(root, Shape::Circle, NoteSize, NoteColor, EffectsLayer); });
    // The stream sprays notes along itself; released, it stops, and the notes out fade before it goes.
    Templates::Register(std::string(StreamTemplate), [](SceneObject& root) {
        // Marks the near end of the stream, at the gun, with a note half as large again as the
        // flying ones.
        AddSprite(Part(root, "head", {}), Shape::Circle, NoteSize * 1.5f, NoteColor, EffectsLayer);
        // Half the length as offset makes the art run from 0 to 4 along x instead of from -2 to 2;
        // with a negative x scale it runs from 0 to -4.
        AddSprite(root, Shape::Rect, StreamSize, StreamColor, EffectsLayer).offset = {StreamSize.x / 2, 0};
        auto& notes = root.AddComponent<ParticleEmitter>();
        notes.SetSortingLayer(EffectsLayer);
        notes.SetSortingOrder(1);
        // At 24 notes a second, 32 are out at once only when a note lives about 1.33 seconds on
        // average. A higher rate or a longer fade time may need a higher cap.
        notes.maxParticles = StreamNotes;
        notes.rate = StreamNoteRate;
        notes.lifetimeMin = HeroTuning::musicFadeTime * 0.6f;
        // No note lives longer than the fade time, so even one sprayed at the moment of release is
        // gone when that time is up.
        notes.lifetimeMax = HeroTuning::musicFadeTime;
        notes.velocityMin = {StreamNoteSpeed * 0.8f, -StreamNoteDrift};
        notes.velocityMax = {StreamNoteSpeed, StreamNoteDrift};
        // Notes start across the stream's full height but only within a narrow strip along it, and
        // their speed of 5.6 to 7 then spreads them out.
        notes.spawnArea = {0.2f, StreamSize.y};
        notes.startColor = NoteColor;
        // The same colour with no alpha, so a note fades out without changing its hue.
        notes.endColor = NoteColor.WithAlpha(0);
        notes.startSize = NoteSize.x * 0.7f;
        notes.endSize = NoteSize.x * 0.4f;
        notes.shape = Shape::Circle;
    });
    Templates::Register(std::string(BeamTemplate), [](SceneObject& root) {
        // Offset like the stream: the beam runs from 0 to 5 along x, starting at its own origin.
        AddSprite(root, Shape::Rect, BeamSize, BeamColor, EffectsLayer).offset = {BeamSize.x / 2, 0};
    });
    Templates::Register(std::string(BloodSplashTemplate),
                        [](SceneObject& root) { AddSprite(root, Shape::Rect, SplashSize, SplashColor, EffectsLayer); });
    Templates::Register(std::string(HeroTuning::missEffect),
                        [](SceneObject& root) { AddSprite(root, Shape::Circle, MissSize, MissColor, EffectsLayer); });
    Templates::Register(std::string(HeroTuning::tutorialHandResource), BuildTutorialHand);
    Templates::Register(std::string(HeroTemplate), BuildHero);
}

} // namespace bg
