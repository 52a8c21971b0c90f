#include "level/PointRedController.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/tween/Fadable.hpp"

namespace bg {

void PointRedController::OnEnable() {
    blink_ = StartRoutine(NhapNhay());
}

void PointRedController::OnDisable() {
    CancelInvoke(&PointRedController::Alo);
    StopRoutine(blink_);
}

void PointRedController::Alo() {
    blink_ = StartRoutine(NhapNhay());
}

Routine PointRedController::NhapNhay() {
    Paint(brightColor);
    co_await Wait(brightSeconds);
    Paint(dimColor);
    Invoke(&PointRedController::Alo, dimSeconds);
}

void PointRedController::Paint(Color color) {
    if (auto* dot = GetComponent<Fadable>()) dot->SetColor(color);
}

} // namespace bg
