/*
 * Builds the touch controls that ride on the camera, once for a level with a local hero and once
 * for a co-op match. Both builders take the touch layer out of the physics, create one holder
 * object, and hang the stick and buttons under it at shared places. They differ in where input
 * goes: the level binds events straight to PlayerController, the co-op match to DefensePUN, and
 * each receiver gets references back to the controls it handles. The skill buttons and the hit
 * counter come from the level feedback code, whose templates must be registered before either
 * builder runs.
 */
#include "content/LevelControls.hpp"

#include "content/LevelFeedback.hpp"
#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "core/SceneNames.hpp"
#include "hero/BtnAttackController.hpp"
#include "hero/PlayerController.hpp"
#include "level/ComBoController.hpp"
#include "level/IconSkillController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Joystick.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

constexpr const char* ControlsLayer = "Controls";
constexpr float LabelSize = 0.32f;
constexpr Color LabelColor = Color::Hex(0xfdfefe);

// Places on the camera, in world units from its centre, for a view 5.5 units high each way whose ground line runs
// 1.8 units below the centre.
constexpr Vector3 LeftArrowAt{-8.7f, -4.5f, 0};
// The arrows' centres are 1.5 apart and each is 1.2 wide, which leaves a gap of 0.3 between them.
constexpr Vector3 RightArrowAt{-7.2f, -4.5f, 0};
constexpr Vector2 ArrowSize{1.2f, 1.0f};
// Relative to the arrow's centre. The arrow reaches 0.5 up and the lamp 0.09 down from its own
// centre, so the lamp floats 0.16 above the arrow.
constexpr Vector3 LampAt{0, 0.75f, 0};
constexpr Vector2 LampSize{0.5f, 0.18f};
constexpr Color LampColor = Color::Hex(0xf7dc6f);
// With a size of 1.7 the button's lower edge lies at -4.3 - 0.85 = -5.15, still inside the view's
// -5.5. Keep that margin when changing either value.
constexpr Vector3 AttackAt{8.2f, -4.3f, 0};
constexpr Vector2 AttackSize{1.7f, 1.7f};
constexpr Vector3 GunAt{6.5f, -4.55f, 0};
constexpr Vector3 JumpAt{8.75f, -2.55f, 0};
constexpr Vector2 RoundSize{1.2f, 1.2f};
// Indexed by skill slot and running from right to left, so slot 0 is nearest the gun button. The
// step of 1.35 leaves 0.25 between buttons 1.1 wide, the size BuildSkillButton gives them.
constexpr std::array<Vector3, 3> SkillAt{{{4.85f, -4.55f, 0}, {3.5f, -4.55f, 0}, {2.15f, -4.55f, 0}}};
/// The stick, on the screen, beside the arrows.
constexpr Vector2 StickAt{330, 24};
constexpr Vector2 StickSize{170, 170};
// Much smaller than the stick: centred, it leaves 55 free on each side of the 170.
constexpr Vector2 StickLightSize{60, 60};
constexpr Color StickLightColor{1, 0.95f, 0.6f, 0.5f};

/// The hit counter, high on the right, clear of the level's bars and the pause button.
constexpr Vector3 ComboAt{6.2f, 3.3f, 0};

/// The health button, above the skills, with its cooldown's shade and seconds over it.
constexpr Vector3 HealAt{4.85f, -2.55f, 0};
constexpr Vector2 HealSize{1.0f, 1.0f};
constexpr Color HealColor = Color::Hex(0x27ae60);
constexpr Color HealShadeColor{0, 0, 0, 0.55f};
constexpr float HealSecondsSize = 0.36f;

constexpr Color ArrowColor = Color::Hex(0x5d6d7e);
constexpr Color AttackColor = Color::Hex(0xc0392b);
constexpr Color GunColor = Color::Hex(0xd35400);
constexpr Color JumpColor = Color::Hex(0x27ae60);

/// A control's object, on a place of its own on the camera, where the tutorial hand can sit over it.
SceneObject& MakeOnCamera(World& world, std::string_view name, Transform& camera, Vector3 at) {
    // The suffix keeps the place's name apart from the control's, so the plain name belongs to the
    // control alone.
    SceneObject& place = world.CreateObject(std::string(name) + " place", &camera);
    // The offset goes on the place and not on the control, whose own local position stays free.
    place.GetTransform().SetLocalPosition(at);
    return world.CreateObject(std::string(name), &place.GetTransform());
}

} // namespace

// Picture and tap area share one size, so a round button still answers in its bounding square: the
// attack button's circle has a radius of 0.85, but its corners take taps about 1.2 from the
// centre.
TouchButton MakeTouchButton(World& world, std::string_view name, Transform& camera, Vector3 at, Shape shape,
                            Vector2 size, Color color, const char* label, std::string_view control) {
    SceneObject& object = MakeOnCamera(world, name, camera, at);
    // Has to be the layer that KeepTouchOutOfPhysics switches off, or the box would take part in
    // the level's collisions.
    object.SetLayer(Layers::Touch);
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.shape = shape;
    picture.size = size;
    picture.SetColor(color);
    picture.SetSortingLayer(ControlsLayer);
    auto& area = object.AddComponent<BoxCollider2D>();
    area.SetSize(size);
    area.SetTrigger(true);
    auto& button = object.AddComponent<Button>();
    // The arrows pass an empty control, so no keys are set for them here.
    if (!control.empty()) button.SetControl(std::string(control));
    // A child of the button, so it moves and hides with it.
    SceneObject& text = world.CreateObject(std::string(name) + "/label", &object.GetTransform());
    auto& mesh = text.AddComponent<TextMesh>();
    mesh.text = label;
    mesh.characterSize = LabelSize;
    mesh.SetColor(LabelColor);
    mesh.SetSortingLayer(ControlsLayer);
    // One above the picture, which keeps the default order; both are on the same sorting layer.
    mesh.SetSortingOrder(1);
    return {object, button};
}

namespace {

// The lamp hangs under its arrow and starts off. The caller has to store the returned object with
// the hero, which gets no other reference to it.
SceneObject& MakeLamp(World& world, SceneObject& arrow) {
    SceneObject& lamp = world.CreateObject(arrow.Name() + "/lamp", &arrow.GetTransform());
    lamp.GetTransform().SetLocalPosition(LampAt);
    auto& picture = lamp.AddComponent<SpriteRenderer>();
    picture.size = LampSize;
    picture.SetColor(LampColor);
    picture.SetSortingLayer(ControlsLayer);
    lamp.SetActive(false);
    return lamp;
}

// The adapter comes back without a receiver: the caller must set either Player or defensePUN on
// it. The overload below does so for a level's hero, while the co-op builder sets the director
// itself.
BtnAttackController& AddAttackAdapter(SceneObject& button, int kind) {
    auto& adapter = button.AddComponent<BtnAttackController>();
    adapter.typeOFBtn = kind;
    // The names are looked up from the layer's number, so they follow the layer's name if that
    // changes. Both entries name the touch layer.
    adapter.nameLayer = {Physics2D::LayerToName(Layers::Touch), Physics2D::LayerToName(Layers::Touch)};
    return adapter;
}

void AddAttackAdapter(SceneObject& button, int kind, PlayerController& hero) {
    AddAttackAdapter(button, kind).Player = hero;
}

/// Touch buttons take no part in the physics of the level.
void KeepTouchOutOfPhysics(World& world) {
    auto& physics = world.GetSystem<Physics2D>();
    // The loop covers every layer, the touch layer included, so neighbouring buttons do not
    // collide with each other either.
    for (int layer = 0; layer < Physics2D::LayerCount; ++layer)
        physics.IgnoreLayerCollision(Layers::Touch, layer);
}

/// The stick on the screen, under `under`, with its light, hidden until it is touched.
Joystick& MakeStick(World& world, Transform& under, Ref<SceneObject>& lightThumb) {
    SceneObject& stickObject =
        MakeScreenObject(world, std::string(ControlNames::Joystick), nullptr, {Anchor::BottomLeft, StickAt, StickSize});
    // Made without a parent and attached afterwards. Passing false keeps the local placement, so
    // the anchored position on the screen is not recalculated from the camera's place in the
    // world. Being under the controls' holder, the stick is hidden along with the buttons.
    stickObject.GetTransform().SetParent(&under, false);
    auto& stick = stickObject.AddComponent<Joystick>();
    Image& light = MakeImage(world, std::string(ControlNames::Joystick) + "/light", &stick.GetTransform(),
                             {Anchor::Center, {}, StickLightSize}, StickLightColor);
    light.shape = Shape::Circle;
    // Starts hidden and is handed out through `lightThumb`, so whoever owns that reference can
    // switch it on.
    light.GetObject().SetActive(false);
    lightThumb = light.GetObject();
    return stick;
}

} // namespace

SceneObject& BuildLevelControls(World& world, Transform& camera, PlayerController& hero) {
    // Comes before the Locale::Text calls below, which read the button labels once, while the
    // buttons are built.
    GameTexts::Ensure();
    KeepTouchOutOfPhysics(world);
    SceneObject& controls = world.CreateObject(std::string(ControlNames::Controls), &camera);
    Transform& under = controls.GetTransform();

    TouchButton left = MakeTouchButton(world, ControlNames::LeftArrow, under, LeftArrowAt, Shape::Rect, ArrowSize,
                                       ArrowColor, "\u25c0", {});
    // Bound to press and release instead of a click, so the hero walks for as long as the arrow is
    // held. Both arrows and the stick end in the same OnStopPlayer.
    left.button.onDown.Add(hero, &PlayerController::MoveLeft);
    left.button.onUp.Add(hero, &PlayerController::OnStopPlayer);
    hero.lightleft = MakeLamp(world, left.object);
    TouchButton right = MakeTouchButton(world, ControlNames::RightArrow, under, RightArrowAt, Shape::Rect, ArrowSize,
                                        ArrowColor, "\u25b6", {});
    right.button.onDown.Add(hero, &PlayerController::MoveRight);
    right.button.onUp.Add(hero, &PlayerController::OnStopPlayer);
    hero.lightright = MakeLamp(world, right.object);

    // Fills hero.lightThumb on the way, before the stick is returned.
    Joystick& stick = MakeStick(world, under, hero.lightThumb);
    stick.onMove.Add(hero, &PlayerController::OnMoveJoy);
    stick.onRelease.Add(hero, &PlayerController::OnStopPlayer);

    TouchButton attack = MakeTouchButton(world, ControlNames::Attack, under, AttackAt, Shape::Circle, AttackSize,
                                         AttackColor, Locale::Text("level.attack").c_str(), "Attack");
    // No handler is added to this button's own events: the adapter, told by its kind which button
    // it sits on, is what links it to the hero.
    AddAttackAdapter(attack.object, BtnAttackController::AttackButton, hero);
    hero.btnAtk = attack.object;
    TouchButton gun = MakeTouchButton(world, ControlNames::Gun, under, GunAt, Shape::Circle, RoundSize, GunColor,
                                      Locale::Text("level.gun").c_str(), "Gun");
    AddAttackAdapter(gun.object, BtnAttackController::GunButton, hero);
    // Letting the gun button go releases a gun held down.
    gun.button.onUp.Add(hero, &PlayerController::Gun6);
    hero.btnGun = gun.object;
    // Wired one way: the jump button calls the hero, but the hero keeps no reference to it, unlike
    // attack and gun.
    MakeTouchButton(world, ControlNames::Jump, under, JumpAt, Shape::Circle, RoundSize, JumpColor,
                    Locale::Text("level.jump").c_str(), "Jump")
        .button.onClick.Add(hero, &PlayerController::OnclickJump);

    constexpr std::array<std::string_view, 3> skillNames{ControlNames::Skill1, ControlNames::Skill2,
                                                         ControlNames::Skill3};
    // Runs parallel to skillNames, SkillAt and hero.allSkill, all indexed by slot. Reordering one
    // of them alone would make a button trigger another slot's skill.
    constexpr std::array<void (PlayerController::*)(), 3> skillHandlers{
        &PlayerController::OnclickSkill1, &PlayerController::OnclickSkill2, &PlayerController::OnclickSkill3};
    for (std::size_t slot = 0; slot < skillNames.size(); ++slot) {
        SceneObject& skill = MakeOnCamera(world, skillNames[slot], under, SkillAt[slot]);
        // Adds the Button and the IconSkillController that the next lines fetch, so it has to come
        // first. The object must already have its name, because the button's parts are named after
        // it.
        BuildSkillButton(skill, static_cast<int>(slot));
        skill.GetComponent<Button>()->onClick.Add(hero, skillHandlers[slot]);
        hero.allSkill[slot] = skill.GetComponent<IconSkillController>();
    }

    // The hero's hit counter, shown from its first hit.
    SceneObject& combo = Instantiate(FeedbackTemplates::Combo, {}, 0, &camera);
    // The counter's parent is the camera and not the controls' holder, so hiding the controls
    // leaves it alone.
    combo.GetTransform().SetLocalPosition(ComboAt);
    hero.combo = combo.GetComponent<ComBoController>();
    return controls;
}

// There are no arrows or lamps here: movement comes from the stick alone. Every event is bound to
// the director, so the controls can be built before a local hero exists.
SceneObject& BuildCoopControls(World& world, Transform& camera, DefensePUN& director) {
    GameTexts::Ensure();
    KeepTouchOutOfPhysics(world);
    SceneObject& controls = world.CreateObject(std::string(ControlNames::Controls), &camera);
    Transform& under = controls.GetTransform();

    Joystick& stick = MakeStick(world, under, director.lightThumb);
    stick.onMove.Add(director, &DefensePUN::OnPlayerJoyMove);
    stick.onRelease.Add(director, &DefensePUN::OnPlayerStopMove);
    // The director gets the whole stick here, besides the light that MakeStick has already put in
    // lightThumb.
    director.goJoystickUI = stick.GetObject();

    TouchButton attack = MakeTouchButton(world, ControlNames::Attack, under, AttackAt, Shape::Circle, AttackSize,
                                         AttackColor, Locale::Text("level.attack").c_str(), "Attack");
    // Sets defensePUN where the level sets Player, so attack presses go to the director.
    AddAttackAdapter(attack.object, BtnAttackController::AttackButton).defensePUN = director;
    director.btnAttackUI = attack.object;
    TouchButton gun = MakeTouchButton(world, ControlNames::Gun, under, GunAt, Shape::Circle, RoundSize, GunColor,
                                      Locale::Text("level.gun").c_str(), "Gun");
    AddAttackAdapter(gun.object, BtnAttackController::GunButton).defensePUN = director;
    // Letting the gun button go releases a gun held down, on every copy of the hero.
    gun.button.onUp.Add(director, &DefensePUN::OnPlayerGun6);
    director.btnGunUI = gun.object;
    TouchButton jump = MakeTouchButton(world, ControlNames::Jump, under, JumpAt, Shape::Circle, RoundSize, JumpColor,
                                       Locale::Text("level.jump").c_str(), "Jump");
    jump.button.onClick.Add(director, &DefensePUN::OnPlayerJump);
    director.btnJumpUI = jump.object;

    // A holder for the three skills, so the director can show or hide them together through
    // btnSkillUI. It is left unmoved under the controls, which puts the SkillAt places where the
    // level has them.
    SceneObject& skills = world.CreateObject("skills", &under);
    constexpr std::array<std::string_view, 3> skillNames{ControlNames::Skill1, ControlNames::Skill2,
                                                         ControlNames::Skill3};
    constexpr std::array<void (DefensePUN::*)(), 3> skillHandlers{
        &DefensePUN::OnPlayerSkill1, &DefensePUN::OnPlayerSkill2, &DefensePUN::OnPlayerSkill3};
    for (std::size_t slot = 0; slot < skillNames.size(); ++slot) {
        SceneObject& skill = MakeOnCamera(world, skillNames[slot], skills.GetTransform(), SkillAt[slot]);
        BuildSkillButton(skill, static_cast<int>(slot));
        skill.GetComponent<Button>()->onClick.Add(director, skillHandlers[slot]);
        // Stores the button's object, where the level stores its IconSkillController.
        director.skillPlayer[slot] = skill;
    }
    director.btnSkillUI = skills;

    TouchButton heal =
        MakeTouchButton(world, ControlNames::Heal, under, HealAt, Shape::Circle, HealSize, HealColor, "+", "Heal");
    heal.button.onClick.Add(director, &DefensePUN::OnClickHealth);
    // Shade and seconds are children of the button, so hiding btnHpUI hides them too.
    SceneObject& shadeObject =
        world.CreateObject(std::string(ControlNames::Heal) + "/cooldown", &heal.object.GetTransform());
    auto& shade = shadeObject.AddComponent<ClippedSprite>();
    shade.size = HealSize;
    shade.SetColor(HealShadeColor);
    shade.SetSortingLayer(ControlsLayer);
    // The health button is stacked by sorting order: picture at the default, label at 1, shade at
    // 2, seconds at 3. The shade therefore dims the plus sign but not the countdown.
    shade.SetSortingOrder(2);
    // The rectangle has no height, so none of the shade shows although its object is active. It
    // appears once the clip is opened through _healthClip.
    shade.SetClipRect(0, 0, 1, 0);
    SceneObject& secondsObject =
        world.CreateObject(std::string(ControlNames::Heal) + "/seconds", &heal.object.GetTransform());
    auto& seconds = secondsObject.AddComponent<TextMesh>();
    seconds.characterSize = HealSecondsSize;
    seconds.SetColor(LabelColor);
    seconds.SetSortingLayer(ControlsLayer);
    seconds.SetSortingOrder(3);
    // Unlike the shade, the number is hidden by switching off its object, so showing it means
    // activating the object as well as setting the text.
    secondsObject.SetActive(false);
    director._healthClip = shade;
    director.txtTimeClipHealth = seconds;
    director.btnHpUI = heal.object;

    // Under the camera, as in the level, and therefore outside the holder that is returned.
    SceneObject& combo = Instantiate(FeedbackTemplates::Combo, {}, 0, &camera);
    combo.GetTransform().SetLocalPosition(ComboAt);
    director.comboController = combo.GetComponent<ComBoController>();
    return controls;
}

} // namespace bg
