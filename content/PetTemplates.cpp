// The pets that walk with the hero, by pet id (LevelTuning::PetPrefix and the id), the zodiac assassin and the
// attack pets' laser beam.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"

#include "core/GameCounts.hpp"
#include "level/LevelTuning.hpp"
#include "level/PetAttackController.hpp"
#include "level/PetBuffController.hpp"
#include "level/PetTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

using namespace PetTuning;

constexpr const char* CharactersLayer = "Characters";
constexpr const char* EffectsLayer = "Effects";
constexpr const char* PetSkeletonFile = "skeletons/pet.json";
/// The attack pets' muzzle, at the front of the head.
constexpr Vector3 MuzzleAt{0.25f, 0.8f, 0};
constexpr float BeamWidth = 0.12f;
constexpr Color BeamColor{1.0f, 0.3f, 0.3f, 0.85f};

/// A buff pet: a glowing orb with two wings, in its pet's colour.
struct Orb {
    Color body;
    Color wings;
};
// Indexed by pet id. An entry is read only when RegisterPets picks the orb build for that id, so
// an empty one suits an attack pet, and a pet moved to the buff kind needs its two colours here.
constexpr std::array<Orb, PetCount> Orbs{{
    {Color::Hex(0x58d68d), Color::Hex(0xd5f5e3)},
    {Color::Hex(0xf5b041), Color::Hex(0xfdebd0)},
    {},
    {},
}};
constexpr Vector2 OrbSize{0.4f, 0.4f};
constexpr Vector2 WingSize{0.3f, 0.16f};
// How far a wing's centre sits to either side. At a width of 0.3 the wing spans 0.09 to 0.39, so
// its inner part overlaps the orb, whose edge is at 0.2.
constexpr float WingX = 0.24f;

void BuildBuffPet(SceneObject& root, int pet) {
    const Orb& orb = Orbs[static_cast<std::size_t>(pet)];
    World& world = root.GetWorld();
    MakeSprite(world, "orb", &root.GetTransform(), {}, Shape::Circle, OrbSize, orb.body)
        .SetSortingLayer(CharactersLayer);
    for (float x : {-WingX, WingX}) {
        SpriteRenderer& wing =
            MakeSprite(world, "wing", &root.GetTransform(), {x, 0.05f, 0.01f}, Shape::Circle, WingSize, orb.wings);
        wing.SetSortingLayer(CharactersLayer);
        // Keeps the wings behind the orb, whose order is left at its default.
        wing.SetSortingOrder(-1);
    }
    // The controller's type takes the size from the pet's tuning row, not the pet id.
    root.AddComponent<PetBuffController>().type = Pets[static_cast<std::size_t>(pet)].size;
}

// Returns the controller so that the caller can add what differs: an attack pet gets a bullet and
// a muzzle, while the assassin keeps this bare setup.
PetAttackController& BuildFighter(SceneObject& root, const std::string& skin, int type) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(PetSkeletonFile));
    skeleton.GetSkeleton().SetSkin(skin);
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(CharactersLayer);
    auto& fighter = root.AddComponent<PetAttackController>();
    fighter.type = type;
    return fighter;
}

void BuildAttackPet(SceneObject& root, int pet) {
    PetAttackController& fighter = BuildFighter(root, "pet" + std::to_string(pet), AttackPetType);
    // Looked up when a pet is built, not when its template is registered, so the beam's template
    // has to be registered by then.
    fighter.bullet = Templates::Find(PetBeamTemplate);
    // A child of the pet, so the point the beam leaves from moves along with it.
    SceneObject& muzzle = root.GetWorld().CreateObject("muzzle", &root.GetTransform());
    muzzle.GetTransform().SetLocalPosition(MuzzleAt);
    fighter.pointAttack = muzzle;
}

void BuildBeam(SceneObject& root) {
    auto& line = root.AddComponent<LineRenderer>();
    line.width = BeamWidth;
    line.SetColor(BeamColor);
    line.SetSortingLayer(EffectsLayer);
}

} // namespace

void RegisterPets() {
    Templates::Register(std::string(PetBeamTemplate), BuildBeam);
    // Each lambda runs after its turn of the loop is over, so it holds its own copies of the id
    // and the kind. Id 2, for example, registers under the prefix followed by "2".
    for (int pet = 0; pet < PetCount; ++pet) {
        const bool attack = Pets[static_cast<std::size_t>(pet)].kind == PetKind::Attack;
        Templates::Register(
            std::string(LevelTuning::PetPrefix) + std::to_string(pet),
            [pet, attack](SceneObject& root) { attack ? BuildAttackPet(root, pet) : BuildBuffPet(root, pet); });
    }
    Templates::Register(std::string(AssassinTemplate),
                        [](SceneObject& root) { BuildFighter(root, "assassin", AssassinType); });
}

} // namespace bg
