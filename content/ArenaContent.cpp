// The team arena's content: the arena hero's template and the arena scene, with its director and its flag.
#include "content/ArenaContent.hpp"
#include "content/HeroContent.hpp"
#include "content/LevelControls.hpp"
#include "content/LevelFeedback.hpp"
#include "content/Registration.hpp"
#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "core/SceneNames.hpp"
#include "hero/BtnAttackController.hpp"
#include "level/CameraFollow.hpp"
#include "level/ComBoController.hpp"
#include "level/ComboNoti.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "menus/FlagController.hpp"
#include "online/arena/ArenaBoxes.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaHud.hpp"
#include "online/arena/ArenaProtect.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/BoxWeapon.hpp"
#include "online/arena/CountryLookup.hpp"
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
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/UiText.hpp"
#include "platform/web/WebRequest.hpp"

#include <array>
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
constexpr float ViewHalfHeight = 5.5f;
constexpr Color Sky = Color::Hex(0x22314a);
/// The emote over a hero's head, above its name.
constexpr Vector3 EmoteAt{0, 3.1f, 0};
constexpr float EmoteSize = 0.45f;
constexpr Color EmoteColor{1, 1, 1, 1};

// The display, in pixels: the match clock at the top with the holder's clock beside it, each team's slot icons
// on its side, the feed under blue's, the notice in the middle, the emote panel at the right.
constexpr Placement ClockAt{Anchor::Top, {0, -12}, {120, 40}};
constexpr Placement RedHoldAt{Anchor::Top, {-120, -14}, {90, 34}};
constexpr Placement BlueHoldAt{Anchor::Top, {120, -14}, {90, 34}};
constexpr float ClockFont = 30;
constexpr float HoldFont = 24;
constexpr Vector2 SlotSize{30, 30};
constexpr float SlotGap = 40;
constexpr Vector2 RedSlotsAt{20, -16};
constexpr Vector2 BlueSlotsAt{-20, -16};
constexpr Placement FeedAt{Anchor::TopRight, {-16, -64}, {300, 200}};
constexpr Vector2 RowSize{300, 24};
constexpr float RowFont = 18;
/// Between each name and the sign between them.
constexpr float RowGap = 14;
constexpr Placement WaitAt{Anchor::Center, {0, 80}, {520, 40}};
constexpr Placement EmoteToggleAt{Anchor::Right, {-24, 40}, {56, 56}};
constexpr Vector2 EmoteButtonSize{50, 50};
constexpr Placement StickAt{Anchor::BottomLeft, {40, 24}, {170, 170}};
constexpr Placement AttackAt{Anchor::BottomRight, {-40, 40}, {120, 120}};
constexpr Placement JumpAt{Anchor::BottomRight, {-180, 30}, {90, 90}};
// The hero's own buttons ride on the camera, in world units from its centre, left of the attack and jump buttons:
// the gun, the three skills in a row and the health button over the first skill. The counters sit high.
constexpr Vector3 GunAt{5.9f, -4.55f, 0};
constexpr Vector2 GunSize{1.2f, 1.2f};
constexpr Color GunColor = Color::Hex(0xd35400);
constexpr std::array<Vector3, 3> SkillAt{{{4.5f, -4.55f, 0}, {3.15f, -4.55f, 0}, {1.8f, -4.55f, 0}}};
constexpr Vector3 HealAt{4.5f, -2.75f, 0};
constexpr Vector2 HealSize{1.0f, 1.0f};
constexpr Color HealColor = Color::Hex(0x27ae60);
constexpr Vector3 ComboAt{6.2f, 2.6f, 0};
constexpr Vector3 ComboNoticeAt{0, 1.6f, 0};
/// The win and lose dialogs open in the middle of the view, in front of the scene.
constexpr Vector3 DialogAt{0, 0.3f, 0};
constexpr Placement ResultAt{Anchor::Center, {0, 0}, {500, 200}};
constexpr Color ResultColor{0.1f, 0.1f, 0.15f, 0.92f};
constexpr Color ClockColor{1, 1, 1, 1};
constexpr Color ButtonColor{0.2f, 0.22f, 0.3f, 0.9f};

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
    auto& teamLabel = name.AddComponent<TeamLabel>();
    teamLabel.hero = hero;
    teamLabel.label = label;
    SceneObject& emote = root.GetWorld().CreateObject("player emote", &root.GetTransform());
    emote.GetTransform().SetLocalPosition(EmoteAt);
    auto& face = emote.AddComponent<TextMesh>();
    face.characterSize = EmoteSize;
    face.SetColor(EmoteColor);
    face.SetSortingLayer("Effects");
    auto& bubble = emote.AddComponent<EmoteBubble>();
    bubble.hero = hero;
    bubble.face = face;
    // Its country: asked by the owner's copy, shown as a flag on every copy.
    root.AddComponent<FlagController>();
    root.AddComponent<CountryLookup>().hero = hero;
    // Its place travels on a view of its own: the owner writes it, copies ease to it and snap on a respawn.
    SceneObject& place = root.GetWorld().CreateObject("hero position", &root.GetTransform());
    place.AddComponent<NetworkView>();
    place.AddComponent<HeroPosition>();
}

void BuildArenaHero(SceneObject& root) {
    BuildArenaHeroOf<PlayerArena>(root);
}

/// A row of the kill feed: the killer's name, then the victim's.
void BuildKillRow(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::TopRight, {}, RowSize);
    auto& layer = root.AddComponent<LayerKill>();
    const Vector2 half{RowSize.x / 2 - RowGap, RowSize.y};
    layer.txtKiller =
        MakeText(world, "killer", &root.GetTransform(), {Anchor::Left, {}, half}, "", RowFont, TextAnchor::MiddleRight);
    MakeText(world, "felled", &root.GetTransform(), {Anchor::Center, {}, {30, RowSize.y}}, ">", RowFont);
    layer.txtVictim =
        MakeText(world, "victim", &root.GetTransform(), {Anchor::Right, {}, half}, "", RowFont, TextAnchor::MiddleLeft);
}

void BuildArenaDisplay(World& world, ArenaController& director) {
    director.timeArenaTxt = MakeText(world, "match clock", nullptr, ClockAt, "", ClockFont);
    director.timeArenaTxt->SetColor(ClockColor);
    director._timeTeamRed = MakeText(world, "red hold clock", nullptr, RedHoldAt, "", HoldFont);
    director._timeTeamRed->SetColor(ArenaHudTuning::RedTeam);
    director._timeTeamBlue = MakeText(world, "blue hold clock", nullptr, BlueHoldAt, "", HoldFont);
    director._timeTeamBlue->SetColor(ArenaHudTuning::BlueTeam);
    for (std::size_t i = 0; i < director.team1Players.size(); ++i) {
        const float step = SlotGap * static_cast<float>(i);
        director.team1Players[i] =
            MakeImage(world, "red slot " + std::to_string(i + 1), nullptr,
                      {Anchor::TopLeft, {RedSlotsAt.x + step, RedSlotsAt.y}, SlotSize}, ArenaHudTuning::FreeSlot);
        director.team2Players[i] =
            MakeImage(world, "blue slot " + std::to_string(i + 1), nullptr,
                      {Anchor::TopRight, {BlueSlotsAt.x - step, BlueSlotsAt.y}, SlotSize}, ArenaHudTuning::FreeSlot);
    }
    director.contentListKiller = MakeScreenObject(world, "kill feed", nullptr, FeedAt);
    director._waitTxt =
        MakeText(world, "waiting notice", nullptr, WaitAt, "Waiting for both teams to fill", HoldFont).GetObject();
    SceneObject& panel = MakeScreenObject(world, "emote panel", nullptr, EmoteToggleAt);
    for (int i = 0; i < static_cast<int>(ArenaHudTuning::Faces.size()); ++i) {
        Button& button = MakeButton(world, "emote " + std::to_string(i), &panel.GetTransform(),
                                    {Anchor::Center, {}, EmoteButtonSize}, ButtonColor,
                                    std::string(ArenaHudTuning::Faces[static_cast<std::size_t>(i)]));
        auto& control = button.GetObject().AddComponent<EmotionControl>();
        control.indexEmo = i;
        control.arena = director;
        button.onClick.Add(control, &EmotionControl::MakeEmo);
        director._listIcon.emplace_back(control);
    }
    // The toggle draws over the buttons resting behind it.
    Button& toggle =
        MakeButton(world, "emotes", &panel.GetTransform(), {Anchor::Center, {}, EmoteToggleAt.size}, ButtonColor, ":)");
    toggle.onClick.Add(director, &ArenaController::ShowEmotion);
    toggle.GetObject().GetComponent<UiRect>()->SetOrder(1);
    // The controls, bound to the director, which passes them on to the local hero once there is one.
    SceneObject& stickObject = MakeScreenObject(world, "arena joystick", nullptr, StickAt);
    auto& stick = stickObject.AddComponent<Joystick>();
    stick.onMove.Add(director, &ArenaController::PlayerMove);
    stick.onRelease.Add(director, &ArenaController::StopPlayeNetwork);
    MakeButton(world, "arena attack", nullptr, AttackAt, ButtonColor, "Attack", "Attack")
        .onClick.Add(director, &ArenaController::OnPlayerClickAttack);
    MakeButton(world, "arena jump", nullptr, JumpAt, ButtonColor, "Jump", "Jump")
        .onClick.Add(director, &ArenaController::OnClickJump);
    Image& result = MakeImage(world, "arena result", nullptr, ResultAt, ResultColor);
    result.GetComponent<UiRect>()->SetOrder(2);
    director._resultTxt =
        MakeText(world, "arena result/text", &result.GetTransform(), {Anchor::Top, {0, -30}, {460, 50}}, "", ClockFont);
    MakeButton(world, "arena result/hub", &result.GetTransform(), {Anchor::Bottom, {0, 24}, {200, 56}}, ButtonColor,
               "Hub")
        .onClick.Add(director, &ArenaController::LeaveForHub);
    director._resultPanel = result.GetObject();
    result.GetObject().SetActive(false);
}

/// The gun, skill and health buttons and the counters, bound to the director, which hands them to the local hero.
void BuildArenaHeroControls(World& world, Transform& camera, ArenaController& director) {
    auto& physics = world.GetSystem<Physics2D>();
    for (int layer = 0; layer < Physics2D::LayerCount; ++layer)
        physics.IgnoreLayerCollision(Layers::Touch, layer);
    SceneObject& controls = world.CreateObject("arena hero controls", &camera);
    director.heroControls = controls;
    SceneObject& mid = world.CreateObject("arena dialogs", &camera);
    mid.GetTransform().SetLocalPosition(DialogAt);
    director.pointMid = mid;
    Transform& under = controls.GetTransform();
    TouchButton gun = MakeTouchButton(world, "arena gun", under, GunAt, Shape::Circle, GunSize, GunColor, "Gun", "Gun");
    auto& adapter = gun.object.AddComponent<BtnAttackController>();
    adapter.typeOFBtn = BtnAttackController::GunButton;
    adapter.nameLayer = {Physics2D::LayerToName(Layers::Touch), Physics2D::LayerToName(Layers::Touch)};
    // Letting the gun button go releases a gun held down.
    gun.button.onUp.Add(director, &ArenaController::OnPlayerGun6);
    director.btnGun = gun.object;
    constexpr std::array<void (ArenaController::*)(), 3> skillHandlers{
        &ArenaController::OnclickSkill1, &ArenaController::OnclickSkill2, &ArenaController::OnclickSkill3};
    for (std::size_t slot = 0; slot < SkillAt.size(); ++slot) {
        const std::string name = "arena skill " + std::to_string(slot + 1);
        SceneObject& place = world.CreateObject(name + " place", &under);
        place.GetTransform().SetLocalPosition(SkillAt[slot]);
        SceneObject& skill = world.CreateObject(name, &place.GetTransform());
        BuildSkillButton(skill, static_cast<int>(slot));
        skill.GetComponent<Button>()->onClick.Add(director, skillHandlers[slot]);
        director.allSkill[slot] = skill.GetComponent<IconSkillController>();
    }
    MakeTouchButton(world, "arena heal", under, HealAt, Shape::Circle, HealSize, HealColor, "+", "Heal")
        .button.onClick.Add(director, &ArenaController::OnClickHealth);
    SceneObject& hits = Instantiate(FeedbackTemplates::Combo, {}, 0, &camera);
    hits.GetTransform().SetLocalPosition(ComboAt);
    director.combo = hits.GetComponent<ComBoController>();
    SceneObject& notice = Instantiate(FeedbackTemplates::ArenaCombo, {}, 0, &camera);
    notice.GetTransform().SetLocalPosition(ComboNoticeAt);
    director._arenaCombo = notice.GetComponent<ComboNoti>();
}

void BuildArena(World& world) {
    GameTexts::Ensure();
    SceneObject& cameraObject = world.CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = ViewHalfHeight;
    camera.backgroundColor = Sky;
    auto& follow = cameraObject.AddComponent<CameraFollow>();
    Instantiate(std::string(LevelTuning::PlatformPrefix) + std::to_string(ArenaGround), {});
    SceneObject& director = world.CreateObject("arena director");
    director.AddComponent<NetworkView>().SetViewID(ArenaWire::DirectorViewId);
    auto& arena = director.AddComponent<ArenaController>();
    arena.cameraFL.emplace_back(follow);
    BuildArenaDisplay(world, arena);
    BuildArenaHeroControls(world, cameraObject.GetTransform(), arena);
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
    Templates::Register(std::string(ArenaController::KillRowTemplate), BuildKillRow);
    Scenes::Register(std::string(ArenaWire::ArenaScene), BuildArena);
}

} // namespace bg
