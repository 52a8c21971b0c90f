// The level scene of the story stages: the map's background and ground, the hero with its controls, the in-level
// texts and gauges, the pause button and the level director with its spawn pool; and the templates it makes:
// backgrounds and grounds by map, and the pause and result dialogs, the defence run's among them.
#include "content/LevelScene.hpp"

#include "content/HeroContent.hpp"
#include "content/LevelControls.hpp"
#include "content/Registration.hpp"
#include "content/SoundPlayer.hpp"
#include "content/UiParts.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "core/SceneNames.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/CameraFollow.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "level/SystemPause.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ToneClip.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bg {

namespace {

using namespace LevelTuning;

// Half the height, so the view is 11 units tall. The display positions below are measured from its
// centre and must stay within 5.5 up or down: the labels at 4.85 sit 0.65 under the top edge.
constexpr float ViewHalfHeight = 5.5f;
// The ground's surface lies at y 0 in BuildGround, so the hero starts a hair above it, not inside
// its collider.
constexpr Vector3 HeroStart{-8, 0.05f, 0};
// BuildGround centres the block at minus half of this, so a depth of 4 spans y -4 to 0 and the
// surface stays at 0 whatever the depth.
constexpr float GroundDepth = 4;
constexpr float GroundMargin = 8;
/// The ground reaches past the level's bounds on both sides.
constexpr float GroundWidth = HeroTuning::levelMaxX - HeroTuning::levelMinX + 2 * GroundMargin;
// The posts are centred at half this height, 1.5, so that their feet stand on the ground's surface
// at 0.
constexpr Vector2 PostSize{0.25f, 3};
// LevelText puts its labels on this layer too, so between the controls, gauges, dialogs and texts
// the sorting order alone decides what covers what.
constexpr const char* ControlsLayer = "Controls";

// The display, in units from the camera's centre.
constexpr Vector3 StageLabelAt{-7.4f, 4.85f, 0};
constexpr Vector3 WaveLabelAt{-0.5f, 4.85f, 0};
constexpr Vector3 MaxWaveAt{1.3f, 4.85f, 0};
constexpr float LabelSize = 0.36f;
// The two gauges are 0.4 apart. With its frame a bar is 0.22 + 0.08 = 0.3 high, which leaves a gap
// of 0.1 between them; a taller BarSize needs a wider step here.
constexpr Vector3 ExpBarAt{-6.9f, 4.2f, 0};
constexpr Vector3 SpecialBarAt{-6.9f, 3.8f, 0};
constexpr Vector2 BarSize{4, 0.22f};
constexpr Vector3 PauseAt{8.8f, 4.75f, 0};
constexpr Vector2 PauseSize{0.8f, 0.8f};
// This and HealAt are offsets from the controls object, while PauseAt and the labels are offsets
// from the camera.
constexpr Vector3 SpecialAt{6.5f, -2.55f, 0};
constexpr Vector2 SpecialSize{1.1f, 1.1f};
constexpr Vector3 HealAt{4.85f, -2.55f, 0};
constexpr Vector2 HealSize{1.0f, 1.0f};
// The place of the "point mid" object, which rides on the camera and is given to the director as
// pointMid.
constexpr Vector3 DialogAt{0, 0.3f, 0};
/// Dialogs draw their board over the controls, and their texts and buttons over the board.
constexpr int BoardOrder = 3;
constexpr int DialogTextOrder = 4;
// A button's label draws one above this (6) and the pause dialog's off marks two above it (7), so
// raising one of these orders means checking the whole ladder from 3 to 7.
constexpr int DialogButtonOrder = 5;

constexpr Color Frame = Color::Hex(0x1b2631);
constexpr Color ExpColor = Color::Hex(0x58d68d);
constexpr Color SpecialColor = Color::Hex(0xaf7ac5);
constexpr Color PauseColor = Color::Hex(0x5d6d7e);
constexpr Color HealColor = Color::Hex(0x27ae60);
constexpr Color HealOverlayColor{0, 0, 0, 0.55f};
constexpr Color BoardColor = Color::Hex(0x212f3d);
constexpr Color DialogButtonColor = Color::Hex(0x2874a6);
constexpr Color OffMarkColor = Color::Hex(0xc0392b);

/// Each map's sky, far hills and ground.
struct MapLook {
    Color sky;
    Color hills;
    Color ground;
};
// The index is the map number, and BackgroundLimit is the last valid one, hence the + 1. A row too
// many does not compile, but a raised limit without a new row does, and leaves that map with
// default colours.
constexpr std::array<MapLook, BackgroundLimit + 1> Maps{{
    {Color::Hex(0x22314a), Color::Hex(0x2e4a62), Color::Hex(0x4a6b3a)}, // meadows
    {Color::Hex(0x3b2a40), Color::Hex(0x5b3a52), Color::Hex(0x6e5a3a)}, // dusk hills
    {Color::Hex(0x1f3a3a), Color::Hex(0x2f5a4a), Color::Hex(0x3a5a2a)}, // forest
    {Color::Hex(0x4a3a22), Color::Hex(0x7a5a32), Color::Hex(0x9a7a4a)}, // desert
    {Color::Hex(0x2a2a3a), Color::Hex(0x4a4a5a), Color::Hex(0x6a6a7a)}, // snow peaks
}};

/// A dialog's button, bound to a handler of the dialog's component.
template <class C>
SceneObject& DialogButton(SceneObject& root, std::string_view name, Vector3 at, const char* label, C& dialog,
                          void (C::*handler)()) {
    // C is deduced from the dialog and from the handler alike, so the handler has to be declared
    // in the dialog's own class: one inherited from a base would not match. The label's text is
    // looked up as the button is built.
    TouchButton made = MakeTouchButton(root.GetWorld(), name, root.GetTransform(), at, Shape::Rect, {2.4f, 0.8f},
                                       DialogButtonColor, Locale::Text(label).c_str(), {});
    made.button.onClick.Add(dialog, handler);
    // Over the dialog's board.
    made.object.GetComponent<SpriteRenderer>()->SetSortingOrder(DialogButtonOrder);
    // Raising the face alone would hide the label behind it, so the texts directly under the
    // button go one order higher, to 6. Children without a TextMesh keep their order.
    for (Transform* child : made.object.GetTransform().Children()) {
        if (auto* text = child->GetObject().GetComponent<TextMesh>()) text->SetSortingOrder(DialogButtonOrder + 1);
    }
    // Returns the button's own object, so that the caller can keep a handle to it or hang more on
    // it, as OffMark does.
    return made.object;
}

// The board sits at the root's origin. The dialogs hang their texts on it and so place them from
// the board's centre.
SceneObject& Board(SceneObject& root, Vector2 size) {
    return LevelSprite(root.GetWorld(), "board", root.GetTransform(), {}, Shape::Rect, size, BoardColor, ControlsLayer,
                       BoardOrder);
}

// The texts stay empty here and are handed to the component by handle. In the lower row the
// buttons are 2.4 wide at -2.6, 0 and 2.6, so they stand 0.2 apart and end at 3.8, inside the
// board's half width of 4.
void BuildWinDialog(SceneObject& root) {
    World& world = root.GetWorld();
    auto& dialog = root.AddComponent<SystemWinController>();
    Transform& board = Board(root, {8, 5.6f}).GetTransform();
    dialog.textMeshStage = LevelText(world, "title", board, {0, 2.1f, 0}, 0.5f, DialogTextOrder);
    dialog.textMeshCoin = LevelText(world, "bonus", board, {0, 1.35f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshGem = LevelText(world, "bonus gems", board, {0, 0.8f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshCoinDrop = LevelText(world, "coins", board, {0, 0.25f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshGemDrop = LevelText(world, "gems", board, {0, -0.3f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshKill = LevelText(world, "kills", board, {0, -0.85f, 0}, LabelSize, DialogTextOrder);
    dialog.btnReplay =
        DialogButton(root, "replay", {-2.6f, -2.0f, 0}, "level.replay", dialog, &SystemWinController::OnclickReplay);
    DialogButton(root, "home", {0, -2.0f, 0}, "level.home", dialog, &SystemWinController::OnclickHome);
    dialog.btnNext =
        DialogButton(root, "next", {2.6f, -2.0f, 0}, "level.next", dialog, &SystemWinController::OnclickNext);
    // The board ends at y -2.8, so this button, from -3.3 to -2.5, straddles its lower edge and
    // clears the row above by 0.1.
    dialog._btnX2 = DialogButton(root, "double", {0, -2.9f, 0}, "x2", dialog, &SystemWinController::OnclickX2);
}

// Built like the win dialog, without the bonus lines, the next button and the doubling. Two
// buttons at -1.6 and 1.6 leave 0.8 between them.
void BuildLoseDialog(SceneObject& root) {
    World& world = root.GetWorld();
    auto& dialog = root.AddComponent<SystemLoseController>();
    Transform& board = Board(root, {8, 5.2f}).GetTransform();
    dialog.textMeshStage = LevelText(world, "title", board, {0, 1.9f, 0}, 0.5f, DialogTextOrder);
    dialog.textMeshCoinDrop = LevelText(world, "coins", board, {0, 0.8f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshGemdrop = LevelText(world, "gems", board, {0, 0.2f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshKill = LevelText(world, "kills", board, {0, -0.4f, 0}, LabelSize, DialogTextOrder);
    dialog.btnReplay =
        DialogButton(root, "replay", {-1.6f, -1.8f, 0}, "level.replay", dialog, &SystemLoseController::OnclickReplay);
    DialogButton(root, "home", {1.6f, -1.8f, 0}, "level.home", dialog, &SystemLoseController::OnclickHome);
}

void BuildDefenceLoseDialog(SceneObject& root) {
    World& world = root.GetWorld();
    auto& dialog = root.AddComponent<SystemLoseGameDefense>();
    Transform& board = Board(root, {8, 4.4f}).GetTransform();
    // The title is fixed, so it is written here and no handle is kept; the component gets the wave
    // and medal lines.
    LevelText(world, "title", board, {0, 1.5f, 0}, 0.5f, DialogTextOrder, Locale::Text("level.defence.lost"));
    dialog.textMeshWave = LevelText(world, "wave", board, {0, 0.6f, 0}, LabelSize, DialogTextOrder);
    dialog.textMeshmedal = LevelText(world, "medals", board, {0, 0, 0}, LabelSize, DialogTextOrder);
    dialog.btnReplay =
        DialogButton(root, "replay", {-1.6f, -1.3f, 0}, "level.replay", dialog, &SystemLoseGameDefense::OnclickReplay);
    DialogButton(root, "home", {1.6f, -1.3f, 0}, "level.home", dialog, &SystemLoseGameDefense::OnclickHome);
}

// The mark is a child of the button, so it moves and scales with it. At x 0.9 and 0.3 wide it ends
// at 1.05, inside the button's half width of 1.2. It starts hidden, and the returned object lets
// the dialog switch it on.
SceneObject& OffMark(SceneObject& button) {
    SceneObject& mark = LevelSprite(button.GetWorld(), button.Name() + "/off", button.GetTransform(), {0.9f, 0, 0},
                                    Shape::Circle, {0.3f, 0.3f}, OffMarkColor, ControlsLayer, DialogButtonOrder + 2);
    mark.SetActive(false);
    return mark;
}

void BuildPauseDialog(SceneObject& root) {
    World& world = root.GetWorld();
    auto& dialog = root.AddComponent<SystemPause>();
    SceneObject& board = Board(root, {6, 6});
    // The component keeps the board itself, not the root, as the part it moves in and out.
    dialog.board = board;
    LevelText(world, "title", board.GetTransform(), {0, 2.3f, 0}, 0.5f, DialogTextOrder, Locale::Text("level.paused"));
    // The buttons ride on the board, so they scale in and out with it.
    SceneObject& panel = board;
    // Returns a pointer, because replay, menu, sound and music are needed again after they are
    // made, while the result for continue is dropped.
    auto button = [&](std::string_view name, float y, const char* label, void (SystemPause::*handler)()) {
        return &DialogButton(panel, name, {0, y, 0}, label, dialog, handler);
    };
    button("continue", 1.2f, "level.continue", &SystemPause::OnclickContinue);
    SceneObject* replay = button("replay", 0.2f, "level.replay", &SystemPause::OnclickReplay);
    SceneObject* menu = button("menu", -0.8f, "level.menu", &SystemPause::OnclickMenu);
    // The menu button goes to the hub when there is one; a defence run replays through it.
    const bool menus = Scenes::Exists(MenuScene);
    menu->GetTransform().Parent()->GetObject().SetActive(menus);
    replay->GetTransform().Parent()->GetObject().SetActive(menus || !GameManager::isDefense);
    // Sound and music share the button's look, and each gets its own off mark; the component keeps
    // the marks, not the buttons.
    dialog.OFFSound = OffMark(*button("sound", -1.8f, "hub.sound", &SystemPause::OnclickSound));
    dialog.OFFMusic = OffMark(*button("music", -2.6f, "hub.music", &SystemPause::OnclickMusic));
}

/// Two tunes for the fights: a driving bass under a short minor figure, at two tempos and keys.
std::vector<AudioClipPtr> LevelTunes() {
    // A function-local static: the notes are worked out on the first call, and later calls hand
    // back a copy of the finished list, so reopening a level does not build the tunes again.
    static const std::vector<AudioClipPtr> tunes = [] {
        std::vector<AudioClipPtr> made;
        // MIDI note numbers, four roots a tune. The bass plays the root itself and the lead plays
        // two octaves (24 semitones) above it.
        constexpr std::array<std::array<int, 4>, 2> Roots{{{45, 41, 43, 40}, {50, 46, 48, 45}}};
        // Seconds per beat, from 140 and 126 beats a minute. Each note lasts half a beat, about
        // 0.214 s in the first tune and 0.238 s in the second.
        constexpr std::array<float, 2> Beats{60.0f / 140.0f, 60.0f / 126.0f};
        // Semitones above the lead's root; the 3 makes it minor and the 12 is the octave. Eight
        // steps of half a beat fill four beats for each root.
        constexpr std::array<int, 8> Figure{0, 3, 7, 12, 10, 7, 3, 7};
        for (std::size_t t = 0; t < Roots.size(); ++t) {
            std::vector<Note> lead;
            std::vector<Note> bass;
            for (int root : Roots[t]) {
                // Equal temperament from note 69 at 440 Hz. Root 45 gives the bass 440 * 2^-2 =
                // 110 Hz, and the lead's first step, 45 + 24 + 0 = 69, gives 440 Hz.
                const auto hz = [](int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12); };
                for (int step : Figure)
                    lead.push_back({hz(root + 24 + step), Beats[t] / 2});
                // The counter runs over half beats. Its eight notes match the eight steps of
                // Figure, so the two voices change root together and end together; a longer figure
                // needs as many bass notes.
                for (int beat = 0; beat < 8; ++beat)
                    bass.push_back({hz(root), Beats[t] / 2});
            }
            const Tone leadVoice{Waveform::Square, 0, 0, 0, 0.16f, 0.005f, 0.04f, 6};
            const Tone bassVoice{Waveform::Triangle, 0, 0, 0, 0.4f, 0.005f, 0.05f, 4};
            // The names count from 1: LevelTune1 and LevelTune2. The voices can be moved away
            // because each pass of the loop starts with new lists.
            made.push_back(ToneClip::MakeTune("LevelTune" + std::to_string(t + 1),
                                              {{std::move(lead), leadVoice}, {std::move(bass), bassVoice}}));
        }
        return made;
    }();
    return tunes;
}

ClippedSprite& Bar(World& world, const std::string& name, Transform& camera, Vector3 at, Color color) {
    return LevelBar(world, name, camera, at, BarSize, color, ControlsLayer);
}

/// Whatever a stage can meet is loaded with the level, never in a frame of play: every enemy kind, as the waves,
/// the successors of the fallen and the bosses may bring any of them.
void PreloadEnemies() {
    // A kind without a registered template is skipped, so Find is asked only for names that exist.
    // The templates therefore have to be registered before the scene is built, or they are
    // silently not preloaded.
    for (int kind = 0; kind < EnemyKinds::Count; ++kind) {
        const std::string name = EnemyKinds::TemplateName(kind);
        if (Templates::Exists(name)) Templates::Preload(Templates::Find(name));
    }
}

} // namespace

// The order matters: the camera comes first because the labels and controls hang on it, then the
// hero, whom the controls need, and the director's component last, as it is bound to all of them.
// The button handlers wait until the director exists.
LevelParts BuildLevelParts(World& world, Vector3 heroStart, bool experience) {
    GameTexts::Ensure();
    // The rules belong to this world's physics, so they are set for each scene that is built, and
    // before the hero is put into it.
    Layers::ApplyCollisionRules(world.GetSystem<Physics2D>());
    PreloadEnemies();
    Instantiate(SoundPlayerTemplate, {});

    SceneObject& cameraObject = world.CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = ViewHalfHeight;
    auto& follow = cameraObject.AddComponent<CameraFollow>();
    Transform& view = cameraObject.GetTransform();

    SceneObject& directorObject = world.CreateObject("director");
    // The tagged object and its pool exist before the hero is made, but the controller joins it
    // only near the end. Code that finds the object by its tag while the scene is being built must
    // not expect the controller yet.
    directorObject.SetTag(std::string(Tags::GamePlay));
    directorObject.AddComponent<SpawnPool>();
    auto& music = directorObject.AddComponent<AudioSource>();
    // Two empty objects, handed to the director as the places for the map's background and ground.
    // Neither is built here; their templates are registered by RegisterLevel.
    SceneObject& backgroundPoint = world.CreateObject("background point");
    SceneObject& platformPoint = world.CreateObject("platform point");

    SceneObject& heroObject = Instantiate(HeroTemplate, heroStart);
    // Not checked: the hero's template must carry a PlayerController.
    auto& hero = *heroObject.GetComponent<PlayerController>();
    // The camera and the hero know each other: the camera follows the object, and the hero holds
    // the follower as CMR.
    follow.Player = heroObject;
    hero.CMR = follow;
    // The hero's controls go together, the zodiac special's and the heal buttons with them: the first-play
    // tutorial, the pause and the run's end take them all away.
    SceneObject& controls = BuildLevelControls(world, view, hero);

    SceneObject& mid = world.CreateObject("point mid", &view);
    mid.GetTransform().SetLocalPosition(DialogAt);
    // Hung on the camera and not on the controls, so the pause button stays when the controls are
    // hidden.
    TouchButton pause =
        MakeTouchButton(world, "pause", view, PauseAt, Shape::Rect, PauseSize, PauseColor, "II", "Pause");
    // White and without a label, as the director gets this button's sprite as spriteZodiac and can
    // give it its look.
    TouchButton special = MakeTouchButton(world, "special", controls.GetTransform(), SpecialAt, Shape::Circle,
                                          SpecialSize, Color::White(), "", "Special");
    // 0.3 wider than the button, so a rim of 0.15 shows around it; order -1 keeps it behind.
    SceneObject& glow = LevelSprite(world, "special/glow", special.object.GetTransform(), {}, Shape::Circle,
                                    {SpecialSize.x + 0.3f, SpecialSize.y + 0.3f}, Color::Hex(0xf4d03f).WithAlpha(0.5f),
                                    ControlsLayer, -1);

    TouchButton heal = MakeTouchButton(world, "heal", controls.GetTransform(), HealAt, Shape::Circle, HealSize,
                                       HealColor, "+", "Heal");
    SceneObject& healOverlay = world.CreateObject("heal/cooldown", &heal.object.GetTransform());
    auto& overlay = healOverlay.AddComponent<ClippedSprite>();
    overlay.size = HealSize;
    overlay.SetColor(HealOverlayColor);
    overlay.SetSortingLayer(ControlsLayer);
    overlay.SetSortingOrder(2);
    // A clip of no height draws nothing, so the button starts without a cooldown over it.
    overlay.SetClipRect(0, 0, 1, 0);
    // Order 3, over the mask's 2, so that the seconds stay readable on the darkened button.
    TextMesh& countdown = LevelText(world, "heal/seconds", heal.object.GetTransform(), {}, LabelSize, 3);
    countdown.GetObject().SetActive(false);

    // The director last: it wakes with every part of the scene in place.
    auto& director = directorObject.AddComponent<UIGamePlayController>();
    director.pointMid = mid;
    director.pointInstanceBG = backgroundPoint;
    director.pointInstancePlatform = platformPoint;
    director.Player = heroObject;
    director.systemJoytick = controls;
    director.btnPause = pause.object;
    director.textMeshStage = LevelText(world, "stage", view, StageLabelAt, LabelSize, 2);
    director.textMeshWave = LevelText(world, "wave", view, WaveLabelAt, LabelSize, 2);
    director.textMeshMaxWave = LevelText(world, "waves", view, MaxWaveAt, LabelSize, 2);
    // In a mode without experience there is no bar and clipExp stays unset, so code that fills it
    // has to allow for that.
    if (experience) director.clipExp = Bar(world, "experience", view, ExpBarAt, ExpColor);
    director.clipSpecial = Bar(world, "special charge", view, SpecialBarAt, SpecialColor);
    director.BtnSpecial = special.object;
    director.spriteZodiac = special.object.GetComponent<SpriteRenderer>();
    director.particleButtonZodiac = glow;
    director.AudioGamePlay = music;
    director.AudioClipClip = LevelTunes();
    director._healthClip = overlay;
    director.txtTimeClipHealth = countdown;
    // Both tunes are prepared as the scene is built, not at the moment one starts to play.
    for (const AudioClipPtr& tune : director.AudioClipClip)
        Audio::Prepare(tune);
    // Pause and heal go through the director, while the special goes straight to the hero.
    pause.button.onClick.Add(director, &UIGamePlayController::OnclickPause);
    heal.button.onClick.Add(director, &UIGamePlayController::OnClickHealth);
    special.button.onClick.Add(hero, &PlayerController::OnclickSpecial);
    // Closes the circle between the two: until this line the hero has no director, though it was
    // made long before.
    hero._UIGamePlay = director;
    return {director, hero, view};
}

// Position is relative to the parent. It returns the object and not the sprite, so that callers
// can add a tag, a collider or children, as BuildGround does.
SceneObject& LevelSprite(World& world, const std::string& name, Transform& parent, Vector3 at, Shape shape,
                         Vector2 size, Color color, const char* layer, int order) {
    SpriteRenderer& sprite = MakeSprite(world, name, &parent, at, shape, size, color);
    sprite.SetSortingLayer(layer);
    sprite.SetSortingOrder(order);
    return sprite.GetObject();
}

ClippedSprite& LevelBar(World& world, const std::string& name, Transform& parent, Vector3 at, Vector2 size, Color color,
                        const char* layer) {
    // The frame is 0.04 larger on each side: a 4 by 0.22 bar gets 4.08 by 0.3. It is the bar's
    // sibling, not its child, so hiding or moving the returned bar leaves the frame where it is.
    LevelSprite(world, name + " frame", parent, at, Shape::Rect, {size.x + 0.08f, size.y + 0.08f}, Frame, layer, 0);
    SceneObject& fill = world.CreateObject(name, &parent);
    fill.GetTransform().SetLocalPosition(at);
    auto& bar = fill.AddComponent<ClippedSprite>();
    bar.size = size;
    bar.SetColor(color);
    bar.SetSortingLayer(layer);
    bar.SetSortingOrder(1);
    return bar;
}

TextMesh& LevelText(World& world, const std::string& name, Transform& parent, Vector3 at, float size, int order,
                    std::string text) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    auto& mesh = object.AddComponent<TextMesh>();
    mesh.text = std::move(text);
    mesh.characterSize = size;
    // The layer is fixed, unlike in LevelSprite and LevelBar; a label that must go over something
    // needs a higher order.
    mesh.SetSortingLayer(ControlsLayer);
    mesh.SetSortingOrder(order);
    return mesh;
}

void BuildBackground(SceneObject& root, int map) {
    World& world = root.GetWorld();
    const MapLook& look = Maps[static_cast<std::size_t>(std::clamp(map, 0, BackgroundLimit))];
    // Ten units wider than the ground on each side, and from y -11 to 19, so that the camera does
    // not see past it.
    LevelSprite(world, "sky", root.GetTransform(), {0, 4, 0}, Shape::Rect, {GroundWidth + 20, 30}, look.sky,
                "Background", -2);
    // Hills stand every 7.5 units from -18 to 19.5 and are 10 wide, so neighbours overlap by 2.5.
    // Heights run through 6, 7 and 8, shifted by the map: map 0 starts with 6, map 1 with 7.
    // Centred on y 0, even the tallest reaches down 4, no deeper than the ground that covers its
    // lower half.
    for (int i = 0; i < 6; ++i)
        LevelSprite(world, "hill", root.GetTransform(), {-18 + static_cast<float>(i) * 7.5f, 0, 0}, Shape::Circle,
                    {10, 6 + static_cast<float>((i + map) % 3)}, look.hills, "Background", -1);
}

void BuildGround(SceneObject& root, int map) {
    World& world = root.GetWorld();
    SceneObject& ground = LevelSprite(
        world, "ground", root.GetTransform(), {0, -GroundDepth / 2, 0}, Shape::Rect, {GroundWidth, GroundDepth},
        Maps[static_cast<std::size_t>(std::clamp(map, 0, BackgroundLimit))].ground, "Background", 1);
    ground.SetTag(std::string(Tags::Ground));
    // The tag and the layer are separate: the layer is what the physics collision rules work on,
    // the tag is what code can compare.
    ground.SetLayer(Layers::Ground);
    // The same size as the sprite, so what is seen is what is stood on; change both together.
    ground.AddComponent<BoxCollider2D>().SetSize({GroundWidth, GroundDepth});
    // The level's bounds, where the hero stops.
    for (float x : {HeroTuning::levelMinX, HeroTuning::levelMaxX})
        LevelSprite(world, "bound", root.GetTransform(), {x, PostSize.y / 2, 0}, Shape::Rect, PostSize,
                    Color::Hex(0x8b6f47), "Background", 2);
}

namespace {

// The story stage needs nothing beyond the shared parts, so the returned references are dropped;
// it is a mode with experience.
void BuildLevel(World& world) {
    BuildLevelParts(world, HeroStart, true);
}

} // namespace

// Has to run before a level is opened, since templates and scenes are found by these names. It
// stores the builders; nothing is built until a name is used.
void RegisterLevel() {
    for (int map = 0; map <= BackgroundLimit; ++map) {
        // One background and one ground per map, named by the prefix and the map number. The map
        // is captured by value, because the builder runs long after the loop has ended.
        Templates::Register(std::string(BackgroundPrefix) + std::to_string(map),
                            [map](SceneObject& root) { BuildBackground(root, map); });
        Templates::Register(std::string(PlatformPrefix) + std::to_string(map),
                            [map](SceneObject& root) { BuildGround(root, map); });
    }
    Templates::Register(std::string(WinDialogTemplate), BuildWinDialog);
    Templates::Register(std::string(LoseDialogTemplate), BuildLoseDialog);
    Templates::Register(std::string(DefenceTuning::LoseDialogTemplate), BuildDefenceLoseDialog);
    Templates::Register(std::string(PauseDialogTemplate), BuildPauseDialog);
    Scenes::Register(std::string(LevelScene), BuildLevel);
}

} // namespace bg
