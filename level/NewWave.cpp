/*
 * Runs the banner as a chain in which each step starts the next: Start plays the intro, its
 * completion shows the number and schedules Fly, and the finished tween destroys the object.
 */
#include "level/NewWave.hpp"

#include "level/DefenceTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace bg {

using namespace DefenceTuning;

void NewWave::Start() {
    SkeletonAnimation* skeleton = skeletonA.Get();
    if (!skeleton) return;
    AnimationState& state = skeleton->GetAnimationState();
    state.Complete.Add(*this, &NewWave::AnimComplete);
    state.SetAnimation(0, BannerIntro, false);
}

void NewWave::AnimComplete(TrackEntry /*entry*/) {
    SkeletonAnimation* skeleton = skeletonA.Get();
    // The looping idle raises Complete as well; without the name check each of its rounds would
    // schedule another Fly.
    if (!skeleton || skeleton->GetAnimationState().CurrentAnimationName(0) != BannerIntro) return;
    if (TextMesh* text = textMeshWave.Get()) {
        text->text = std::to_string(numberWave);
        text->GetObject().SetActive(true);
    }
    skeleton->GetAnimationState().SetAnimation(0, BannerIdle, true);
    Invoke(&NewWave::Fly, BannerStay);
}

void NewWave::Fly() {
    Transform& transform = GetTransform();
    // The goal is relative to the banner's height at this moment.
    Tweens::MoveY(transform, transform.Position().y + BannerFlyDistance, BannerFlySeconds)
        .SetEase(Ease::InBack)
        .OnComplete([this] { DestroyA(); });
}

void NewWave::DestroyA() {
    GetWorld().Destroy(GetObject());
}

} // namespace bg
