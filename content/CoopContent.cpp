// The online co-op match's content: the networked hero's template and the co-op scene the heroes meet in.
#include "content/CoopContent.hpp"

#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyTuning.hpp"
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
#include "online/defence/TurretPUN.hpp"
#include "online/hero/HeroPosition.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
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
    SceneObject& director = world.CreateObject("co-op director");
    director.AddComponent<NetworkView>().SetViewID(CoopDirectorViewId);
    director.AddComponent<DefensePUN>();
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
}

} // namespace

void RegisterCoop() {
    Templates::Register(std::string(CoopHeroTemplate), BuildCoopHero);
    Templates::Register(std::string(CoopTurretBullet),
                        [](SceneObject& root) { BuildCoopBullet(root, BulletTuning::Resources::TurretBullet); });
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
        });
    }
    Templates::Register(std::string(SystemDefenseOnline::StartTemplate), [](SceneObject& root) {
        root.AddComponent<NetworkView>();
        root.AddComponent<LoadDefenseMultiplayer>();
    });
    Scenes::Register(std::string(CoopScene), BuildCoop);
}

} // namespace bg
