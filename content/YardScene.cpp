/*
 * Registers two scenes that build the same playable yard and differ only in the enemy kinds handed
 * to the enemy placer. The builder works in a fixed order: collision rules and the sound player
 * first, then the camera with its follower, the scenery and the drops. The hero comes after these,
 * and the follower, the controls, the test strike and the combo counter are then tied to it, so
 * those steps can't move above its creation. Drops come from a constant table, one object with a
 * label for each entry.
 */
#include "content/EnemyPlacing.hpp"
#include "content/HeroContent.hpp"
#include "content/LevelControls.hpp"
#include "content/LevelFeedback.hpp"
#include "content/Registration.hpp"
#include "content/SoundPlayer.hpp"
#include "content/UiParts.hpp"
#include "core/EnemyKinds.hpp"
#include "core/SceneNames.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/CameraFollow.hpp"
#include "level/CoinDrop.hpp"
#include "level/ComBoController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Controls.hpp"
#include "platform/ui/UiText.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

namespace {

// The yard: flat ground between the level's bounds, the hero, its controls, a few drops to pick up, and the enemy
// placer that brings enemies in to chase the hero.
constexpr float GroundDepth = 4;
// Ground that goes on past each bound, so the strip is 12 units wider than the stretch the hero
// can walk.
constexpr float GroundMargin = 6;
constexpr float ViewHalfHeight = 5.5f;
constexpr Vector3 HeroStart{-4, 0.05f, 0};
constexpr Vector2 PostSize{0.25f, 3};
constexpr float DropHeight = 0.45f;
constexpr Vector2 DropSize{0.45f, 0.45f};
constexpr float DropLabelSize = 0.22f;
/// The combo counter, on the camera, over the hero's side of the view.
constexpr Vector3 ComboAt{-6.5f, 3.2f, 0};

constexpr Color Sky = Color::Hex(0x22314a);
constexpr Color GroundColor = Color::Hex(0x4a6b3a);
constexpr Color PostColor = Color::Hex(0x8b6f47);
constexpr Color HillColor = Color::Hex(0x2e4a62);

// One pickup on the ground. The tag also serves as the object's name, and coins is read only when
// the tag is the coin tag, which is why the other entries leave it at 0.
struct Drop {
    std::string_view tag;
    const char* label;
    Color color;
    float x;
    int coins;
};
constexpr std::array<Drop, 7> Drops{{
    {Tags::Coin, "5", Color::Hex(0xf1c40f), 1, 5},
    {Tags::Coin, "10", Color::Hex(0xf1c40f), 2, 10},
    {Tags::Gem, "gem", Color::Hex(0x5dade2), 3.5f, 0},
    {Tags::Medal, "medal", Color::Hex(0xe59866), 5, 0},
    {Tags::ItemAttack, "ATK", Color::Hex(0xe74c3c), 6.5f, 0},
    {Tags::ItemDefense, "DEF", Color::Hex(0x3498db), 8, 0},
    {Tags::Coin, "25", Color::Hex(0xf1c40f), 10, 25},
}};

SpriteRenderer& Scenery(World& world, const char* name, Vector3 at, Shape shape, Vector2 size, Color color,
                        const char* layer) {
    SpriteRenderer& sprite = MakeSprite(world, name, nullptr, at, shape, size, color);
    sprite.SetSortingLayer(layer);
    return sprite;
}

// Makes one pickup: a tagged trigger area of the same size as its circle, so the hero can overlap
// it without being blocked.
void BuildDrop(World& world, const Drop& drop) {
    SceneObject& object = world.CreateObject(std::string(drop.tag));
    object.SetTag(std::string(drop.tag));
    object.SetLayer(Layers::Pickup);
    object.GetTransform().SetPosition({drop.x, DropHeight, 0});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = Shape::Circle;
    sprite.size = DropSize;
    sprite.SetColor(drop.color);
    sprite.SetSortingLayer("Effects");
    auto& area = object.AddComponent<BoxCollider2D>();
    area.SetSize(DropSize);
    area.SetTrigger(true);
    // A coin's amount lives in this component, while the other kinds are told apart by tag alone.
    if (drop.tag == Tags::Coin) object.AddComponent<CoinDrop>().numberCoin = drop.coins;
    // As a child of the drop, the label moves with it and goes when it goes. Its offset is local:
    // 0.45 above a drop at height 0.45 puts the text at 0.9.
    SceneObject& label = world.CreateObject(std::string(drop.tag) + "/label", &object.GetTransform());
    label.GetTransform().SetLocalPosition({0, 0.45f, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.text = drop.label;
    text.characterSize = DropLabelSize;
    text.SetSortingLayer("Effects");
}

/// The enemies "yard-crowd" starts with: a mix of the ordinary kinds' behaviours.
const std::vector<int> StartingCrowd = {EnemyKinds::FootSoldier, EnemyKinds::Spearman, EnemyKinds::Slime,
                                        EnemyKinds::Witch, EnemyKinds::Assassin};

// Takes the enemy list by value because it is moved into the placer at the end; a caller's own
// list, such as StartingCrowd, stays whole for the next build.
void BuildYard(World& world, std::vector<int> startingEnemies) {
    using namespace HeroTuning;
    Layers::ApplyCollisionRules(world.GetSystem<Physics2D>());
    Instantiate(SoundPlayerTemplate, {});

    SceneObject& cameraObject = world.CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = ViewHalfHeight;
    camera.backgroundColor = Sky;
    auto& follow = cameraObject.AddComponent<CameraFollow>();
    const float left = levelMinX - GroundMargin;
    const float width = levelMaxX - levelMinX + 2 * GroundMargin;

    // The hills are 10 wide but 7.5 apart, so neighbours overlap. They are centred on height 0,
    // and the ground, drawn later in the same layer, hides their lower halves.
    for (int i = 0; i < 5; ++i)
        Scenery(world, "hill", {left + 2 + static_cast<float>(i) * 7.5f, 0, 0}, Shape::Circle, {10, 6}, HillColor,
                "Background");
    SceneObject& ground = world.CreateObject("ground");
    ground.SetTag(std::string(Tags::Ground));
    ground.SetLayer(Layers::Ground);
    // Half the depth below zero puts the top edge at height 0: the centre is at -2 and the box
    // reaches from -4 to 0.
    ground.GetTransform().SetPosition({(levelMinX + levelMaxX) / 2, -GroundDepth / 2, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({width, GroundDepth});
    auto& dirt = ground.AddComponent<SpriteRenderer>();
    dirt.size = {width, GroundDepth};
    dirt.SetColor(GroundColor);
    dirt.SetSortingLayer("Background");
    dirt.SetSortingOrder(1);
    // The level's bounds, where the hero stops.
    for (float x : {levelMinX, levelMaxX})
        Scenery(world, "bound", {x, PostSize.y / 2, 0}, Shape::Rect, PostSize, PostColor, "Background")
            .SetSortingOrder(2);
    for (const Drop& drop : Drops)
        BuildDrop(world, drop);

    SceneObject& heroObject = Instantiate(HeroTemplate, HeroStart);
    // The dereference needs a PlayerController on the hero template's root object; without one
    // there is nothing to refer to.
    auto& hero = *heroObject.GetComponent<PlayerController>();
    // Camera and hero refer to each other, so both links are set here, once both exist.
    follow.Player = heroObject;
    hero.CMR = follow;
    BuildLevelControls(world, cameraObject.GetTransform(), hero);

    MakeText(world, "help", nullptr, {Anchor::Top, {0, -12}, {1200, 24}}, ControlsHelpLine(), 17)
        .SetColor(Color::Hex(0xbdc3c7));
    AddEnemyPlacer(world, std::move(startingEnemies));
    AddTestStrike(world, hero);
    SceneObject& combo = Instantiate(FeedbackTemplates::Combo, {}, 0, &cameraObject.GetTransform());
    // Set as a local position under the camera, so the counter keeps its place in the view while
    // the camera follows the hero.
    combo.GetTransform().SetLocalPosition(ComboAt);
    hero.combo = combo.GetComponent<ComBoController>();
}

} // namespace

// Stores the two builders by name; the yard itself is made when a stored function is called with a
// world.
void RegisterYard() {
    Scenes::Register("yard", [](World& world) { BuildYard(world, {}); });
    // The same yard with a few enemies already coming: bladeguard --scene yard-crowd.
    Scenes::Register("yard-crowd", [](World& world) { BuildYard(world, StartingCrowd); });
}

} // namespace bg
