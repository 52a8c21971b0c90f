#include "hero/SkillLongSword.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/SkillHits.hpp"
#include "level/BulletController.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <cmath>

namespace bg {

using namespace SkillTuning;

namespace {

constexpr std::array<std::string_view, SwordTiers> Skins{"tier0", "tier1", "tier2", "tier3", "tier4", "tier5", "tier6"};
constexpr std::array<std::string_view, SwordTiers> BladePictures{
    "swordBlade0", "swordBlade1", "swordBlade2", "swordBlade3", "swordBlade4", "swordBlade5", "swordBlade6"};

} // namespace

SkillLongSword::SkillLongSword() : nameSkin(Skins), nameImgSword(BladePictures) {}

void SkillLongSword::Awake() {
    id = HeroRules::TierOf(HeroRules::LevelOf(GameManager::levelWeapon, HeroItems::longSwordWeaponId), LevelsPerTier,
                           SwordTiers);
    skeleton_ = GetComponent<SkeletonAnimation>();
    if (!skeleton_) return;
    skeleton_->GetSkeleton().SetSkin(nameSkin[static_cast<std::size_t>(id)]);
    AnimationState& state = skeleton_->GetAnimationState();
    state.Complete.Add(*this, &SkillLongSword::AnimationComplete);
    state.Keyframe.Add(*this, &SkillLongSword::ActiveSkill);
}

void SkillLongSword::SetBladeAlpha(std::string_view slotName, float alpha) {
    if (!skeleton_) return;
    if (Slot* blade = skeleton_->GetSkeleton().FindSlot(slotName)) blade->SetColor(blade->GetColor().WithAlpha(alpha));
}

void SkillLongSword::ChayStart(int dam) {
    dmg = dam;
    count = 0;
    for (std::string_view blade : slot)
        SetBladeAlpha(blade, BladeVisible);
    if (skeleton_) {
        AnimationState& state = skeleton_->GetAnimationState();
        if (state.CurrentAnimationName(0) != SwordStartAnimation) state.SetAnimation(0, SwordStartAnimation, false);
    }
    // A chain already firing stops, so a restart fires its blades once.
    CancelInvoke(&SkillLongSword::ShotSword);
    Invoke(&SkillLongSword::ShotSword, FirstBladeDelay);
}

void SkillLongSword::AnimationComplete(TrackEntry entry) {
    if (entry.AnimationName() != SwordStartAnimation) return;
    AnimationState& state = skeleton_->GetAnimationState();
    if (state.CurrentAnimationName(0) != SwordLoopAnimation) state.SetAnimation(0, SwordLoopAnimation, true);
}

void SkillLongSword::ActiveSkill(TrackEntry /*entry*/, const KeyframeEvent& e) {
    if (e.name != HitEvent) return;
    const float from = GetTransform().Position().x;
    SkillHits::ForEachEnemy([&](EnemyController& enemy, float x) {
        if (std::fabs(x - from) < SwordHitRadius) enemy.Hit_Player(dmg, SwordWay, false, true);
    });
}

void SkillLongSword::ShotSword() {
    if (count >= BladeCount) {
        CancelInvoke(&SkillLongSword::ShotSword);
        return;
    }
    SetBladeAlpha(slot[static_cast<std::size_t>(count)], BladeHidden);
    SpawnBlade();
    ++count;
    Invoke(&SkillLongSword::ShotSword, BladeInterval);
}

void SkillLongSword::SpawnBlade() {
    if (!bullet) return;
    // A mirrored sword fires the other way: the offset's x and the push turn over, and the blade half round.
    const bool mirrored = skeleton_ && skeleton_->GetSkeleton().FlipX();
    const float side = mirrored ? -1.f : 1.f;
    const Vector3 at = GetTransform().Position() + Vector3{BladeOffset.x * side, BladeOffset.y, BladeOffset.z};
    SceneObject& blade = Instantiate(bullet, at, mirrored ? BladeAngle + 180 : BladeAngle);
    if (auto* body = blade.GetComponent<RigidBody2D>())
        body->AddForce(Vector2{BladeForce.x * side, BladeForce.y} * BladeSpeed);
    auto* shot = blade.GetComponent<BulletController>();
    if (!shot) return;
    if (auto* sprite = shot->GetComponent<SpriteRenderer>())
        sprite->sprite.assign(nameImgSword[static_cast<std::size_t>(id)]);
    shot->isSkill = true;
    shot->damageBullet = dmg * BladeDamageFactor;
}

} // namespace bg
