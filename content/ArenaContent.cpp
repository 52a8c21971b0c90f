// The team arena's content: the arena hero's template and the arena scene, with its director and its flag.
#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "core/GameTexts.hpp"
#include "level/LevelTuning.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/HeroPosition.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>

namespace bg {

namespace {

constexpr Vector3 NameAt{0, 2.6f, 0};
constexpr float NameSize = 0.3f;
constexpr Color NameColor{1.0f, 0.95f, 0.55f, 1};
/// The ground the arena is fought on.
constexpr int ArenaGround = 1;
constexpr Vector3 FlagAt{0, 1.0f, 0};

void BuildArenaHero(SceneObject& root) {
    // The view comes first, so that it holds its id when the hero sets itself up.
    root.AddComponent<NetworkView>();
    BuildHeroBody(root);
    auto& hero = root.AddComponent<PlayerArena>();
    DressHero(root, hero);
    SceneObject& name = root.GetWorld().CreateObject("player name", &root.GetTransform());
    name.GetTransform().SetLocalPosition(NameAt);
    auto& label = name.AddComponent<TextMesh>();
    label.characterSize = NameSize;
    label.SetColor(NameColor);
    label.SetSortingLayer("Effects");
    hero.txtPlayerName = label;
    // Its place travels on a view of its own: the owner writes it, copies ease to it and snap on a respawn.
    SceneObject& place = root.GetWorld().CreateObject("hero position", &root.GetTransform());
    place.AddComponent<NetworkView>();
    place.AddComponent<HeroPosition>();
}

void BuildArena(World& world) {
    GameTexts::Ensure();
    Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(ArenaGround), {});
    SceneObject& director = world.CreateObject("arena director");
    director.AddComponent<NetworkView>().SetViewID(ArenaWire::DirectorViewId);
    director.AddComponent<ArenaController>();
    SceneObject& flag = world.CreateObject("arena flag");
    flag.GetTransform().SetPosition(FlagAt);
    flag.AddComponent<NetworkView>().SetViewID(ArenaWire::FlagViewId);
    flag.AddComponent<TargetController>();
}

} // namespace

void RegisterArena() {
    Templates::Register(std::string(ArenaWire::ArenaHeroTemplate), BuildArenaHero);
    Scenes::Register(std::string(ArenaWire::ArenaScene), BuildArena);
}

} // namespace bg
