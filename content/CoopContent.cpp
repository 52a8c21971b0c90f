// The online co-op match's content: the networked hero's template and the co-op scene the heroes meet in.
#include "content/CoopContent.hpp"

#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/TurretPUN.hpp"
#include "online/hero/PlayerPUN.hpp"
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
/// The castle's turrets and its gate, each with the scene view id after the director's.
struct CoopTurret {
    std::string_view templateName;
    Vector3 at;
};
constexpr std::array<CoopTurret, 6> CoopTurrets{{
    {DefenceTuning::GateTemplate, {0, 0.8f, 0}},
    {DefenceTuning::NormalGunTemplate, {-1.2f, 4.2f, 0}},
    {DefenceTuning::LazeGunTemplate, {1.2f, 4.2f, 0}},
    {DefenceTuning::IceGunTemplate, {-1.2f, 5.6f, 0}},
    {DefenceTuning::LightingGunTemplate, {1.2f, 5.6f, 0}},
    {DefenceTuning::CannonGunTemplate, {0, 7, 0}},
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
}

void BuildCoop(World& world) {
    Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(CoopGround), {});
    SceneObject& director = world.CreateObject("co-op director");
    director.AddComponent<NetworkView>().SetViewID(CoopDirectorViewId);
    director.AddComponent<DefensePUN>();
    int viewId = CoopDirectorViewId;
    for (const CoopTurret& turret : CoopTurrets) {
        SceneObject& made = Instantiate(std::string(turret.templateName), turret.at);
        made.AddComponent<NetworkView>().SetViewID(++viewId);
        made.AddComponent<TurretPUN>();
    }
}

} // namespace

void RegisterCoop() {
    Templates::Register(std::string(CoopHeroTemplate), BuildCoopHero);
    Scenes::Register(std::string(CoopScene), BuildCoop);
}

} // namespace bg
