// The enemy templates, one per kind, named EnemyKinds::TemplateName(kind): a body on the enemy layer, the
// controller its kind's row names with the kind's speeds, reaches and shots, the skeleton (a shared rig in the
// kind's skin) on a child of its own, and the health bar above it. Also the spawn effect every ordinary enemy
// appears in.
#include "content/EnemyProjectiles.hpp"
#include "content/HitContent.hpp"
#include "content/LevelFeedback.hpp"
#include "content/Registration.hpp"

#include "core/EnemyKinds.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyEquipmentClothes.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/LaterBosses.hpp"
#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <string>

namespace bg {

namespace {

struct Rig {
    const char* path;
    /// The body's box at scale 1: the figure's width and height.
    Vector2 box;
};
constexpr Rig Soldier{"skeletons/soldier.json", {0.6f, 1.75f}};
constexpr Rig Critter{"skeletons/critter.json", {0.7f, 0.6f}};
constexpr Rig Brute{"skeletons/brute.json", {1.2f, 2.6f}};
// The later bosses' rigs: the bosses' figure with each boss's own animations and events.
constexpr Rig RocketRig{"skeletons/boss_rocket.json", {1.2f, 2.6f}};
constexpr Rig GrabRig{"skeletons/boss_grab.json", {1.2f, 2.6f}};
constexpr Rig EggRig{"skeletons/boss_egg.json", {1.2f, 2.6f}};
constexpr Rig DashRig{"skeletons/boss_dash.json", {1.2f, 2.6f}};
constexpr Rig FirstTwinRig{"skeletons/boss_twin1.json", {1.2f, 2.6f}};
constexpr Rig SecondTwinRig{"skeletons/boss_twin2.json", {1.2f, 2.6f}};

struct EnemyProfile {
    int kind;
    const Rig* rig;
    const char* skin;
    /// The weapon the kind carries, an attachment of the rig's weapon slot; null for the beasts.
    const char* weapon;
    bool shield;
    float scale;
    float speed;
    float speedA;
    float distanceAttack;
    float distanceAttackNone;
    int AItype;
    /// What it shoots; nothing for the kinds that only strike.
    EnemyShots shots{};
};

using K = EnemyKinds;
namespace R = BulletTuning::Resources;

/// The kinds' shots: their projectiles and where they leave the figure.
constexpr EnemyShots Arrows{R::Arrow, {}, SoldierMuzzle};
constexpr EnemyShots PoisonFlasks{R::Poison, {}, SoldierMuzzle};
constexpr EnemyShots Bombs{R::Bomb, {}, CritterMuzzle};
constexpr EnemyShots Bullets{R::Shot, {}, SoldierMuzzle};
/// The mage's bolt and its beam.
constexpr EnemyShots Bolts{R::Fireball, EnemyLaserTemplate, SoldierMuzzle};
/// The dark knight's wave runs low along the ground.
constexpr EnemyShots GroundWave{R::Shot, {}, GroundMuzzle};
constexpr EnemyShots Shells{R::Shell, {}, BossMuzzle};
/// The fire boss's breath and its flame wave.
constexpr EnemyShots Flames{R::FireBreath, R::Fireball, BossMuzzle};
constexpr EnemyShots Meteors{R::Meteor, {}, BossMuzzle};
/// The reaper's orbs, one from each point round its scythe in turn.
constexpr EnemyShots Orbs{R::Orb, {}, BossMuzzle, ReaperLaunchPoints};
/// The rocket boss's lobbed shots, which stand as columns where they land.
constexpr EnemyShots Rockets{BossProps::RocketShotTemplate, {}, BossMuzzle};
constexpr EnemyShots StraightShots{R::Shot, {}, BossMuzzle};
/// The second twin's fireballs and the patches they leave burning.
constexpr EnemyShots TwinFireballs{BossProps::TwinFireballTemplate, BossProps::PatchTemplate, BossMuzzle};

// AItype: 0 strikes, 1 skirmishes (backs off after each attack), 2 stalks (walks in, charges when near).
constexpr EnemyProfile Profiles[] = {
    {K::FootSoldier, &Soldier, "footsoldier", "sword", false, 1.0f, 2.2f, 1.0f, 1.2f, 1.8f, 0},
    {K::Spearman, &Soldier, "spearman", "spear", false, 1.0f, 2.0f, 1.4f, 1.7f, 2.4f, 1},
    {K::Archer, &Soldier, "archer", "bow", false, 1.0f, 1.9f, 1.2f, 5.5f, 6.5f, 1, Arrows},
    {K::Brute, &Soldier, "brute", "club", false, 1.15f, 2.0f, 1.0f, 2.2f, 3.0f, 0},
    {K::ShieldBearer, &Soldier, "shieldbearer", "sword", true, 1.0f, 1.6f, 1.0f, 1.2f, 1.8f, 0},
    {K::Witch, &Soldier, "witch", "staff", false, 1.0f, 1.8f, 1.0f, 4.5f, 5.5f, 0, PoisonFlasks},
    {K::Bomber, &Critter, "bomber", nullptr, false, 1.0f, 2.4f, 1.0f, 1.0f, 1.6f, 0, Bombs},
    {K::Slime, &Critter, "slime", nullptr, false, 1.0f, 2.0f, 1.0f, 1.8f, 2.6f, 0},
    {K::Giant, &Soldier, "giant", "club", false, 1.5f, 1.4f, 1.0f, 1.9f, 2.6f, 0},
    {K::Assassin, &Soldier, "assassin", "dagger", false, 1.0f, 3.6f, 1.2f, 1.0f, 1.6f, 2},
    {K::Gunner, &Soldier, "gunner", "gun", false, 1.0f, 1.8f, 1.2f, 6.0f, 7.0f, 1, Bullets},
    {K::Mage, &Soldier, "mage", "staff", false, 1.0f, 1.7f, 1.0f, 5.0f, 6.0f, 2, Bolts},
    {K::Knight, &Soldier, "knight", "greatsword", true, 1.1f, 1.7f, 1.0f, 1.5f, 2.1f, 0},
    {K::DarkKnight, &Soldier, "darkknight", "greatsword", false, 1.15f, 2.0f, 1.0f, 1.5f, 2.1f, 0, GroundWave},
    {K::OgreBoss, &Brute, "ogre", "maul", false, 1.0f, 1.8f, 1.0f, 7.0f, 8.0f, 0, Shells},
    {K::FireBoss, &Brute, "fire", "torch", false, 1.0f, 1.9f, 1.0f, 7.0f, 8.0f, 0, Flames},
    {K::StickBoss, &Soldier, "stick", "stick", false, 1.45f, 2.6f, 1.0f, 2.0f, 2.8f, 0},
    {K::GolemBoss, &Brute, "golem", "hammer", false, 1.1f, 1.5f, 1.0f, 7.0f, 8.0f, 0, Meteors},
    {K::ReaperBoss, &Brute, "reaper", "scythe", false, 1.0f, 2.1f, 1.0f, 7.5f, 8.5f, 0, Orbs},
    {K::WarlordBoss, &Brute, "warlord", "banner", false, 1.15f, 1.8f, 1.0f, 7.0f, 8.0f, 0, Shells},
    {K::OgreChieftain, &Brute, "chieftain", "maul", false, 1.1f, 1.9f, 1.0f, 7.0f, 8.0f, 0, Shells},
    {K::FlameLord, &Brute, "flamelord", "torch", false, 1.1f, 2.0f, 1.0f, 7.0f, 8.0f, 0, Flames},
    {K::StickMaster, &Soldier, "stickmaster", "stick", false, 1.55f, 2.7f, 1.0f, 2.0f, 2.8f, 0},
    {K::StoneColossus, &Brute, "colossus", "hammer", false, 1.2f, 1.6f, 1.0f, 7.0f, 8.0f, 0, Meteors},
    {K::GrimReaper, &Brute, "grimreaper", "scythe", false, 1.1f, 2.2f, 1.0f, 7.5f, 8.5f, 0, Orbs},
    {K::RocketBoss, &RocketRig, "rocket", "hammer", false, 1.1f, 1.8f, 1.0f, 8.0f, 9.0f, 0, Rockets},
    {K::GrabBoss, &GrabRig, "grab", "maul", false, 1.1f, 2.0f, 1.0f, 5.0f, 6.0f, 0, StraightShots},
    {K::EggBoss, &EggRig, "egg", "scythe", false, 1.15f, 1.7f, 1.0f, 3.2f, 3.8f, 0},
    {K::DashBoss, &DashRig, "dash", "torch", false, 1.1f, 2.1f, 1.0f, 7.0f, 8.0f, 0},
    {K::FirstTwin, &FirstTwinRig, "twin1", "banner", false, 1.05f, 2.0f, 1.0f, 3.2f, 3.8f, 0},
    {K::SecondTwin, &SecondTwinRig, "twin2", "torch", false, 1.0f, 1.9f, 3.2f, 10.0f, 11.0f, 0, TwinFireballs},
    {K::Veteran, &Soldier, "veteran", "sword", false, 1.05f, 2.3f, 1.0f, 1.2f, 1.8f, 0},
    {K::Halberdier, &Soldier, "halberdier", "spear", false, 1.05f, 2.1f, 1.4f, 1.8f, 2.5f, 1},
    {K::Crossbowman, &Soldier, "crossbowman", "bow", false, 1.05f, 2.0f, 1.2f, 6.0f, 7.0f, 1, Arrows},
    {K::Berserker, &Soldier, "berserker", "club", false, 1.2f, 2.2f, 1.0f, 2.2f, 3.0f, 0},
    {K::Sentinel, &Soldier, "sentinel", "sword", true, 1.05f, 1.7f, 1.0f, 1.2f, 1.8f, 0},
    {K::Hexer, &Soldier, "hexer", "staff", false, 1.05f, 1.9f, 1.0f, 4.5f, 5.5f, 0, PoisonFlasks},
    {K::Sapper, &Critter, "sapper", nullptr, false, 1.1f, 2.6f, 1.0f, 1.0f, 1.6f, 0, Bombs},
    {K::Ooze, &Critter, "ooze", nullptr, false, 1.15f, 2.1f, 1.0f, 1.8f, 2.6f, 0},
    {K::Rifleman, &Soldier, "rifleman", "gun", false, 1.05f, 1.9f, 1.2f, 6.5f, 7.5f, 1, Bullets},
    {K::Warlock, &Soldier, "warlock", "staff", false, 1.05f, 1.8f, 1.0f, 5.0f, 6.0f, 2, Bolts},
};
static_assert(std::size(Profiles) == EnemyKinds::Count, "one template per kind");

/// The health bar floats this far over the figure's head, as wide as the figure plus a margin, and no narrower
/// than the least width.
constexpr float BarLift = 0.3f;
constexpr float BarMargin = 0.4f;
constexpr float BarLeastWidth = 1.0f;
constexpr float BarHeight = 0.12f;
constexpr Color BarBack = Color::Hex(0x2b2b2b);
constexpr Color BarFill = Color::Hex(0xd63c3c);
constexpr Color BossBarFill = Color::Hex(0xe08a1e);
constexpr Color SpawnRing{0.85f, 0.9f, 1.0f, 0.7f};
constexpr float SpawnRingSize = 1.2f;

/// The slots the clothing sets dress, in the order of their name table's columns.
constexpr const char* ClothedSlots[] = {"helmet", "torso", "arm_back", "arm_front", "leg_back", "leg_front", "belt"};

void BuildEnemy(SceneObject& root, const EnemyProfile& profile) {
    World& world = root.GetWorld();
    const bool boss = EnemyKinds::IsBoss(profile.kind);
    root.SetName("Enemy" + std::to_string(profile.kind));
    root.SetTag(std::string(boss ? Tags::Boss : Tags::Enemy));
    root.SetLayer(Layers::Enemy);

    const Vector2 box = profile.rig->box * profile.scale;
    auto& body = root.AddComponent<RigidBody2D>();
    body.SetFreezeRotation(true);
    auto& collider = root.AddComponent<BoxCollider2D>();
    collider.SetSize(box);
    collider.SetOffset({0, box.y / 2});

    SceneObject& look = world.CreateObject("skin", &root.GetTransform());
    look.SetLayer(Layers::Enemy);
    look.GetTransform().SetLocalScale({profile.scale, profile.scale, 1});
    auto& skeleton = look.AddComponent<SkeletonAnimation>(std::string(profile.rig->path));
    skeleton.GetSkeleton().SetSkin(profile.skin);
    if (profile.weapon) skeleton.GetSkeleton().SetAttachment("weapon", profile.weapon);
    if (profile.shield) skeleton.GetSkeleton().SetAttachment("shield", "buckler");
    skeleton.GetAnimationState().SetAnimation(0, EnemyAnimations::Idle, true);
    look.AddComponent<SkeletonRenderer>().SetSortingLayer("Characters");

    SceneObject& bar = world.CreateObject("barHP", &root.GetTransform());
    bar.GetTransform().SetLocalPosition({0, box.y + BarLift, 0});
    const Vector2 barSize{std::max(box.x + BarMargin, BarLeastWidth), BarHeight};
    auto& back = bar.AddComponent<SpriteRenderer>();
    back.size = barSize;
    back.SetColor(BarBack);
    back.SetSortingLayer("Effects");
    SceneObject& fillObject = world.CreateObject("fill", &bar.GetTransform());
    auto& fill = fillObject.AddComponent<ClippedSprite>();
    fill.size = barSize;
    fill.SetColor(boss ? BossBarFill : BarFill);
    fill.SetSortingLayer("Effects");
    fill.SetSortingOrder(1);

    const EnemyKindRule& rules = EnemyKindRules::Of(profile.kind);
    EnemyController& enemy = rules.controller(root);
    enemy.typeOfEnemy = profile.kind;
    enemy.AItype = profile.AItype;
    enemy.speed = profile.speed;
    enemy.crrSpeed = profile.speed;
    enemy.speedA = profile.speedA;
    enemy.distanceAttack = profile.distanceAttack;
    enemy.distanceAttackNone = profile.distanceAttackNone;
    enemy.isInstance = boss;
    enemy.skeletonAnimationHead = skeleton;
    enemy.rigi = body;
    enemy.barHP = bar;
    enemy.ClipHealthEnemy = fill;
    enemy.blood = Templates::Find(FeedbackTemplates::Blood);
    enemy.bloodCrit = Templates::Find(FeedbackTemplates::BloodCrit);
    enemy.bloodforce = Templates::Find(BloodSplashTemplate);
    enemy.coin = Templates::Find(DropTemplates::Coin);
    enemy.gem = Templates::Find(DropTemplates::Gem);
    ArmEnemy(root, enemy, profile.shots, profile.scale);
    if (auto* layer = dynamic_cast<Boss43*>(&enemy)) layer->Egg = Templates::Find(BossProps::EggTemplate);
    if (rules.wearsMapClothing) {
        auto& wardrobe = look.AddComponent<EnemyEquipmentClothes>();
        for (const char* slot : ClothedSlots)
            wardrobe.attachments.push_back({slot});
        enemy.clothes = wardrobe;
    }
}

/// A ring that swells and fades where an enemy appears.
class SpawnEffect final : public Component {
public:
    static constexpr float Swell = 1.6f;
    void Start() override {
        Tweens::Scale(GetTransform(), {Swell, Swell, 1}, EnemyTuning::SpawnEffectLifetime).SetEase(Ease::OutQuad);
        if (auto* ring = GetComponent<SpriteRenderer>()) Tweens::Fade(*ring, 0, EnemyTuning::SpawnEffectLifetime);
    }
};

} // namespace

void RegisterEnemies() {
    for (const EnemyProfile& profile : Profiles)
        Templates::Register(EnemyKinds::TemplateName(profile.kind),
                            [&profile](SceneObject& root) { BuildEnemy(root, profile); });
    Templates::Register(EnemyTuning::SpawnEffectTemplate, [](SceneObject& root) {
        root.SetName("SpawnEffect");
        auto& ring = root.AddComponent<SpriteRenderer>();
        ring.shape = Shape::Circle;
        ring.size = {SpawnRingSize, SpawnRingSize};
        ring.offset = {0, SpawnRingSize / 2};
        ring.SetColor(SpawnRing);
        ring.SetSortingLayer("Effects");
        root.AddComponent<SpawnEffect>();
    });
}

} // namespace bg
