/*
 * Blinks a dot with a routine and a timed call that start each other in turn until the object is
 * disabled.
 */
#include "level/PointRedController.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/tween/Fadable.hpp"

namespace bg {

void PointRedController::OnEnable() {
    blink_ = StartRoutine(NhapNhay());
}

void PointRedController::OnDisable() {
    // The blink may be waiting in either half, as a pending call or a running routine, so both are
    // stopped.
    CancelInvoke(&PointRedController::Alo);
    StopRoutine(blink_);
}

void PointRedController::Alo() {
    blink_ = StartRoutine(NhapNhay());
}

Routine PointRedController::NhapNhay() {
    Paint(BrightColor);
    co_await Wait(BrightSeconds);
    Paint(DimColor);
    Invoke(&PointRedController::Alo, DimSeconds);
}

void PointRedController::Paint(Color color) {
    if (auto* dot = GetComponent<Fadable>()) dot->SetColor(color);
}

} // namespace bg
