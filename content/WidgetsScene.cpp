/*
 * Builds a playable demo scene that exercises the platform's widgets: a hero, two targets, touch
 * controls, skill cooldowns and a pause panel. BuildWorld makes the camera and the figures and
 * hands pointers to BuildScreen, which makes the controls and ties their events to the hero and
 * the director. The components refer to each other through plain pointers that own nothing and are
 * used unchecked, so the builders must have filled them in before the scene starts. Hits from
 * strikes, shots and touches meet in DemoHero::Strike, which counts kills and charges the special.
 */
#include "content/Registration.hpp"
#include "content/UiParts.hpp"

#include "platform/assets/Scenes.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Controls.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiText.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace bg {

namespace {

// --- the demo's tuning ---------------------------------------------------------------------------------------------
constexpr float HeroSpeed = 5;
constexpr float HeroJumpHeight = 1.8f;
// The time for one way; up and down together take 0.5 seconds.
constexpr float HeroJumpSeconds = 0.25f;
constexpr float GroundTop = -3;
constexpr float GroundDepth = 4;
/// The camera looks a little above the hero, so the ground runs above the touch controls.
constexpr float CameraAboveHero = 1.2f;
constexpr float ViewTop = 5;
constexpr float FieldHalfWidth = 16;
constexpr float StrikeReach = 2.2f;
constexpr float ShotReach = 9;
constexpr float ShotSeconds = 0.35f;
constexpr int EnemyHealth = 5;
constexpr float StandUpSeconds = 0.6f;
constexpr int AttacksForSpecial = 6;
// One entry per skill button, indexed by slot. BuildScreen loops over three slots, so the two
// counts must change together.
constexpr std::array<float, 3> SkillCooldowns{3, 5, 8};
constexpr float NumberRise = 1.2f;
constexpr float NumberSeconds = 0.7f;
constexpr float SmallestZoom = 3.5f;
constexpr float LargestZoom = 7;
constexpr float StartZoom = 5;

constexpr Color Sky = Color::Hex(0x23304a);
constexpr Color GroundColor = Color::Hex(0x3b5b3a);
constexpr Color HeroColor = Color::Hex(0x3498db);
constexpr Color EnemyColor = Color::Hex(0xc0392b);
constexpr Color BarBack = Color::Hex(0x1c1c1c);
constexpr Color BarFront = Color::Hex(0xe74c3c);
constexpr Color ShotColor = Color::Hex(0xf1c40f);
constexpr Color CooldownMask{0, 0, 0, 0.75f};
constexpr Color Gold = Color::Hex(0xf39c12);

/// A prefix followed by a number. (Appended: GCC 12 at -O3 misreads a literal joined to a string as overlapping.)
std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

/// A target that takes hits, shows them on its clipped health bar, and stands up again when beaten.
class DemoEnemy final : public Component {
public:
    // Set by BuildEnemy and used unchecked on the first hit.
    ClippedSprite* bar = nullptr;
    int health = EnemyHealth;

    /// True when the hit beats it.
    bool Hit() { return TakeDamage(1); }
    // Takes exactly the health that is left, so it always beats the target, and the number shown
    // is that rest: "-3" for a target with 3 left.
    void Beat() { TakeDamage(health); }

private:
    bool TakeDamage(int damage) {
        // Health stops at 0, so the slide below goes no further than -1. After the first hit it is
        // (4 - 5) / 5 = -0.2. The cast to float has to come before the division, or whole-number
        // division would give 0.
        health = std::max(0, health - damage);
        // The bar empties from its right end: the clip rectangle slides left by the share lost.
        bar->SetClipRect(static_cast<float>(health - EnemyHealth) / EnemyHealth, 0, 1, 1);
        ShowNumber(damage);
        if (health > 0) return false;
        // Health is full again at once, while the bar is refilled later by StandUp. A target is
        // thus never left at 0 health between hits.
        health = EnemyHealth;
        Invoke(&DemoEnemy::StandUp, StandUpSeconds);
        return true;
    }
    void StandUp() { bar->SetClipRect(0, 0, 1, 1); }

    // The number is an object of its own and not a child of the target, so it does not move with
    // it.
    void ShowNumber(int damage) {
        SceneObject& number = GetWorld().CreateObject("damage number");
        number.GetTransform().SetPosition(GetTransform().Position() + Vector3{0, 1.2f, 0});
        auto& text = number.AddComponent<TextMesh>();
        text.text = Numbered("-", damage);
        text.characterSize = 0.45f;
        text.SetColor(Gold);
        text.SetSortingLayer("Effects");
        // The goal is an absolute height, so the position must be set before this line reads it.
        // The number starts 1.2 above the target and ends 2.4 above it.
        Tweens::MoveY(number.GetTransform(), number.GetTransform().Position().y + NumberRise, NumberSeconds);
        Tweens::Fade(text, 0, NumberSeconds);
        // Goes away just as the rise and the fade end, since the three share NumberSeconds.
        Destroy(number, NumberSeconds);
    }
};

/// The hero of the demo: runs with the stick or the keys, jumps, strikes the nearest target, shoots.
class DemoHero final : public Component {
public:
    // BuildWorld sets the body, the camera and the enemies; BuildScreen sets the rest.
    SpriteRenderer* body = nullptr;
    Camera* camera = nullptr;
    UiText* kills = nullptr;
    Image* specialGauge = nullptr;
    Button* specialButton = nullptr;
    std::array<DemoEnemy*, 2> enemies{};

    // With no charge yet, this empties the gauge and disables the special button. It needs both
    // pointers, so BuildScreen must have run.
    void Start() override { RefreshSpecial(); }

    void Run(Vector2 stick) { run_ = stick.x; }
    void Stop() { run_ = 0; }

    void Update() override {
        // Returning early also leaves flipX alone, so a hero at rest keeps facing the way of the
        // last run, and Gun shoots that way.
        if (run_ == 0) return;
        Transform& transform = GetTransform();
        // The current position is read anew each frame and only x is changed, so a running jump
        // keeps its height.
        Vector3 p = transform.Position();
        // Keeps the hero one unit inside the field's edges: x stays between -15 and 15.
        p.x = Mathf::Clamp(p.x + run_ * HeroSpeed * Time::deltaTime, -FieldHalfWidth + 1, FieldHalfWidth - 1);
        transform.SetPosition(p);
        body->flipX = run_ < 0;
    }

    void Jump() {
        // A second jump in mid-air would take the current height for the ground and land the hero
        // there.
        if (jumping_) return;
        jumping_ = true;
        Transform& transform = GetTransform();
        const float ground = transform.Position().y;
        // The rise slows towards the top and the fall speeds up. The fall starts when the rise
        // completes, and `jumping_` is cleared only when the fall has completed too.
        Tweens::MoveY(transform, ground + HeroJumpHeight, HeroJumpSeconds)
            .SetEase(Ease::OutQuad)
            .OnComplete([this, ground] {
                Tweens::MoveY(GetTransform(), ground, HeroJumpSeconds).SetEase(Ease::InQuad).OnComplete([this] {
                    jumping_ = false;
                });
            });
    }

    void Attack() {
        camera->Shake(0.2f, 0.15f, 14);
        // No facing is passed, so a strike reaches targets on both sides. The camera shakes even
        // when nothing is in reach.
        if (DemoEnemy* enemy = Nearest(StrikeReach)) Strike(*enemy);
    }

    // The flying shot is for show. The hit is decided at once by Nearest, before the shot has
    // moved, and the shot flies its full range whether or not something was hit.
    void Gun() {
        const float facing = body->flipX ? -1.f : 1.f;
        const Vector3 from = GetTransform().Position() + Vector3{0.6f * facing, 0.1f, 0};
        SprayShot(from, facing);
        if (DemoEnemy* enemy = Nearest(ShotReach, facing)) Strike(*enemy);
    }

    void Special() {
        if (charge_ < AttacksForSpecial) return;
        // The charge is spent before the targets are beaten. They are beaten directly and not
        // through Strike, so the special does not charge itself again.
        charge_ = 0;
        camera->Shake(0.5f, 0.35f, 18);
        for (DemoEnemy* enemy : enemies) {
            // Beat returns nothing but always beats its target, so a kill is counted for each one
            // without a check: two targets, two kills.
            enemy->Beat();
            CountKill();
        }
        RefreshSpecial();
    }

    // Public because the director calls it for a touched target. There is no reach check here;
    // Attack and Gun make theirs beforehand in Nearest.
    void Strike(DemoEnemy& enemy) {
        if (enemy.Hit()) CountKill();
        // The charge stops at 6, so hits beyond a full gauge are not saved up.
        charge_ = std::min(charge_ + 1, AttacksForSpecial);
        RefreshSpecial();
    }

private:
    // Finds the closest target within `reach`, or null. `facing` is 1 for right, -1 for left and 0
    // for both sides. At the start the hero is at -2 and the dummies at 2.2 and -7, so dx is 4.2
    // and -5: a strike with reach 2.2 finds nothing, a shot to the right finds dummy A, and one to
    // the left finds dummy B.
    DemoEnemy* Nearest(float reach, float facing = 0) const {
        DemoEnemy* nearest = nullptr;
        const float x = GetTransform().Position().x;
        float best = reach;
        for (DemoEnemy* enemy : enemies) {
            const float dx = enemy->GetTransform().Position().x - x;
            // A target behind the hero has a dx of the opposite sign to `facing`, which makes the
            // product negative. With `facing` 0 the product is 0 and no target is dropped for its
            // side.
            if (facing * dx < 0 || std::fabs(dx) > best) continue;
            best = std::fabs(dx);
            nearest = enemy;
        }
        return nearest;
    }

    void CountKill() {
        ++kills_;
        kills->text = Numbered("Kills ", kills_);
    }

    // The gauge and the button both follow from `charge_`, so this must be called after each
    // change to it. A charge of 3 fills half the gauge and leaves the button disabled.
    void RefreshSpecial() {
        specialGauge->SetFillAmount(static_cast<float>(charge_) / AttacksForSpecial);
        specialButton->SetInteractable(charge_ >= AttacksForSpecial);
    }

    void SprayShot(Vector3 from, float facing) {
        SceneObject& shot = GetWorld().CreateObject("shot");
        shot.GetTransform().SetPosition(from);
        auto& sprite = shot.AddComponent<SpriteRenderer>();
        sprite.shape = Shape::Circle;
        sprite.size = {0.3f, 0.3f};
        sprite.SetColor(ShotColor);
        sprite.SetSortingLayer("Effects");
        // The speed follows from range and time: 9 units in 0.35 seconds. The shot is destroyed
        // after the same time, at the end of its flight.
        Tweens::MoveX(shot.GetTransform(), from.x + ShotReach * facing, ShotSeconds);
        Destroy(shot, ShotSeconds);
    }

    float run_ = 0;
    bool jumping_ = false;
    int kills_ = 0;
    int charge_ = 0;
};

/// A skill button's cooldown: the button goes non-interactable while a radial mask and a count of seconds
/// run down.
class SkillCooldown final : public Component {
public:
    float seconds = 1;
    Button* button = nullptr;
    Image* mask = nullptr;
    UiText* count = nullptr;

    void Use() {
        // Disabled before the tween starts, so that a second press cannot start another cooldown
        // over the running one.
        button->SetInteractable(false);
        // `left` is the share of the cooldown still to go, from 1 down to 0, and serves directly
        // as the mask's fill.
        Tweens::Value(GetObject(), 1, 0, seconds, [this](float left) {
            mask->SetFillAmount(left);
            // Rounded up, so the count never shows 0 while time is left: with 5 seconds and half
            // to go, 2.5 is shown as 3.
            count->text = std::to_string(static_cast<int>(std::ceil(left * seconds)));
        }).OnComplete([this] {
            count->text.clear();
            button->SetInteractable(true);
        });
    }
};

/// Pause, the ghost-trail switch, the zoom slider and taps on the dummies.
class DemoDirector final : public Component {
public:
    // BuildScreen sets these; the pause panel comes last because building it needs the director.
    DemoHero* hero = nullptr;
    Panel* pausePanel = nullptr;
    GhostTrail* trail = nullptr;
    Camera* camera = nullptr;

    void Pause() {
        pausePanel->Show();
        // The time scale is global and not part of this scene, so whatever sets it to 0 depends on
        // Continue or OnDestroy to set it back.
        Time::timeScale = 0;
    }
    void Continue() {
        pausePanel->Hide();
        Time::timeScale = 1;
    }
    void SetGhostTrail(bool on) { trail->SetOn(on); }
    /// A finger put down on a dummy strikes it.
    void OnTouch(const Gesture& gesture) {
        // Only the start of a touch counts, so a finger held on a dummy strikes once. A touch that
        // lands on no object is ignored.
        if (!gesture.began || !gesture.touchedObject) return;
        if (auto* enemy = gesture.touchedObject->GetComponent<DemoEnemy>()) hero->Strike(*enemy);
    }
    // Paired with OnDisable, so the input system does not go on calling a director that is
    // disabled or gone.
    void OnEnable() override { GetWorld().GetSystem<InputSystem>().onTouchDown.Add(*this, &DemoDirector::OnTouch); }
    void OnDisable() override {
        // Looked up with a null check, unlike in OnEnable, so that a missing input system is
        // tolerated when the director is disabled.
        if (auto* input = GetWorld().FindSystem<InputSystem>())
            input->onTouchDown.Remove(*this, &DemoDirector::OnTouch);
    }
    void SetZoom(float zoom) { camera->orthographicSize = zoom; }
    // Leaving the scene while paused would otherwise carry the zero time scale into the next
    // scene.
    void OnDestroy() override { Time::timeScale = 1; }
};

// --- building ------------------------------------------------------------------------------------------------------

struct WorldParts {
    // What BuildWorld hands to BuildScreen. The pointers own nothing; the components belong to the
    // world's objects.
    Camera* camera;
    DemoHero* hero;
    GhostTrail* trail;
};

DemoEnemy& BuildEnemy(World& world, const std::string& name, float x) {
    SceneObject& enemy = world.CreateObject(name);
    // The body is a circle 1.1 across, so a centre 0.55 above the ground lets it just touch. The
    // collider below uses the same radius.
    enemy.GetTransform().SetPosition({x, GroundTop + 0.55f, 0});
    auto& body = enemy.AddComponent<SpriteRenderer>();
    body.shape = Shape::Circle;
    body.size = {1.1f, 1.1f};
    body.SetColor(EnemyColor);
    body.SetSortingLayer("Characters");
    enemy.AddComponent<CircleCollider2D>().SetRadius(0.55f);
    MakeSprite(world, name + "/bar back", &enemy.GetTransform(), {0, 0.95f, 0}, Shape::Rect, {1.2f, 0.16f}, BarBack)
        .SetSortingLayer("Effects");
    SceneObject& bar = world.CreateObject(name + "/bar", &enemy.GetTransform());
    bar.GetTransform().SetLocalPosition({0, 0.95f, 0});
    auto& clipped = bar.AddComponent<ClippedSprite>();
    clipped.size = {1.2f, 0.16f};
    clipped.SetColor(BarFront);
    clipped.SetSortingLayer("Effects");
    // The bar lies exactly on its back, in the same layer and at the same place, so a higher order
    // is needed to keep it on top.
    clipped.SetSortingOrder(1);
    SceneObject& label = world.CreateObject(name + "/label", &enemy.GetTransform());
    label.GetTransform().SetLocalPosition({0, 1.35f, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.text = name;
    text.characterSize = 0.3f;
    text.SetSortingLayer("Effects");
    auto& target = enemy.AddComponent<DemoEnemy>();
    target.bar = &clipped;
    return target;
}

/// A skeleton standing on the ground, playing one animation over and over.
void BuildSkeleton(World& world, const std::string& name, const std::string& file, const std::string& skin,
                   const std::string& animation, float x, float scale) {
    SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition({x, GroundTop, 0});
    object.GetTransform().SetLocalScale({scale, scale, 1});
    auto& skeleton = object.AddComponent<SkeletonAnimation>(file);
    skeleton.GetSkeleton().SetSkin(skin);
    skeleton.GetAnimationState().SetAnimation(0, animation, true);
    object.AddComponent<SkeletonRenderer>().SetSortingLayer("Characters");
}

WorldParts BuildWorld(World& world) {
    SceneObject& cameraObject = world.CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = StartZoom;
    camera.backgroundColor = Sky;
    // Left edge, bottom edge, width and height: x from -16 to 16 and y from -7, the ground's lower
    // edge, to 5.
    camera.SetBounds({-FieldHalfWidth, GroundTop - GroundDepth, 2 * FieldHalfWidth, ViewTop - GroundTop + GroundDepth});

    MakeSprite(world, "sun", nullptr, {4, 1.6f, 0}, Shape::Circle, {1.6f, 1.6f}, Color::Hex(0xf7dc6f))
        .SetSortingLayer("Background");
    for (int i = 0; i < 6; ++i) {
        // Six hills from -16 to 16.5 in steps of 6.5. They are 9 wide, so neighbours overlap and
        // leave no gap.
        const float x = -FieldHalfWidth + static_cast<float>(i) * 6.5f;
        MakeSprite(world, "hill", nullptr, {x, GroundTop, 0}, Shape::Circle, {9, 5.5f}, Color::Hex(0x2e4a62))
            .SetSortingLayer("Background");
    }
    // The centre is half the depth under the top: -3 - 2 = -5, so the ground reaches from -7 to
    // -3. It runs 6 units past the field on either side.
    MakeSprite(world, "ground", nullptr, {0, GroundTop - GroundDepth / 2, 0}, Shape::Rect,
               {2 * FieldHalfWidth + 12, GroundDepth}, GroundColor);

    SceneObject& heroObject = world.CreateObject("hero");
    heroObject.GetTransform().SetPosition({-2, GroundTop + 0.6f, 0});
    auto& body = heroObject.AddComponent<SpriteRenderer>();
    body.size = {0.8f, 1.2f};
    body.SetColor(HeroColor);
    body.SetSortingLayer("Characters");
    MakeSprite(world, "hero/head", &heroObject.GetTransform(), {0.08f, 0.85f, 0}, Shape::Circle, {0.6f, 0.6f},
               Color::Hex(0xf5cba7))
        .SetSortingLayer("Characters");
    MakeSprite(world, "hero/blade", &heroObject.GetTransform(), {0.62f, 0.15f, 0}, Shape::Rect, {0.7f, 0.12f},
               Color::Hex(0xd5d8dc))
        .SetSortingLayer("Characters");
    auto& trail = heroObject.AddComponent<GhostTrail>();
    trail.SetSortingLayer("Characters");
    // The ghost toggle in BuildScreen also starts as on; the two starting values must agree.
    trail.SetOn(true);
    SceneObject& label = world.CreateObject("hero/label", &heroObject.GetTransform());
    label.GetTransform().SetLocalPosition({0, 1.5f, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "hero";
    text.characterSize = 0.3f;
    text.SetSortingLayer("Effects");

    // The two skeletons are scenery. They are not among the hero's enemies and carry no DemoEnemy,
    // so strikes, shots and touches pass them by.
    BuildSkeleton(world, "sparring partner", "skeletons/humanoid.json", "red", "attack", -4.6f, 1);
    BuildSkeleton(world, "slime", "skeletons/slime.json", "green", "idle", 0.5f, 1.8f);

    auto& hero = heroObject.AddComponent<DemoHero>();
    hero.body = &body;
    hero.camera = &camera;
    // The array holds exactly two targets, and Nearest and Special use its entries without a null
    // check, so no entry may be left empty.
    hero.enemies = {&BuildEnemy(world, "dummy A", 2.2f), &BuildEnemy(world, "dummy B", -7)};
    camera.Follow(&heroObject, {0, CameraAboveHero});
    return {&camera, &hero, &trail};
}

void BuildSkill(World& world, int slot, const Placement& placement) {
    // Slots count from 0 and names from 1: slot 0 becomes "skill 1" with the label "S1" and the
    // control "Skill1".
    const std::string name = Numbered("skill ", slot + 1);
    Button& button = MakeButton(world, name, nullptr, placement, Color::Hex(0x16a085), Numbered("S", slot + 1),
                                Numbered("Skill", slot + 1));
    Transform* face = &button.GetTransform();
    Image& mask = MakeImage(world, name + "/mask", face, {Anchor::Center, {}, placement.size}, CooldownMask);
    mask.shape = Shape::Circle;
    mask.fillMethod = FillMethod::Radial;
    // An empty mask is the ready state; SkillCooldown::Use fills it and lets it run down.
    mask.SetFillAmount(0);
    button.GetComponent<Image>()->shape = Shape::Circle;
    UiText& count = MakeText(world, name + "/count", face, {Anchor::Center, {}, placement.size}, "", 30);
    auto& cooldown = button.GetObject().AddComponent<SkillCooldown>();
    cooldown.seconds = SkillCooldowns[static_cast<std::size_t>(slot)];
    cooldown.button = &button;
    cooldown.mask = &mask;
    cooldown.count = &count;
    button.onClick.Add(cooldown, &SkillCooldown::Use);
}

Panel& BuildPausePanel(World& world, DemoDirector& director) {
    SceneObject& dim = MakeScreenObject(world, "pause", nullptr, {Anchor::Center, {}, {Screen::Width, Screen::Height}});
    // Lifts the panel over the other screen elements, which are left at their default order.
    dim.GetComponent<UiRect>()->SetOrder(10);
    dim.AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = dim.AddComponent<Panel>();
    MakeImage(world, "pause/box", &dim.GetTransform(), {Anchor::Center, {}, {440, 260}}, Color::Hex(0x34495e));
    MakeText(world, "pause/title", &dim.GetTransform(), {Anchor::Center, {0, 60}, {400, 60}}, "Paused", 44);
    // Uses the same "Pause" control as the pause button, so the keys that pause the demo also
    // continue it.
    Button& resume = MakeButton(world, "pause/continue", &dim.GetTransform(), {Anchor::Center, {0, -50}, {220, 70}},
                                Color::Hex(0x27ae60), "Continue", "Pause");
    resume.onClick.Add(director, &DemoDirector::Continue);
    dim.SetActive(false);
    return panel;
}

void BuildScreen(World& world, const WorldParts& parts) {
    DemoHero& hero = *parts.hero;
    auto& director = world.CreateObject("director").AddComponent<DemoDirector>();
    director.hero = &hero;
    director.trail = parts.trail;
    director.camera = parts.camera;

    MakeText(world, "title", nullptr, {Anchor::TopLeft, {24, -16}, {420, 40}}, "bladeguard \u00b7 widgets", 28,
             TextAnchor::MiddleLeft);
    // The starting text must match what CountKill writes, the prefix "Kills " and the number.
    hero.kills = &MakeText(world, "kills", nullptr, {Anchor::TopLeft, {24, -58}, {300, 30}}, "Kills 0", 22,
                           TextAnchor::MiddleLeft);

    MakeText(world, "special label", nullptr, {Anchor::Top, {0, -14}, {360, 26}}, "special", 18);
    Image& track = MakeImage(world, "special gauge", nullptr, {Anchor::Top, {0, -44}, {360, 18}}, BarBack);
    // The fill is a child of the track and has its size, so a full gauge covers the track exactly.
    Image& gauge = MakeImage(world, "special gauge/fill", &track.GetTransform(), {Anchor::Center, {}, {360, 18}}, Gold);
    gauge.fillMethod = FillMethod::Horizontal;
    hero.specialGauge = &gauge;

    Button& pause = MakeButton(world, "pause button", nullptr, {Anchor::TopRight, {-20, -16}, {56, 56}},
                               Color::Hex(0x7f8c8d), "II", "Pause");
    pause.onClick.Add(director, &DemoDirector::Pause);
    SceneObject& toggleBox =
        MakeScreenObject(world, "ghost toggle", nullptr, {Anchor::TopRight, {-300, -22}, {34, 34}});
    toggleBox.AddComponent<Image>().SetColor(Color::Hex(0xecf0f1));
    auto& toggle = toggleBox.AddComponent<Toggle>();
    // Set before the listener is added, so the starting value does not call SetGhostTrail.
    toggle.SetIsOn(true);
    toggle.onValueChanged.Add(director, &DemoDirector::SetGhostTrail);
    MakeText(world, "ghost label", nullptr, {Anchor::TopRight, {-100, -22}, {190, 34}}, "ghost trail", 20,
             TextAnchor::MiddleLeft);
    MakeText(world, "zoom label", nullptr, {Anchor::TopRight, {-250, -76}, {80, 30}}, "zoom", 20,
             TextAnchor::MiddleLeft);
    auto& zoom =
        MakeScreenObject(world, "zoom", nullptr, {Anchor::TopRight, {-40, -80}, {200, 24}}).AddComponent<Slider>();
    // The limits are set before the value, so that 5 falls inside the range of 3.5 to 7. The
    // listener follows last, and the camera already has StartZoom from BuildWorld.
    zoom.minValue = SmallestZoom;
    zoom.maxValue = LargestZoom;
    zoom.SetValue(StartZoom);
    zoom.onValueChanged.Add(director, &DemoDirector::SetZoom);

    auto& stick = MakeScreenObject(world, "joystick", nullptr, {Anchor::BottomLeft, {50, 50}, {210, 210}})
                      .AddComponent<Joystick>();
    stick.onMove.Add(hero, &DemoHero::Run);
    // The hero keeps the last stick value and runs on with it, so without this he would not stop
    // when the stick is let go.
    stick.onRelease.Add(hero, &DemoHero::Stop);

    MakeButton(world, "attack", nullptr, {Anchor::BottomRight, {-40, 40}, {130, 130}}, Color::Hex(0xc0392b), "Attack",
               "Attack")
        .onClick.Add(hero, &DemoHero::Attack);
    MakeButton(world, "gun", nullptr, {Anchor::BottomRight, {-190, 40}, {90, 90}}, Color::Hex(0xd35400), "Gun", "Gun")
        .onClick.Add(hero, &DemoHero::Gun);
    MakeButton(world, "jump", nullptr, {Anchor::BottomRight, {-60, 190}, {90, 90}}, Color::Hex(0x27ae60), "Jump",
               "Jump")
        .onClick.Add(hero, &DemoHero::Jump);
    Button& special = MakeButton(world, "special", nullptr, {Anchor::BottomRight, {-170, 190}, {80, 80}},
                                 Color::Hex(0x8e44ad), "L", "Special");
    special.GetComponent<Image>()->shape = Shape::Circle;
    special.onClick.Add(hero, &DemoHero::Special);
    hero.specialButton = &special;
    // The skill buttons go leftwards from the gun at -310, -410 and -510; at 84 wide they leave
    // gaps of 16.
    for (int slot = 0; slot < 3; ++slot)
        BuildSkill(world, slot, {Anchor::BottomRight, {-310.f - 100.f * static_cast<float>(slot), 40}, {84, 84}});

    MakeText(world, "help", nullptr, {Anchor::Bottom, {0, 6}, {1200, 24}}, ControlsHelpLine(), 17)
        .SetColor(Color::Hex(0xbdc3c7));
    director.pausePanel = &BuildPausePanel(world, director);
}

} // namespace

void RegisterWidgets() {
    // BuildWorld is the argument, so it finishes before BuildScreen starts and the figures exist
    // when the controls are tied to them.
    Scenes::Register("widgets", [](World& world) { BuildScreen(world, BuildWorld(world)); });
}

} // namespace bg
