/*
 * Runs the preview hero from its skeleton's events. Attack starts the animation on HeroTrack,
 * AnimationComplete replays it or settles into idle, and ActiveSkill turns hit keyframes into
 * shots according to type. OnEnable zeroes the counters first, so a hero shown again plays its
 * whole round of attacks.
 */
#include "menus/shop/PlayerShopController.hpp"

#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "menus/shop/ShopLook.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

namespace bg {

int PlayerShopController::KindOfGun(int idGun) {
    if (idGun == HeroItems::shotgunGunId) return PreviewKindSpread;
    if (idGun == HeroItems::laserGunId) return PreviewKindBeam;
    return PreviewKindStraight;
}

void PlayerShopController::Start() {
    skeleton1 = GetComponent<SkeletonAnimation>();
    if (skeleton1 && !connected_) {
        // Subscribing twice would count an attack twice and double its shots.
        connected_ = true;
        AnimationState& state = skeleton1->GetAnimationState();
        state.Complete.Add(*this, &PlayerShopController::AnimationComplete);
        state.Keyframe.Add(*this, &PlayerShopController::ActiveSkill);
    }
    Attack();
}

void PlayerShopController::OnEnable() {
    count = 0;
    shots = 0;
    Attack();
}

void PlayerShopController::Attack() {
    // Looked up here as well as in Start, so Attack does not depend on Start having run first.
    skeleton1 = GetComponent<SkeletonAnimation>();
    if (!GetObject().ActiveInHierarchy() || !skeleton1) return;
    skeleton1->GetAnimationState().SetAnimation(HeroTrack, HeroAnimations::AnimAttackA, false);
}

void PlayerShopController::AnimationComplete(TrackEntry) {
    if (!skeleton1) return;
    AnimationState& state = skeleton1->GetAnimationState();
    // The idle animation can complete on this track too; only attacks may advance count.
    if (state.CurrentAnimationName(HeroTrack) != HeroAnimations::AnimAttackA) return;
    // With a repeat of 2, completions take count to 1, then 2, and the third falls through to
    // idle: three attacks in all.
    if (count < PreviewAttackRepeat) {
        ++count;
        state.SetAnimation(HeroTrack, HeroAnimations::AnimAttackA, false);
        return;
    }
    state.SetAnimation(HeroTrack, HeroAnimations::AnimIdle, true);
}

void PlayerShopController::ActiveSkill(TrackEntry, const KeyframeEvent& e) {
    if (e.name != HeroEvents::EventHit) return;
    switch (type) {
    case PreviewKindStraight:
        Shoot({1, 0}, {0.3f, 0.12f});
        break;
    case PreviewKindSpread:
        // Five pellets give i - 2 from -2 to 2, so the y directions run from -0.5 to 0.5 in steps
        // of 0.25 around a level middle shot.
        for (int i = 0; i < Pellets; ++i)
            Shoot({1, PelletSpread * static_cast<float>(i - Pellets / 2)}, {0.15f, 0.15f});
        break;
    case PreviewKindBeam:
        Shoot({1, 0}, {2.5f, 0.1f});
        break;
    default:
        break;
    }
}

void PlayerShopController::Shoot(Vector2 direction, Vector2 size) {
    ++shots;
    World& world = GetWorld();
    SceneObject& shot = world.CreateObject("preview shot");
    shot.GetTransform().SetPosition(GetTransform().Position() + MuzzleOffset);
    auto& sprite = shot.AddComponent<SpriteRenderer>();
    sprite.size = size;
    sprite.SetColor(ShopLook::Bar);
    sprite.SetSortingLayer("Effects");
    auto& body = shot.AddComponent<RigidBody2D>();
    // Without gravity the shots keep the straight line they were fired on.
    body.SetGravityScale(0);
    body.SetVelocity(direction * ShotSpeed);
    // The shots are for show: each removes itself.
    world.Destroy(shot, ShotSeconds);
}

} // namespace bg
