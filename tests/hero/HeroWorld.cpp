/*
 * Puts a hero into a test world, either in the full yard or on a bare strip of ground, and steps
 * the world until it has landed. The other helpers find that hero through Hero(), so LoadYard or
 * PlaceHero has to come first. The waiting helpers advance the world frame by frame until the
 * hero's flags or its animation reach the wanted state, or the time runs out.
 */
#include "tests/hero/HeroWorld.hpp"

#include "content/HeroContent.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroAnimations.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg::test {

namespace {
/// Long enough for a hero placed just above the ground to land and stand.
constexpr int SettleFrames = 20;
/// Long enough for an enemy's appearing animation and its spawn shield to end.
constexpr int AppearFrames = 120;
/// Longer than any test runs: the placed enemies' rest before an attack never ends.
constexpr float HoldSeconds = 1e6f;
} // namespace

PlayerController& HeroTest::LoadYard() {
    harness.Load("yard");
    harness.Step(SettleFrames);
    return Hero();
}

PlayerController& HeroTest::PlaceHero() {
    harness.Build([](World& world) {
        SceneObject& ground = world.CreateObject("ground");
        ground.SetTag(std::string(Tags::Ground));
        ground.SetLayer(Layers::Ground);
        // The box is 2 high and centred on y -1, so its top lies at y 0 and the hero starts 0.05
        // above it. Its width of 60 reaches from x -30 to 30.
        ground.GetTransform().SetPosition({0, -1, 0});
        ground.AddComponent<BoxCollider2D>().SetSize({60, 2});
        Instantiate(HeroTemplate, {0, 0.05f, 0});
    });
    harness.Step(SettleFrames);
    return Hero();
}

// Looked up afresh on each call. A missing hero throws, because the returned reference cannot
// stand for none.
PlayerController& HeroTest::Hero() {
    auto* hero = harness.GetWorld().FindObjectOfType<PlayerController>();
    if (!hero) throw std::runtime_error("no hero in the world");
    return *hero;
}

std::string_view HeroTest::Playing() {
    PlayerController& hero = Hero();
    return hero.skeletonAnimationHead ? hero.skeletonAnimationHead->GetAnimationState().CurrentAnimationName(HeroTrack)
                                      : std::string_view{};
}

// Rest needs both the action flags down and the idle animation playing, as either may settle
// before the other. A new action flag on the hero has to be added here, or the waits may end in
// the middle of that action.
bool HeroTest::AtRest() {
    const PlayerController& hero = Hero();
    const bool idle = hero.isComplete && !hero.isAttack && !hero.isJump && !hero.isSkill1 && !hero.isSkill2 &&
                      !hero.isSkill3 && !hero.isSkill33 && !hero.isSwap && !hero.isFocus && !hero.isFocus1 &&
                      !hero.isNga && !hero.isJumpAtk && !hero.isAtk4 && !hero.isChangeSDA;
    return idle && Playing() == HeroAnimations::AnimIdle;
}

bool HeroTest::StepUntilAtRest(float seconds) {
    // Rounded up, so a time shorter than one frame still allows one step.
    const int frames = static_cast<int>(std::ceil(seconds / World::HeadlessFrameSeconds));
    for (int i = 0; i < frames && !AtRest(); ++i)
        harness.Step();
    return AtRest();
}

// Returns at once, without a step, if the animation is already playing. To wait for a repeat of
// it, the caller must first let the current one pass.
bool HeroTest::StepUntilPlaying(std::string_view name, float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / World::HeadlessFrameSeconds));
    for (int i = 0; i < frames && Playing() != name; ++i)
        harness.Step();
    return Playing() == name;
}

EnemyController& HeroTest::PlaceEnemy(float dx) {
    const Vector3 at = Hero().GetTransform().Position() + Vector3{dx, 0, 0};
    SceneObject& object = Instantiate(EnemyKinds::TemplateName(EnemyKinds::FootSoldier), at);
    GameManager::AllEnemy.Add(object);
    auto& enemy = *object.GetComponent<EnemyController>();
    // It waits in reach rather than strike back, so the hero's own actions run undisturbed.
    enemy.currentTime = -HoldSeconds;
    // Stepped once before the flags are read, since a flag raised in the enemy's first frame would
    // otherwise be missed and the wait skipped.
    harness.Step();
    for (int i = 0; i < AppearFrames && (enemy.isInstance || enemy.isShield); ++i)
        harness.Step();
    return enemy;
}

std::vector<SceneObject*> HeroTest::Made(std::string_view name) {
    std::vector<SceneObject*> found;
    // Objects already marked for destruction can still be in the world's list, so they are left
    // out. The pointers do not own anything and hold only as long as the world keeps the objects.
    for (auto& object : harness.GetWorld().Objects())
        if (object->Name() == name && !object->IsDestroying()) found.push_back(object.get());
    return found;
}

} // namespace bg::test
