#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <string_view>

// The two small things of a boss fight with their own skeletons: the rocket column that a boss's shot leaves
// standing, and the egg that a boss lays.
namespace bg {

class SkeletonAnimation;

namespace BossProps {
inline constexpr std::string_view RocketTemplate = "boss/rocket";
inline constexpr std::string_view EggTemplate = "boss/egg";
inline constexpr std::string_view PatchTemplate = "boss/firePatch";
inline constexpr std::string_view RocketShotTemplate = "bullets/rocketShot";
inline constexpr std::string_view TwinFireballTemplate = "bullets/twinFireball";
/// The second twin's template, which the first twin makes.
inline constexpr std::string_view SecondTwinTemplate = "enemies/Enemy30";
inline constexpr std::string_view RocketIdle = "idle";
inline constexpr std::string_view RocketExplode = "explode";
inline constexpr std::string_view EggIdle = "idle";
inline constexpr std::string_view EggWait = "wait";
inline constexpr std::string_view EggAttack = "attack";
inline constexpr std::string_view EggHit = "attack";
/// A column takes this many blows before it blows up; where the shield-block effect shows.
inline constexpr int RocketHits = 3;
inline constexpr Vector2 RocketShieldOffset{0.4f, 1.0f};
inline constexpr float RocketShieldDepth = -0.1f;
inline constexpr float RocketHeight = 0;
inline constexpr float RocketDepth = 0;
/// The egg: seconds between attacks, the clock after one, how near it sees the hero and how near its blow lands.
inline constexpr float EggCooldown = 2.5f;
inline constexpr float EggRestart = 0;
inline constexpr float EggSight = 3.5f;
inline constexpr float EggHitRange = 1.6f;
} // namespace BossProps

/// A column standing on the ground in a boss fight. Plain blows wear it down; gun and skill hits are blocked. It
/// leaves the level's column list and the level when its explosion ends.
class Rocket final : public Component {
public:
    int hp = BossProps::RocketHits;
    int curhp = 0;
    bool isExplode = false;
    Ref<SkeletonAnimation> skeleton;
    Ref<SceneObject> player;

    void Start() override;
    void OnDestroy() override;
    void SetAnim(std::string_view nameAnim, bool loop);
    void getHit(bool isGun, bool isSkill);
    void InstanceShield(Vector2 pos);
    void SetDie();
    void AnimComplete(TrackEntry entry);
};

/// An egg that strikes the hero whenever it comes near, every little while, until the fight is over.
class EggController final : public Component {
public:
    Ref<SkeletonAnimation> skeletonEgg;
    Ref<SceneObject> _Player;
    float distance = 0;
    float curTime = 0;
    bool isattack = false;
    int damage = 0;

    void Start() override;
    void Update() override;
    void SetAnim(std::string_view name, bool loop);
    void CompleteAnimation(TrackEntry entry);
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);

private:
    /// |egg x - hero x|, 0 without a hero.
    float HeroDistance() const;
};

} // namespace bg
