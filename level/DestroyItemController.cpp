#include "level/DestroyItemController.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Fadable.hpp"

namespace bg {

void DestroyItemController::Start() {
    if (auto* sprite = GetComponent<Fadable>()) normal_ = sprite->GetColor();
    end_ = Time::time + Lifetime;
    Destroy(GetObject(), Lifetime);
    Invoke(&DestroyItemController::ItemSapMat, BlinkFrom);
}

void DestroyItemController::ItemSapMat() {
    // Taken by the hero in this frame: it goes at the end of it.
    if (GetObject().IsDestroying()) return;
    StartRoutine(ItemNhapNhay());
    // A blink that would not end before the pickup goes is not begun: the blinks stop short of the end, whose
    // frame they would otherwise share.
    if (Time::time + BlinkPeriod + BlinkSeconds < end_) Invoke(&DestroyItemController::ItemSapMat, BlinkPeriod);
}

Routine DestroyItemController::ItemNhapNhay() {
    Paint(normal_.WithAlpha(BlinkAlpha));
    co_await Wait{BlinkSeconds};
    Paint(normal_);
}

void DestroyItemController::Paint(Color color) {
    if (auto* sprite = GetComponent<Fadable>()) sprite->SetColor(color);
}

void DestroyItemController::Update() {
    Transform& transform = GetTransform();
    Vector3 at = transform.Position();
    if (at.x >= LevelLeft && at.x <= LevelRight) return;
    at.x = Mathf::Clamp(at.x, LevelLeft, LevelRight);
    transform.SetPosition(at);
}

} // namespace bg
