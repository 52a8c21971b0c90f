// The team arena's content: the arena hero's template and the arena scene, with its director and its flag.
#include "content/ArenaContent.hpp"
#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "core/GameTexts.hpp"
#include "core/SceneNames.hpp"
#include "level/LevelTuning.hpp"
#include "online/arena/ArenaBoxes.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaProtect.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/BoxWeapon.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/PlayerPUN2.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/HeroPosition.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/PickupItem.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>

namespace bg {

namespace {

constexpr Vector3 NameAt{0, 2.6f, 0};
constexpr float NameSize = 0.3f;
constexpr Color NameColor{1.0f, 0.95f, 0.55f, 1};
constexpr Vector3 CountdownAt{0, 3.2f, 0};
constexpr float CountdownSize = 0.5f;
/// The ground the arena is fought on.
constexpr int ArenaGround = 1;
constexpr Vector3 FlagAt{0, 1.0f, 0};
/// The weapon box: a crate the heroes walk into.
constexpr Vector2 BoxSize{0.8f, 0.8f};
constexpr Color BoxColor{0.85f, 0.65f, 0.3f, 1};
/// Each team's zone stands at its end of the arena, behind its spawn: a hero that falls back is safe there.
constexpr float ZoneX[2] = {-9.0f, 9.0f};
constexpr float ZoneY = 0.2f;
constexpr Vector2 ZoneSize{2 * ArenaProtect::Radius, 0.2f};
constexpr Color ZoneColor[2] = {{0.9f, 0.3f, 0.3f, 0.4f}, {0.3f, 0.5f, 0.95f, 0.4f}};

void BuildWeaponBox(SceneObject& root) {
    root.SetLayer(Layers::Pickup);
    root.AddComponent<NetworkView>();
    root.AddComponent<PickupItem>();
    auto& icon = root.AddComponent<SpriteRenderer>();
    icon.size = BoxSize;
    icon.SetColor(BoxColor);
    icon.SetSortingLayer("Effects");
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetSize(BoxSize);
    box.SetTrigger(true);
    root.AddComponent<BoxWeapon>().iconWeapon = icon;
}

template <class Hero>
void BuildArenaHeroOf(SceneObject& root) {
    // The view comes first, so that it holds its id when the hero sets itself up.
    root.AddComponent<NetworkView>();
    BuildHeroBody(root);
    auto& hero = root.AddComponent<Hero>();
    DressHero(root, hero);
    SceneObject& name = root.GetWorld().CreateObject("player name", &root.GetTransform());
    name.GetTransform().SetLocalPosition(NameAt);
    auto& label = name.AddComponent<TextMesh>();
    label.characterSize = NameSize;
    label.SetColor(NameColor);
    label.SetSortingLayer("Effects");
    hero.txtPlayerName = label;
    SceneObject& countdown = root.GetWorld().CreateObject("respawn countdown", &root.GetTransform());
    countdown.GetTransform().SetLocalPosition(CountdownAt);
    auto& seconds = countdown.AddComponent<TextMesh>();
    seconds.characterSize = CountdownSize;
    seconds.SetColor(NameColor);
    seconds.SetSortingLayer("Effects");
    hero._timeHoiSinhTxt = seconds;
    // Its place travels on a view of its own: the owner writes it, copies ease to it and snap on a respawn.
    SceneObject& place = root.GetWorld().CreateObject("hero position", &root.GetTransform());
    place.AddComponent<NetworkView>();
    place.AddComponent<HeroPosition>();
}

void BuildArenaHero(SceneObject& root) {
    BuildArenaHeroOf<PlayerArena>(root);
}

void BuildArena(World& world) {
    GameTexts::Ensure();
    Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(ArenaGround), {});
    SceneObject& director = world.CreateObject("arena director");
    director.AddComponent<NetworkView>().SetViewID(ArenaWire::DirectorViewId);
    director.AddComponent<ArenaController>();
    director.AddComponent<ArenaBoxes>();
    for (int team : {ArenaWire::Red, ArenaWire::Blue}) {
        SceneObject& zone = world.CreateObject(team == ArenaWire::Red ? "red zone" : "blue zone");
        zone.GetTransform().SetPosition({ZoneX[team], ZoneY, 0});
        zone.AddComponent<NetworkView>().SetViewID(ArenaWire::ZoneViewId[team]);
        zone.AddComponent<ArenaProtect>()._type = team;
        auto& ground = zone.AddComponent<SpriteRenderer>();
        ground.size = ZoneSize;
        ground.SetColor(ZoneColor[team]);
        ground.SetSortingLayer("Effects");
    }
    SceneObject& flag = world.CreateObject("arena flag");
    flag.GetTransform().SetPosition(FlagAt);
    flag.AddComponent<NetworkView>().SetViewID(ArenaWire::FlagViewId);
    flag.AddComponent<TargetController>();
}

} // namespace

void BuildArenaTwin(SceneObject& root) {
    BuildArenaHeroOf<PlayerPUN2>(root);
}

void RegisterArena() {
    Templates::Register(std::string(ArenaWire::ArenaHeroTemplate), BuildArenaHero);
    Templates::Register(std::string(ArenaWire::BoxTemplate), BuildWeaponBox);
    Scenes::Register(std::string(ArenaWire::ArenaScene), BuildArena);
}

} // namespace bg
