#include "level/BlastFade.hpp"

#include "level/ShotPool.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

void BlastFade::Start() {
    Begin();
}

void BlastFade::Begin() {
    if (begun_) return;
    begun_ = true;
    Tweens::Scale(GetTransform(), {Swell, Swell, 1}, Seconds).SetEase(Ease::OutQuad);
    if (auto* sprite = GetComponent<SpriteRenderer>()) Tweens::Fade(*sprite, 0, Seconds);
    RetireShot(GetObject(), Seconds);
}

void BlastFade::OnSpawned() {
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!handedOut_) {
        // A fresh copy: its first frame starts it.
        handedOut_ = true;
        madeScale_ = GetTransform().LocalScale();
        if (sprite) madeColor_ = sprite->GetColor();
        return;
    }
    // Handed out again: as the template made it, faded in and unswollen; its pool starts it next frame.
    GetTransform().SetLocalScale(madeScale_);
    if (sprite) sprite->SetColor(madeColor_);
}

void BlastFade::OnDespawned() {
    // A swell or fade still running goes with it.
    Tweens::KillAll(GetObject());
    begun_ = false;
}

} // namespace bg
