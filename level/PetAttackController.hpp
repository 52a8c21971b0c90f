#pragma once

#include "platform/assets/Templates.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <string_view>

namespace bg {

class EnemyController;
class SkeletonAnimation;

/// A companion that fights beside the hero: it takes the last living enemy in its search range as its target,
/// runs to it and attacks it from its attack range, and walks to and fro while it has none. Its type tells the two
/// kinds apart: the equipped attack pet (PetTuning::AttackPetType), which lasers its target for the hero's level,
/// skin and gun damage and stays the whole level, and the zodiac assassin (AssassinType), which strikes every
/// enemy in reach on the side it faces for the damage the hero gave it, and leaves when its time is up.
class PetAttackController final : public Component {
public:
    // --- set on the template ---
    int type = 0;
    /// The laser beam, and the point it leaves from.
    TemplateRef bullet;
    Ref<SceneObject> pointAttack;
    /// The damage skins' percent; a special skin's replaces it.
    int percentDmg = 0;

    // --- set by the hero that calls the assassin ---
    Ref<SceneObject> _Player;
    int damage = 0;

    // --- run state ---
    /// |pet x - other x| of the target or the enemy measured last.
    float distance = 0;
    /// Seconds since the last attack ended.
    float currentTime = 0;
    /// The assassin's time.
    float timeDestroy = 0;
    bool isattack = false;
    /// The last attack has ended; the next may start once the cooldown has passed.
    bool isComplete = true;
    bool isAttacking = false;
    bool isHave = false;
    bool isRun = false;
    bool isRight = true;
    Ref<SceneObject> _target;
    /// The beam shown now.
    Ref<SceneObject> laze;
    Ref<SkeletonAnimation> skeletonAnimationHead;
    /// Which way it walks while it has no target: PetTuning::PatrolLeft or PatrolRight.
    int typeMove = 0;
    /// The attack pet's damage, step by step.
    int damagePlayer = 0;
    int damageSkin = 0;
    int damagePlayerGun = 0;

    void Start() override;
    void Update() override;

    void SetDamagePet();
    /// Takes the last living enemy in the search range, in list order; none in range leaves the target as it is.
    void FindTarget();
    /// Faces the target.
    void FlipMove();
    /// Plays the animation unless it plays already.
    void SetAnim(std::string_view nameAnim, bool loop);
    /// The attack's keyframe: the laser, or the assassin's strike.
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// The assassin's strike on every enemy in reach on the side it faces.
    void HitEnemy();
    void AnimationComplete(TrackEntry entry);
    /// The assassin leaves: the special ends with it.
    void DestroyPet();

private:
    /// The target, if it lives; an enemy that died or went reads as none.
    EnemyController* LiveTarget() const;
    void Face(bool right);
    void Chase(float targetX);
    void Attack();
    void Patrol();
    void ShootLaser(EnemyController& target);
};

} // namespace bg
