/*
 * Maps a pointer's horizontal place on the slider to a value and draws the track, fill and handle
 * from that value. A press marks the slider pressed, drags count only while it stays so, and both
 * go through SetFromPosition to SetValue, the one place that clamps, stores and raises the event.
 */
#include "ui/Slider.hpp"

#include "render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

namespace {
constexpr float TrackHeightShare = 0.3f;
constexpr float HandleRadiusShare = 0.45f;

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}
} // namespace

void Slider::SetValue(float value) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // NaN fails every comparison, so it would pass through the clamp and then differ from value_
    // on each call; it becomes the low end instead.
    const float clamped = std::isnan(value) ? low : std::clamp(value, low, high);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. With minValue 10 and maxValue 0, a value of 10 gives 0
    // and 5 gives 0.5.
    return maxValue == minValue ? 0.f : Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetFromPosition(Vector2 screen) {
    const Rect area = ScreenRect();
    if (area.width <= 0) return;
    // A finger dragged past an edge holds the end value. At x 150 on an area from 100, 200 wide,
    // the share is 0.25.
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01((screen.x - area.x) / area.width)));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    SetPressed(true);
    // A key or script press only shows as pressed; the value stays.
    if (!event.virtualFinger) SetFromPosition(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    if (IsPressed()) SetFromPosition(event.position);
}

void Slider::OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {
    SetPressed(false);
}

void Slider::Draw(Painter& painter, const Rect& screen) const {
    const Color tint = StateTint();
    const float trackHeight = screen.height * TrackHeightShare;
    const Rect track{screen.x, screen.Center().y - trackHeight / 2, screen.width, trackHeight};
    painter.FillRect(track, Tinted(trackColor, tint));
    painter.FillRect({track.x, track.y, track.width * NormalizedValue(), track.height}, Tinted(fillColor, tint));
    painter.FillCircle({screen.x + screen.width * NormalizedValue(), screen.Center().y},
                       screen.height * HandleRadiusShare, Tinted(handleColor, tint));
}

} // namespace bg
