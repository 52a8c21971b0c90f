/*
 * Turns a drag, keys or a script's Hold into a vector no longer than 1, and tells listeners from
 * Tick, or from OnDisable when the stick goes away. One holder at a time owns the value: the two
 * keys take a stick only when it is free, while a finger or a script takes it over from any
 * holder. LetGo only notes the release, and the next Tick raises it.
 */
#include "ui/Joystick.hpp"

#include "object/World.hpp"
#include "render/Painter.hpp"
#include "ui/InputSystem.hpp"

#include <algorithm>

namespace bg {

namespace {
/// The thumb's size against the base's; the thumb's middle travels up to the base's edge less its own radius.
constexpr float ThumbShare = 0.45f;

Vector2 ClampLength(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1 ? v / length : v;
}
} // namespace

void Joystick::Hold(Vector2 vector) {
    HoldBy(Holder::Script, vector);
}

void Joystick::HoldBy(Holder holder, Vector2 vector) {
    holder_ = holder;
    value_ = ClampLength(vector);
}

void Joystick::LetGo() {
    if (holder_ == Holder::None) return;
    holder_ = Holder::None;
    value_ = {};
    releasePending_ = true;
}

void Joystick::Tick(const InputSystem& input) {
    if (holder_ == Holder::None || holder_ == Holder::Keys) {
        const float x = (input.GetControl(rightControl) ? 1.f : 0.f) - (input.GetControl(leftControl) ? 1.f : 0.f);
        if (x != 0) {
            HoldBy(Holder::Keys, {x, 0});
        } else if (holder_ == Holder::Keys) {
            LetGo();
        }
    }
    // Cleared before raising, so a release that a listener causes is kept for the next tick. A
    // stick let go and held again between ticks raises onRelease first, then onMove.
    if (releasePending_) {
        releasePending_ = false;
        onRelease.Raise();
    }
    if (holder_ != Holder::None) onMove.Raise(value_);
}

Vector2 Joystick::FromPosition(Vector2 screen) const {
    const Rect area = ScreenRect();
    // For a 200 by 200 area the travel is 100 * 0.55 = 55, so a finger 27.5 right of the middle
    // gives x = 0.5.
    const float travel = std::min(area.width, area.height) / 2 * (1 - ThumbShare);
    if (travel <= 0) return {};
    return ClampLength((screen - area.Center()) / travel);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    HoldBy(Holder::Finger, event.virtualFinger ? Vector2{} : FromPosition(event.position));
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (holder_ == Holder::Finger) value_ = FromPosition(event.position);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {
    if (holder_ == Holder::Finger) LetGo();
}

void Joystick::Draw(Painter& painter, const Rect& screen) const {
    const float radius = std::min(screen.width, screen.height) / 2;
    const float thumb = radius * ThumbShare;
    painter.FillCircle(screen.Center(), radius, baseColor);
    painter.FillCircle(screen.Center() + value_ * (radius - thumb), thumb, thumbColor);
}

void Joystick::OnEnable() {
    UiElement::OnEnable();
    GetWorld().GetSystem<InputSystem>().Add(*this);
}

void Joystick::OnDisable() {
    UiElement::OnDisable();
    if (auto* input = GetWorld().FindSystem<InputSystem>()) input->Remove(*this);
    // A stick that goes away while held is let go at once: nothing else will tell its listeners.
    if (IsHeld() || releasePending_) {
        // Once removed, the stick is ticked no more, so a pending release must be raised here; the
        // state is cleared first so listeners find it free.
        holder_ = Holder::None;
        value_ = {};
        releasePending_ = false;
        onRelease.Raise();
    }
}

} // namespace bg
