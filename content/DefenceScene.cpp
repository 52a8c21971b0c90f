// The defence scene: the ground with the tower in the middle and its gate at its foot, the turret slots up the
// tower, enemies coming in from both sides, the level's controls and labels, the tap-to-begin panel and the tower's
// upgrade panel; and the templates it makes: the tower, the gate, the five turrets, the wave banner and the
// backgrounds that defence shares with the arena.
#include "content/LevelControls.hpp"
#include "content/LevelScene.hpp"
#include "content/Registration.hpp"
#include "content/UpgradePanel.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyLaser.hpp"
#include "level/BuffaloDoor.hpp"
#include "level/BulletTuning.hpp"
#include "level/CannonGun.hpp"
#include "level/CoinDrop.hpp"
#include "level/DefenceTuning.hpp"
#include "level/IceGun.hpp"
#include "level/LazeGun.hpp"
#include "level/LightingGun.hpp"
#include "level/MyTowerController.hpp"
#include "level/NewWave.hpp"
#include "level/NormalGun.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/ParticleEmitter.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/ui/Button.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

using namespace DefenceTuning;
namespace R = BulletTuning::Resources;

// These three names must match the ones RegisterContent gives to SortingLayers::Set, which also
// fixes their order from back to front.
constexpr const char* CharactersLayer = "Characters";
constexpr const char* EffectsLayer = "Effects";
constexpr const char* ControlsLayer = "Controls";

// The tower's box reaches 1.1 to each side of its middle, so at -2.5 the hero starts clear of it
// on the left.
constexpr Vector3 HeroStart{-2.5f, 0.05f, 0};
// A smaller z is nearer the viewer. The slots' -0.05 is added to this 0.2, so the turrets stand at
// 0.15: in front of the tower and behind the gate at -0.1.
constexpr Vector3 TowerAt{0, 0, 0.2f};
/// In front of the tower, at its foot.
constexpr Vector3 GateAt{0, 0, -0.1f};
// Appended to the platform prefix to name the ground's template.
constexpr int DefenceGround = 1;
/// The looks of the two backgrounds defence and the arena draw from.
constexpr std::array<int, LevelTuning::ArenaBackgroundCount> BackgroundLooks{1, 3};

// --- the tower ------------------------------------------------------------------------------------------------------
constexpr Vector2 TowerBox{2.2f, 3.4f};
// Measured from the tower's foot, like the label below. Both sit well above the tower's box, which
// ends at 3.4.
constexpr Vector3 TowerBarAt{0, 5.3f, 0};
constexpr Vector2 TowerBarSize{2.6f, 0.2f};
constexpr Vector3 TowerLabelAt{0, 5.65f, 0};
constexpr Color TowerBarFill = Color::Hex(0x5dade2);

/// A slot up the tower: where its turret stands, which kind it holds and which side it watches.
enum class TurretKind { Normal, Laze, Ice, Lighting, Cannon };
// The place is relative to the tower, and the label is the text key of the slot's upgrade button.
struct Slot {
    TurretKind kind;
    Vector3 at;
    bool right;
    const char* label;
};
// The order matters: a slot's index picks its button's place on the panel, its number in the
// button's name and its position in the tower's lists of guns and buttons. Moving a row therefore
// changes which button and which list entry belong to that turret.
constexpr std::array<Slot, SlotCount> Slots{{
    {TurretKind::Normal, {0.9f, 1.2f, -0.05f}, true, "level.gun.right"},
    {TurretKind::Normal, {-0.9f, 1.2f, -0.05f}, false, "level.gun.left"},
    {TurretKind::Ice, {0.9f, 2.0f, -0.05f}, true, "level.ice"},
    {TurretKind::Cannon, {-0.9f, 2.0f, -0.05f}, false, "level.cannon"},
    {TurretKind::Laze, {0.7f, 2.8f, -0.05f}, true, "level.laser"},
    {TurretKind::Lighting, {-0.7f, 2.8f, -0.05f}, false, "level.lightning"},
}};

// --- the panels, in units from the camera's centre ------------------------------------------------------------------
constexpr Vector3 DiamondsAt{5.6f, 4.85f, 0};
constexpr Vector3 TutorialAt{0, 0.3f, 0};
constexpr Vector2 TutorialSize{9, 4.4f};
constexpr Color TutorialColor = Color::Hex(0x212f3d);
constexpr Color DiamondColor = Color::Hex(0x5dade2);
constexpr float LabelSize = 0.32f;
// Lower than PanelTextOrder, so text on the same layer is drawn over the panels and over the wave
// banner's skeleton.
constexpr int PanelOrder = 3;
constexpr int PanelTextOrder = 6;

// Adds a plain shape to the object and returns its renderer, so that a caller can still shift it,
// as the normal gun does with its barrel.
SpriteRenderer& Picture(SceneObject& object, Shape shape, Vector2 size, Color color, const char* layer) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.SetColor(color);
    sprite.SetSortingLayer(layer);
    return sprite;
}

/// A skeleton drawn with the fighters, looping its idle animation if it has one to play.
/// A particle look: how many, how often, how long, where born, how fast (the turrets set what their level
/// changes), and the colour and size from birth to death.
struct ParticleLook {
    // The cap on particles alive at once. It should cover the rate times the longest life: the
    // sparks need 30 * 0.3 = 9 of their 24, the frost 50 * 0.7 = 35 of its 40. A higher rate or a
    // longer life may need a higher cap.
    int count;
    float rate;
    float lifetimeMin;
    float lifetimeMax;
    Vector2 spawnArea;
    Vector2 velocityMin;
    Vector2 velocityMax;
    Color startColor;
    Color endColor;
    float startSize;
    float endSize;
    Shape shape;
};
constexpr Color LaserGlow{1, 0.5f, 0.9f, 0.9f};
// The velocity range is even around zero on both axes, so the sparks scatter to every side. They
// end in their own colour at zero alpha, which fades them without a change of hue.
constexpr ParticleLook MuzzleSparks{.count = 24,
                                    .rate = 30,
                                    .lifetimeMin = 0.15f,
                                    .lifetimeMax = 0.3f,
                                    .spawnArea = {},
                                    .velocityMin = {-1, -1},
                                    .velocityMax = {1, 1},
                                    .startColor = LaserGlow,
                                    .endColor = LaserGlow.WithAlpha(0),
                                    .startSize = 0.1f,
                                    .endSize = 0.05f,
                                    .shape = Shape::Circle};
constexpr Color FrostColor{0.75f, 0.92f, 1, 0.7f};
// With no velocity of its own the frost stays where it is born, within a low upright strip, and
// swells from 0.12 to 0.3 while it fades.
constexpr ParticleLook Frost{.count = 40,
                             .rate = 50,
                             .lifetimeMin = 0.4f,
                             .lifetimeMax = 0.7f,
                             .spawnArea = {0.1f, 0.4f},
                             .velocityMin = {},
                             .velocityMax = {},
                             .startColor = FrostColor,
                             .endColor = FrostColor.WithAlpha(0),
                             .startSize = 0.12f,
                             .endSize = 0.3f,
                             .shape = Shape::Rect};

// Copies a look onto a new emitter. Emission is switched last, once every setting is in place, and
// the emitter is returned so that the turret can hold on to it.
ParticleEmitter& Emitter(SceneObject& object, const ParticleLook& look, bool emitting) {
    auto& emitter = object.AddComponent<ParticleEmitter>();
    emitter.SetSortingLayer(EffectsLayer);
    emitter.maxParticles = look.count;
    emitter.rate = look.rate;
    emitter.lifetimeMin = look.lifetimeMin;
    emitter.lifetimeMax = look.lifetimeMax;
    emitter.spawnArea = look.spawnArea;
    emitter.velocityMin = look.velocityMin;
    emitter.velocityMax = look.velocityMax;
    emitter.startColor = look.startColor;
    emitter.endColor = look.endColor;
    emitter.startSize = look.startSize;
    emitter.endSize = look.endSize;
    emitter.shape = look.shape;
    emitter.SetEmitting(emitting);
    return emitter;
}

// Puts the skeleton and its renderer on the object itself. Without an idle name no animation is
// started, which is how the tower uses it; the gate and the cannon pass one and loop it on track
// 0.
SkeletonAnimation& Rig(SceneObject& root, const char* path, std::string_view idle = {}) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(path));
    if (!idle.empty()) skeleton.GetAnimationState().SetAnimation(0, idle, true);
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(CharactersLayer);
    return skeleton;
}

// An empty child that marks a spot on a turret. As a child it follows the parent's scale too: on a
// turret mirrored for the left, a point at x 0.7 ends up at -0.7.
Ref<SceneObject> Point(SceneObject& root, const char* name, Vector3 at) {
    SceneObject& point = root.GetWorld().CreateObject(name, &root.GetTransform());
    point.GetTransform().SetLocalPosition(at);
    return point;
}

// Builds what belongs to the tower alone: its box, skin, health bar, level label and tap area. The
// director, the diamond count and the upgrade panel's parts are filled in by BuildDefence, since
// they live in the scene. The co-op castle is built from this template as well.
void BuildTower(SceneObject& root) {
    World& world = root.GetWorld();
    root.SetTag(std::string(Tags::Tower));
    root.SetLayer(Layers::Tower);
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetSize(TowerBox);
    // Lifts the box by half its height, to a centre at 1.7, so that its bottom edge lies at the
    // tower's foot.
    box.SetOffset({0, TowerBox.y / 2});
    auto& tower = root.AddComponent<MyTowerController>();
    SceneObject& look = world.CreateObject("look", &root.GetTransform());
    // The tower stands still: only its skin changes.
    tower.skeletonTower = Rig(look, "skeletons/tower.json");
    tower.clipHP = LevelBar(world, "health", root.GetTransform(), TowerBarAt, TowerBarSize, TowerBarFill, EffectsLayer);
    tower.textMeshLevelTower = LevelText(world, "level", root.GetTransform(), TowerLabelAt, LabelSize, 2);
    // A tap on the tower opens its upgrades.
    TouchButton tap = MakeTouchButton(world, "tower", root.GetTransform(), {0, TowerBox.y / 2, 0}, Shape::Rect,
                                      TowerBox, Color::Clear(), "", {});
    // The co-op castle finds this button by the child name "tower" and swaps this exact handler
    // for its own, so renaming the child or changing the handler must be matched there.
    tap.button.onClick.Add(tower, &MyTowerController::OnclickTower);
}

void BuildGate(SceneObject& root) {
    auto& gate = root.AddComponent<BuffaloDoor>();
    gate.skeletonDoor = Rig(root, "skeletons/gate.json", GateIdle);
    // Looked up when a gate is built, not when its template is registered, so it doesn't matter
    // which of the two templates is registered first. The co-op scene replaces it with a networked
    // bullet after making the gate.
    gate.bullet = Templates::Find(R::TurretPush);
}

void BuildNormalGun(SceneObject& root) {
    auto& gun = root.AddComponent<NormalGun>();
    // The barrel is 0.8 long and shifted by 0.3, so it runs from -0.1 to 0.7. Its tip is where
    // pointAttack stands; change one with the other.
    Picture(root, Shape::Rect, {0.8f, 0.22f}, Color::Hex(0x566573), CharactersLayer).offset = {0.3f, 0};
    gun.pointRay = Point(root, "pointRay", {});
    gun.pointAttack = Point(root, "pointAttack", {0.7f, 0, 0});
    gun.bullet = Templates::Find(R::TurretBullet);
}

// The laser is made of four looks: a body with its sparks on the root, and a glow at each end of
// the beam plus the beam itself as children, which can be shown and hidden apart from the body.
void BuildLazeGun(SceneObject& root) {
    World& world = root.GetWorld();
    auto& laser = root.AddComponent<LazeGun>();
    Picture(root, Shape::Circle, {0.5f, 0.5f}, Color::Hex(0x8e44ad), CharactersLayer);
    // The sparks fly while the beam does.
    laser._hat = Emitter(root, MuzzleSparks, false);
    SceneObject& start = world.CreateObject("beamStart", &root.GetTransform());
    Picture(start, Shape::Circle, {0.3f, 0.3f}, LaserGlow, EffectsLayer);
    SceneObject& end = world.CreateObject("beamEnd", &root.GetTransform());
    Picture(end, Shape::Circle, {0.35f, 0.35f}, LaserGlow, EffectsLayer);
    SceneObject& beam = world.CreateObject("beam", &root.GetTransform());
    // Starts with no size, so it draws nothing until it is given one, even when its object is
    // active.
    Picture(beam, Shape::Rect, {0, 0}, {1, 0.6f, 0.95f, 0.85f}, EffectsLayer);
    beam.AddComponent<EnemyLaser>();
    // The beam shows only while it fires.
    for (SceneObject* part : {&start, &end, &beam})
        part->SetActive(false);
    // The references are handed over although the parts are inactive, so the gun can switch them
    // on without having to search for them.
    laser.beamStart = start;
    laser.beamEnd = end;
    laser.beam = beam;
}

void BuildIceGun(SceneObject& root) {
    World& world = root.GetWorld();
    auto& ice = root.AddComponent<IceGun>();
    Picture(root, Shape::Rect, {0.5f, 0.4f}, Color::Hex(0x85c1e9), CharactersLayer);
    // The ray starts 0.8 below the turret. From the slot's height of 2.0 that comes to 1.2, the
    // height at which the normal guns stand. The spray below shares the point, so move both
    // together.
    ice.pointRay = Point(root, "pointRay", {0, -0.8f, 0});
    SceneObject& muzzle = world.CreateObject("spray", &root.GetTransform());
    muzzle.GetTransform().SetLocalPosition({0, -0.8f, 0});
    // Unlike the laser's sparks, the frost is emitting from the moment the turret is built.
    ice._par = Emitter(muzzle, Frost, true);
}

void BuildLightingGun(SceneObject& root) {
    root.AddComponent<LightingGun>();
    Picture(root, Shape::Circle, {0.45f, 0.45f}, Color::Hex(0xf4d03f), CharactersLayer);
}

void BuildCannonGun(SceneObject& root) {
    auto& cannon = root.AddComponent<CannonGun>();
    cannon.skeletonCannon = Rig(root, "skeletons/cannon.json", CannonIdle);
    cannon.pointRay = Point(root, "pointRay", {0, -0.8f, 0});
    // In the cannon's slot at (-0.9, 2.0), which is mirrored, this point lies at (-1.5, 2.7) from
    // the tower's foot: out to the left and above the barrel's root. The ray point, as on the ice
    // gun, drops to a height of 1.2.
    cannon.pointAttack = Point(root, "pointAttack", {0.6f, 0.7f, 0});
    cannon.bullet = Templates::Find(R::TurretShell);
}

// The banner is drawn on the controls' layer, over the fighters and their effects, with the wave's
// number as a child in front of its skeleton.
void BuildWaveBanner(SceneObject& root) {
    World& world = root.GetWorld();
    auto& banner = root.AddComponent<NewWave>();
    banner.skeletonA = root.AddComponent<SkeletonAnimation>("skeletons/newwave.json");
    auto& drawn = root.AddComponent<SkeletonRenderer>();
    drawn.SetSortingLayer(ControlsLayer);
    drawn.SetSortingOrder(PanelOrder);
    banner.textMeshWave = LevelText(world, "number", root.GetTransform(), {0, 0, 0}, 0.7f, PanelTextOrder);
    banner.textMeshWave->SetColor(Color::Hex(0x1b2631));
    // The number starts hidden, so the skeleton shows without it until the number's object is made
    // active.
    banner.textMeshWave->GetObject().SetActive(false);
}

/// Each turret kind's template, by TurretKind.
constexpr std::array<std::string_view, 5> TurretTemplates{NormalGunTemplate, LazeGunTemplate, IceGunTemplate,
                                                          LightingGunTemplate, CannonGunTemplate};

// Makes the slot's turret as a child of the tower. The kind's enum value is the index into
// TurretTemplates, so Ice, the third kind, takes the third name; a new kind has to go into both at
// the same position. The place passed on is the tower's position plus the slot's offset.
DefenceTurret& MakeTurret(Transform& tower, const Slot& slot) {
    SceneObject& made =
        Instantiate(TurretTemplates[static_cast<std::size_t>(slot.kind)], tower.Position() + slot.at, 0, &tower);
    // A turret that watches the left is drawn mirrored.
    if (!slot.right) made.GetTransform().SetLocalScale({-1, 1, 1});
    // The mirrored scale turns only the picture and the child points; the gun's own side is set
    // here. Each lookup gives null for the other kinds, so at most one of the three applies, and a
    // laser or lightning turret gets no side.
    if (auto* gun = made.GetComponent<NormalGun>()) gun->isRight = slot.right;
    if (auto* ice = made.GetComponent<IceGun>()) ice->isRight = slot.right;
    if (auto* cannon = made.GetComponent<CannonGun>()) cannon->isRight = slot.right;
    // Dereferenced unchecked: every template in TurretTemplates must bring a component that is a
    // DefenceTurret.
    return *made.GetComponent<DefenceTurret>();
}

// Puts the scene together in the order its parts need each other: the shared level parts first,
// for the director and the view, then the tower and the gate, then the panel whose buttons act on
// them, and last the tap-to-begin panel.
void BuildDefence(World& world) {
    LevelParts level = BuildLevelParts(world, HeroStart, false);
    UIGamePlayController& director = level.director;
    Transform& view = level.view;
    if (SceneObject* platform = director.pointInstancePlatform.Get())
        Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(DefenceGround), {}, 0,
                    &platform->GetTransform());

    SceneObject& towerObject = Instantiate(TowerTemplate, TowerAt);
    auto& tower = *towerObject.GetComponent<MyTowerController>();
    // The template can't know the scene's director, so the tower gets it here.
    tower._UIGamePlay = director;
    auto& gate = *Instantiate(GateTemplate, GateAt).GetComponent<BuffaloDoor>();

    // The diamonds, and where a collected diamond flies to.
    SceneObject& counter =
        LevelSprite(world, "diamonds", view, DiamondsAt, Shape::Circle, {0.4f, 0.4f}, DiamondColor, ControlsLayer, 2);
    counter.SetTag(std::string(CoinDrop::DiamondTargetTag));
    // A child of the diamond icon, so the count moves with it.
    tower.TextMeshDiamond = LevelText(world, "diamond count", counter.GetTransform(), {0.6f, 0, 0}, 0.36f, 2);

    // The upgrade panel: the tower, the gate and each slot's turret, shown as the tower's tier opens them.
    using namespace UpgradePanel;
    SceneObject& panel = MakeBoard(world, view);
    Transform& board = panel.GetTransform();
    tower.systemUpgrade = panel;
    const Control towerButton = UpgradeButton(world, board, "upgrade tower", TowerButtonAt, "level.tower", tower,
                                              &MyTowerController::OnclickUpgradeTower);
    tower.textMeshPrice = towerButton.price;
    tower.textMeshLevelTowerBtn = LevelAboveButton(world, towerButton, "tower");
    // Taken as its base type so that the object and the OnclickUpgrade pointer handed to the
    // button name the same class.
    DefenceTurret& gateLevels = gate;
    const Control gateButton = UpgradeButton(world, board, "upgrade gate", GateButtonAt, "level.gate", gateLevels,
                                             &DefenceTurret::OnclickUpgrade);
    gate.textMeshprice = gateButton.price;
    gate.textMeshLevel = LevelAboveButton(world, gateButton, "gate");
    // One pass makes a slot's turret and its button and ties them together: a press upgrades that
    // turret, and the turret writes to the price and level texts it is given.
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        const Slot& slot = Slots[i];
        DefenceTurret& turret = MakeTurret(towerObject.GetTransform(), slot);
        const std::string name = "upgrade slot " + std::to_string(i + 1);
        const Control button =
            UpgradeButton(world, board, name, SlotButtonAt(i), slot.label, turret, &DefenceTurret::OnclickUpgrade);
        turret.textMeshprice = button.price;
        turret.textMeshLevel = LevelAboveButton(world, button, name);
        // Both lists grow by one in each pass, so the same index means the same slot in either.
        // Adding to one without the other would pair the later turrets with the wrong buttons.
        tower.systemGun.push_back(turret.GetObject());
        tower.systemBtn.push_back(button.place);
    }
    CloseButton(world, board, tower, &MyTowerController::OnclickCloseUpgrade);
    // Closed only after everything is on it. The tower keeps its reference in systemUpgrade.
    panel.SetActive(false);

    // Play begins with a tap on the panel, once it has been up a moment.
    TouchButton tutorial = MakeTouchButton(world, "tutorial", view, TutorialAt, Shape::Rect, TutorialSize,
                                           TutorialColor, Locale::Text("level.defence.tutorial").c_str(), {});
    tutorial.button.onClick.Add(director, &UIGamePlayController::OnclickTutDefense);
    UpgradePanel::OverPanel(tutorial.object, PanelOrder);
    // The director holds the panel it was given the tap for, so the two belong to the same object.
    director.tut = tutorial.object;
}

} // namespace

// Only records the builders; nothing is made until a name is instantiated or the scene is loaded.
// The co-op scene also makes its castle, gate and five turrets from these templates, so a change
// to one of their builders shows up there too.
void RegisterDefence() {
    for (int id = 0; id < LevelTuning::ArenaBackgroundCount; ++id) {
        // The id in the template's name is not the look: id 0 builds look 1 and id 1 builds look
        // 3. The look is captured by value because this local is gone long before the template is
        // built.
        const int look = BackgroundLooks[static_cast<std::size_t>(id)];
        Templates::Register(std::string(LevelTuning::ArenaBackgroundPrefix) + std::to_string(id),
                            [look](SceneObject& root) { BuildBackground(root, look); });
    }
    Templates::Register(std::string(TowerTemplate), BuildTower);
    Templates::Register(std::string(GateTemplate), BuildGate);
    Templates::Register(std::string(NormalGunTemplate), BuildNormalGun);
    Templates::Register(std::string(LazeGunTemplate), BuildLazeGun);
    Templates::Register(std::string(IceGunTemplate), BuildIceGun);
    Templates::Register(std::string(LightingGunTemplate), BuildLightingGun);
    Templates::Register(std::string(CannonGunTemplate), BuildCannonGun);
    Templates::Register(std::string(WaveBannerTemplate), BuildWaveBanner);
    Scenes::Register(std::string(DefenceScene), BuildDefence);
}

} // namespace bg
