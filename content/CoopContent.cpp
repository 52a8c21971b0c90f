// The online co-op match's content: the networked hero's template and the co-op scene the heroes meet in.
#include "content/CoopContent.hpp"

#include "content/HeroContent.hpp"
#include "content/LevelScene.hpp"
#include "content/Registration.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyTuning.hpp"
#include "level/BuffaloDoor.hpp"
#include "level/BulletTuning.hpp"
#include "level/CannonGun.hpp"
#include "level/DefenceTuning.hpp"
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
};
constexpr int CoopGateViewId = CoopDirectorViewId + 1;
/// The castle's own view, after the turrets'.
constexpr int CoopCastleViewId = CoopGateViewId + 6;
constexpr Vector3 CastleAt{0, 0, 0.2f};
constexpr Vector3 GateAt{0, 0, -0.1f};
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
    {DefenceTuning::NormalGunTemplate, {0.9f, 1.2f, -0.05f}},
    {DefenceTuning::LazeGunTemplate, {0.7f, 2.8f, -0.05f}},
    {DefenceTuning::IceGunTemplate, {0.9f, 2.0f, -0.05f}},
    {DefenceTuning::LightingGunTemplate, {-0.7f, 2.8f, -0.05f}},
    {DefenceTuning::CannonGunTemplate, {-0.9f, 2.0f, -0.05f}},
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
    root.AddComponent<CastlePUN>();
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
    // The castle, under its scene id.
    SceneObject& castle = Instantiate(std::string(CoopTuning::CastleTemplate), CastleAt);
    castle.GetComponent<NetworkView>()->SetViewID(CoopCastleViewId);
    int viewId = CoopGateViewId;
    for (const CoopTurret& turret : CoopTurrets) {
        SceneObject& made = Instantiate(std::string(turret.templateName), turret.at);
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
