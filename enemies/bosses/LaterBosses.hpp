#pragma once

#include "enemies/EnemyController.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/tween/Tween.hpp"

#include <array>
#include <string_view>
#include <vector>

// The later bosses: each a class of its own over EnemyController, on the shared boss frame (BossFrame.cpp) with its
// own decision, animation ends, keyframes and attacks. Their numbers are in BossTuning.hpp.
namespace bg {

class Collider2D;

/// Lobs shots that stand where they land as rocket columns, strikes, and in its shielded skill runs to one end of
/// its ground, comes back in at the other and finishes with a stepping strike. Running into a column heals it.
class Boss41 final : public EnemyController {
public:
    /// The skill clock: it runs while the skill is not on.
    float currentTimeA = 0;
    /// Shots since the last animation end: they leave from the two hands in turn.
    int _countBullet = 0;
    /// The next shot's path: its raised waypoint, then where it lands.
    std::array<Vector3, 2> posAtk{};
    /// The skill's run while it runs.
    Tween _tw;

    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void Hit_Player(int damage, int wayMove, bool isG, bool isSkill) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void ShowBullet();
    void CompleteRun();
    Routine AfterSkill();

private:
    void AnimBoss();
    /// Ends the skill: the shield down, the clock back to zero.
    void EndSkill();
};

/// Four attacks that grab: a keyframe pulls the hero in or carries the boss to the hero before the blow; and a
/// straight shot. cAtk counts the hits of one attack.
class Boss42 final : public EnemyController {
public:
    int cAtk = 0;

    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void ShootBullet();

private:
    void AnimBoss();
    void Pull();
    void Lunge();
};

/// Three melee attacks, one of them with a push, and eggs that fight the hero on their own.
class Boss43 final : public EnemyController {
public:
    /// The egg it lays.
    TemplateRef Egg;

    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void OnDestroy() override;
    void InstanceEgg();
    /// The eggs it has laid that still stand: they go when it falls.
    int EggsStanding() const;

private:
    void AnimBoss();
    void BreakEggs();
    std::vector<Ref<SceneObject>> eggs_;
};

/// Dashes past or up to where the hero stood, turns and strikes; near the hero, a ringed multi-hit attack and a
/// two-sided blow.
class Boss44 final : public EnemyController {
public:
    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void Hit_Player(int damage, int wayMove, bool isG, bool isSkill) override;
    void BossMove();
    void EndMove();

private:
    void AnimBoss();
    Tween dash_;
};

class Boss452;

/// The first twin: it brings the second along. A twin whose health runs out goes down and rises again with part of
/// it, unless the other is down too: then both fall for good and the stage is won.
class Boss45 final : public EnemyController {
public:
    /// The second twin, made on the first frame.
    Ref<SceneObject> boss452;

    void Start() override;
    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void DieSpecial() override;
    void RevivalA();
    void DeathTrust();

private:
    void AnimBoss();
    bool finalDeath_ = false;
};

/// The second twin: it lobs spinning fireballs that leave burning patches, and runs back and forth while the hero
/// keeps away.
class Boss452 final : public EnemyController {
public:
    /// The twin that made it.
    Ref<SceneObject> Boss45;
    /// The newest fireball in flight.
    Ref<SceneObject> bl1;

    void Update() override;
    void AnimationComplete(TrackEntry entry) override;
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e) override;
    void DieSpecial() override;
    void RevivalA();
    void DeathTrust();
    void ShowbulletBoss();
    /// A fireball's landing: its patch where it came down, then the fireball goes.
    static void FirePlayer(SceneObject& fireball, TemplateRef patch);
    void InstanceFireBurn(Vector3 pos);

private:
    void AnimBoss();
    bool finalDeath_ = false;
};

/// A burning patch where a fireball came down: every tick it burns the hero standing over it, until its lifetime
/// ends.
class FireBurnBoss452 final : public Component {
public:
    Ref<SceneObject> _target;
    float curTime = 0;

    void Start() override;
    void Update() override;
};

/// What the twins share: the down, the rise and the fall for good, decided once for the pair.
namespace Twins {
/// The other twin's controller; null when it is gone, which counts as down.
EnemyController* Other(EnemyController& twin);
} // namespace Twins

} // namespace bg
