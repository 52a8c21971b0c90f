// The online co-op match's content: the networked hero's template and the co-op scene the heroes meet in.
#include "content/CoopContent.hpp"

#include "content/HeroContent.hpp"
#include "content/LevelControls.hpp"
#include "content/LevelScene.hpp"
#include "content/Registration.hpp"
#include "content/UpgradePanel.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/BuffaloDoor.hpp"
#include "level/BulletTuning.hpp"
#include "level/CannonGun.hpp"
#include "level/DefenceTuning.hpp"
#include "level/DefenceTurret.hpp"
#include "level/LevelTuning.hpp"
#include "level/MyTowerController.hpp"
#include "level/NormalGun.hpp"
#include "online/defence/BulletPUN.hpp"
#include "online/defence/CastlePUN.hpp"
#include "online/defence/CoopTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "online/defence/PickupPUN.hpp"
#include "online/defence/TurretPUN.hpp"
#include "online/hero/HeroPosition.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Button.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

constexpr Vector3 NameAt{0, 2.6f, 0};
constexpr Vector3 CountryAt{0, 3.0f, 0};
constexpr float NameSize = 0.3f;
constexpr Color NameColor{1.0f, 0.95f, 0.55f, 1};
/// The ground the co-op match is fought on.
constexpr int CoopGround = 1;
/// The castle's turrets, each with the scene view id after the one before; the first comes after the director's and
/// the gate's, which comes with the castle.
struct CoopTurret {
    std::string_view templateName;
    Vector3 at;
    /// Its button's label on the upgrade panel.
    const char* label;
};
constexpr int CoopGateViewId = CoopDirectorViewId + 1;
/// The castle's own view, after the turrets'.
constexpr int CoopCastleViewId = CoopGateViewId + 6;
constexpr Vector3 CastleAt{0, 0, 0.2f};
constexpr Vector3 GateAt{0, 0, -0.1f};
/// The touch area over the tower that opens its panel.
constexpr std::string_view CastleTapName = "tower";
/// The gate's push bullet as every client holds a copy of it.
constexpr std::string_view CoopGatePush = "coop/gatePush";
/// The camera over the castle, and the captions at the top of its view.
constexpr Vector3 CameraAt{0, 2.5f, -10};
constexpr float ViewHalfHeight = 5.5f;
constexpr Vector3 StageCaptionAt{-7.4f, 4.85f, 0};
constexpr Vector3 WaveCaptionAt{-0.5f, 4.85f, 0};
constexpr Vector3 DiamondCaptionAt{6.2f, 4.85f, 0};
constexpr float CaptionSize = 0.32f;
constexpr int CaptionOrder = 2;
constexpr std::array<CoopTurret, 5> CoopTurrets{{
    {DefenceTuning::NormalGunTemplate, {0.9f, 1.2f, -0.05f}, "level.gun.right"},
    {DefenceTuning::LazeGunTemplate, {0.7f, 2.8f, -0.05f}, "level.laser"},
    {DefenceTuning::IceGunTemplate, {0.9f, 2.0f, -0.05f}, "level.ice"},
    {DefenceTuning::LightingGunTemplate, {-0.7f, 2.8f, -0.05f}, "level.lightning"},
    {DefenceTuning::CannonGunTemplate, {-0.9f, 2.0f, -0.05f}, "level.cannon"},
}};

void BuildCoopHero(SceneObject& root) {
    // The view comes first, so that it holds its id when the hero sets itself up.
    root.AddComponent<NetworkView>();
    BuildHeroBody(root);
    auto& hero = root.AddComponent<PlayerPUN>();
    DressHero(root, hero);
    SceneObject& name = root.GetWorld().CreateObject("player name", &root.GetTransform());
    name.GetTransform().SetLocalPosition(NameAt);
    auto& label = name.AddComponent<TextMesh>();
    label.characterSize = NameSize;
    label.SetColor(NameColor);
    label.SetSortingLayer("Effects");
    hero.txtPlayerName = label;
    SceneObject& country = root.GetWorld().CreateObject("player country", &root.GetTransform());
    country.GetTransform().SetLocalPosition(CountryAt);
    auto& code = country.AddComponent<TextMesh>();
    code.characterSize = NameSize;
    code.SetSortingLayer("Effects");
    hero.txtCountry = code;
    // Its place travels on a view of its own, so the hero's own stream keeps its list.
    SceneObject& place = root.GetWorld().CreateObject("hero position", &root.GetTransform());
    place.AddComponent<NetworkView>();
    place.AddComponent<HeroPosition>();
}

/// An enemy of the co-op match: the offline enemy of its kind, networked.
void BuildCoopEnemy(SceneObject& root, int kind) {
    root.AddComponent<NetworkView>();
    Templates::Build(Templates::Find(EnemyKinds::TemplateName(kind)), root);
    root.AddComponent<EnemyPUN>();
}

void BuildCoopCastle(SceneObject& root) {
    root.AddComponent<NetworkView>();
    Templates::Build(Templates::Find(DefenceTuning::TowerTemplate), root);
    auto& castle = root.AddComponent<CastlePUN>();
    // A tap on the castle opens its panel only while the match is played.
    if (Transform* tap = root.GetTransform().Find(std::string(CastleTapName))) {
        if (auto* button = tap->GetObject().GetComponent<Button>()) {
            if (auto* tower = root.GetComponent<MyTowerController>())
                button->onClick.Remove(*tower, &MyTowerController::OnclickTower);
            button->onClick.Add(castle, &CastlePUN::OnClickOpen);
        }
    }
}

/// The castle's upgrade panel, as the single-player tower's: the castle, the gate and each turret, whose slots
/// the castle's level opens; every purchase goes through the master client.
void BuildCoopUpgradePanel(World& world, Transform& view, SceneObject& castleObject, SceneObject& gateObject,
                           const std::array<SceneObject*, CoopTurrets.size()>& turrets) {
    using namespace UpgradePanel;
    auto& castle = *castleObject.GetComponent<CastlePUN>();
    auto& tower = *castleObject.GetComponent<MyTowerController>();
    SceneObject& panel = MakeBoard(world, view);
    Transform& board = panel.GetTransform();
    tower.systemUpgrade = panel;
    const Control castleButton = UpgradeButton(world, board, "upgrade tower", TowerButtonAt, "level.tower", castle,
                                               &CastlePUN::OnClickUpgradeCastle);
    tower.textMeshPrice = castleButton.price;
    tower.textMeshLevelTowerBtn = LevelAboveButton(world, castleButton, "tower");
    if (auto* gate = gateObject.GetComponent<DefenceTurret>()) {
        const Control gateButton = UpgradeButton(world, board, "upgrade gate", GateButtonAt, "level.gate",
                                                 *gateObject.GetComponent<TurretPUN>(), &TurretPUN::OnclickUpgrade);
        gate->textMeshprice = gateButton.price;
        gate->textMeshLevel = LevelAboveButton(world, gateButton, "gate");
    }
    for (std::size_t i = 0; i < turrets.size(); ++i) {
        auto* turret = turrets[i]->GetComponent<DefenceTurret>();
        if (!turret) continue;
        const std::string name = "upgrade slot " + std::to_string(i + 1);
        const Control button = UpgradeButton(world, board, name, SlotButtonAt(i), CoopTurrets[i].label,
                                             *turrets[i]->GetComponent<TurretPUN>(), &TurretPUN::OnclickUpgrade);
        turret->textMeshprice = button.price;
        turret->textMeshLevel = LevelAboveButton(world, button, name);
        tower.systemGun.push_back(*turrets[i]);
        tower.systemBtn.push_back(button.place);
    }
    CloseButton(world, board, castle, &CastlePUN::OnClickClose);
    panel.SetActive(false);
}

/// A turret's bullet as every client holds a copy of it: the single-player one, networked.
void BuildCoopBullet(SceneObject& root, std::string_view offline) {
    root.AddComponent<NetworkView>();
    Templates::Build(Templates::Find(offline), root);
    root.AddComponent<BulletPUN>();
}

void BuildCoop(World& world) {
    GameTexts::Ensure();
    Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(CoopGround), {});
    // The view over the castle, with the match's captions along its top.
    SceneObject& camera = world.CreateObject("camera");
    camera.GetTransform().SetPosition(CameraAt);
    camera.AddComponent<Camera>().orthographicSize = ViewHalfHeight;
    Transform& view = camera.GetTransform();
    SceneObject& background = world.CreateObject("background point");
    SceneObject& director = world.CreateObject("co-op director");
    director.AddComponent<NetworkView>().SetViewID(CoopDirectorViewId);
    auto& match = director.AddComponent<DefensePUN>();
    match.pointInstanceBG = background;
    match.txtStage = LevelText(world, "stage", view, StageCaptionAt, CaptionSize, CaptionOrder);
    match.txtWave = LevelText(world, "wave", view, WaveCaptionAt, CaptionSize, CaptionOrder);
    match.txtDiamond = LevelText(world, "diamonds", view, DiamondCaptionAt, CaptionSize, CaptionOrder);
    // The hero's controls, which the director passes on to the local player's hero once it is in.
    BuildCoopControls(world, view, match);
    // The castle, under its scene id.
    SceneObject& castle = Instantiate(std::string(CoopTuning::CastleTemplate), CastleAt);
    castle.GetComponent<NetworkView>()->SetViewID(CoopCastleViewId);
    int viewId = CoopGateViewId;
    std::array<SceneObject*, CoopTurrets.size()> turrets{};
    for (std::size_t i = 0; i < CoopTurrets.size(); ++i) {
        const CoopTurret& turret = CoopTurrets[i];
        SceneObject& made = Instantiate(std::string(turret.templateName), turret.at);
        turrets[i] = &made;
        made.AddComponent<NetworkView>().SetViewID(++viewId);
        made.AddComponent<TurretPUN>();
        if (auto* gun = made.GetComponent<NormalGun>()) gun->bullet = Templates::Find(CoopTurretBullet);
        if (auto* cannon = made.GetComponent<CannonGun>()) cannon->bullet = Templates::Find(CoopTurretShell);
    }
    // The gate at the castle's foot, its shots sent by the master like the turrets'.
    SceneObject& gate = Instantiate(std::string(DefenceTuning::GateTemplate), GateAt);
    gate.AddComponent<NetworkView>().SetViewID(CoopGateViewId);
    gate.AddComponent<TurretPUN>();
    if (auto* door = gate.GetComponent<BuffaloDoor>()) door->bullet = Templates::Find(CoopGatePush);
    BuildCoopUpgradePanel(world, view, castle, gate, turrets);
}

} // namespace

void RegisterCoop() {
    Templates::Register(std::string(CoopHeroTemplate), BuildCoopHero);
    Templates::Register(std::string(CoopTurretBullet),
                        [](SceneObject& root) { BuildCoopBullet(root, BulletTuning::Resources::TurretBullet); });
    Templates::Register(std::string(CoopGatePush),
                        [](SceneObject& root) { BuildCoopBullet(root, BulletTuning::Resources::TurretPush); });
    Templates::Register(std::string(CoopTurretShell),
                        [](SceneObject& root) { BuildCoopBullet(root, BulletTuning::Resources::TurretShell); });
    for (int kind = 0; kind < CoopTuning::KindCount; ++kind)
        Templates::Register(CoopTuning::EnemyTemplate(kind), [kind](SceneObject& root) { BuildCoopEnemy(root, kind); });
    Templates::Register(std::string(CoopTuning::CastleTemplate), BuildCoopCastle);
    for (const auto& pickup : {std::pair{CoopTuning::DamagePickupTemplate, EnemyTuning::DamageDropTemplate},
                               std::pair{CoopTuning::DefensePickupTemplate, EnemyTuning::DefenseDropTemplate}}) {
        Templates::Register(std::string(pickup.first), [offline = pickup.second](SceneObject& root) {
            root.AddComponent<NetworkView>();
            Templates::Build(Templates::Find(offline), root);
            root.AddComponent<PickupPUN>();
        });
    }
    Templates::Register(std::string(SystemDefenseOnline::StartTemplate), [](SceneObject& root) {
        root.AddComponent<NetworkView>();
        root.AddComponent<LoadDefenseMultiplayer>();
    });
    Scenes::Register(std::string(CoopScene), BuildCoop);
}

} // namespace bg
