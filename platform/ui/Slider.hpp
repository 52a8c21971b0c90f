#pragma once

#include "object/Event.hpp"
#include "ui/Selectable.hpp"

namespace bg {

/// A value between minValue and maxValue, set by dragging along the slider: a track, its filled part and a
/// handle.
class Slider final : public Selectable {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Color trackColor = Color::Hex(0x3a4555);
    Color fillColor = Color::Hex(0x5dade2);
    Color handleColor = Color::Hex(0xecf0f1);

    float Value() const { return value_; }
    /// Clamped to the range; raises onValueChanged when the value changes.
    void SetValue(float value);
    /// Where the value lies in the range, 0 to 1.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Draw(Painter& painter, const Rect& screen) const override;

private:
    void SetFromPosition(Vector2 screen);

    float value_ = 0;
};

} // namespace bg
