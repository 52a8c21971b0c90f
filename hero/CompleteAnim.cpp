/*
 * Plays a blast's animation once and deals its damage at moments that depend on its kind. Start
 * hooks the skeleton's events: a keyframe named HitEvent strikes one side through HitEnemy, and
 * completion destroys the object. An AllAround blast also strikes both sides from Start, and a
 * Contact blast strikes what enters its trigger. When _parent carries a PlayerController, the
 * strikes are passed to it too, so that other heroes can be hit.
 */
#include "hero/CompleteAnim.hpp"

#include "core/SceneNames.hpp"
#include "hero/PlayerController.hpp"
#include "hero/SkillHits.hpp"
#include "hero/SkillTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace SkillTuning;

// The strikes start on the first frame, once whoever made the blast has set its damage and facing.
void CompleteAnim::Start() {
    skeleton_ = GetComponent<SkeletonAnimation>();
    if (!skeleton_) {
        // A blast with nothing to play can never end: it goes at once.
        GetWorld().Destroy(GetObject());
        return;
    }
    AnimationState& state = skeleton_->GetAnimationState();
    // The handlers go on before the animation is set, so none of its events can pass unheard.
    state.Complete.Add(*this, &CompleteAnim::CompleteAnimation);
    state.Keyframe.Add(*this, &CompleteAnim::ActiveSkill);
    // Played without looping, because the first completion destroys the object.
    state.SetAnimation(0, animation, false);
    if (type == BlastKind::AllAround) KillAllEnemy();
}

void CompleteAnim::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name == HitEvent) HitEnemy(reach);
}

void CompleteAnim::HitEnemy(float distanceCanAttack) {
    const float from = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float x) {
        distance = std::fabs(x - from);
        // An enemy at exactly the blast's x counts as being on the right. With the blast at x 10,
        // facing right and a reach of 6, enemies from 10 up to but not including 16 are struck;
        // facing left, those above 4 and below 10.
        const bool facing = isR ? x >= from : x < from;
        if (facing && distance < distanceCanAttack) enemy.Hit_Player(damage, HitWay::Plain, true, false);
    });
    StrikeHeroes(distanceCanAttack, isR ? 1 : -1);
}

void CompleteAnim::StrikeHeroes(float within, int side) {
    // Without a _parent the blast strikes enemies only.
    if (!_parent) return;
    if (auto* hero = _parent->GetComponent<PlayerController>())
        hero->StrikeHeroesNear(GetTransform().Position().x, within, side, damage);
}

void CompleteAnim::KillAllEnemy() {
    const float from = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float x) {
        distance = std::fabs(x - from);
        if (distance < AllAroundRadius) enemy.Hit_Player(damage, HitWay::Plain, false, true);
    });
    // Side 0 stands for both sides, matching the loop above, which ignores isR.
    StrikeHeroes(AllAroundRadius, 0);
}

void CompleteAnim::OnTriggerEnter2D(Collider2D& other) {
    if (type != BlastKind::Contact) return;
    SceneObject& touched = other.GetObject();
    // Without a _parent a touched player goes on to the enemy tag check below, and is not struck
    // through StrikeHero.
    if (_parent && touched.CompareTag(Tags::Player)) {
        if (auto* hero = _parent->GetComponent<PlayerController>()) hero->StrikeHero(touched, damage);
        return;
    }
    // Both enemy tags, as every look-up for enemies takes them.
    if (!touched.CompareTag(Tags::Enemy) && !touched.CompareTag(Tags::Boss)) return;
    // Strikable may give no enemy for a tagged object, and then the touch does nothing.
    if (EnemyController* enemy = SkillHits::Strikable(touched)) enemy->Hit_Player(damage, ContactWay, false, true);
}

void CompleteAnim::CompleteAnimation(TrackEntry /*entry*/) {
    GetWorld().Destroy(GetObject());
}

} // namespace bg
