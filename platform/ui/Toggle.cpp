/*
 * Flips a flag by press or release, depending on the kind of pointer, and draws the check only
 * while the flag is on.
 */
#include "ui/Toggle.hpp"

#include "render/Painter.hpp"

#include <algorithm>

namespace bg {

namespace {
/// The check fills the box but for this share of its smaller side on each edge.
constexpr float CheckInset = 0.22f;
} // namespace

void Toggle::SetIsOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    onValueChanged.Raise(on_);
}

void Toggle::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    SetPressed(true);
    // A virtual finger flips here and is skipped in OnPointerUp, so one press never flips twice.
    if (event.virtualFinger) SetIsOn(!on_);
}

void Toggle::OnPointerUp(const PointerEvent& event, bool inside) {
    if (!IsPressed()) return;
    SetPressed(false);
    // A real finger flips on release, so sliding off the element before lifting cancels the click.
    // The press is cleared first, so listeners see the toggle released.
    if (inside && !event.virtualFinger && Interactable()) SetIsOn(!on_);
}

void Toggle::Draw(Painter& painter, const Rect& screen) const {
    if (!on_) return;
    const float inset = std::min(screen.width, screen.height) * CheckInset;
    const Color tint = StateTint();
    painter.FillRect({screen.x + inset, screen.y + inset, screen.width - 2 * inset, screen.height - 2 * inset},
                     {checkColor.r * tint.r, checkColor.g * tint.g, checkColor.b * tint.b, checkColor.a * tint.a});
}

} // namespace bg
