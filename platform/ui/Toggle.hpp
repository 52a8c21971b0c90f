#pragma once

#include "object/Event.hpp"
#include "ui/Selectable.hpp"

namespace bg {

/// An on-off switch: a click flips it. The Image on its object is the box; the toggle draws the check in it.
class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;
    Color checkColor = Color::Hex(0x2c3e50);

    bool IsOn() const { return on_; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Draw(Painter& painter, const Rect& screen) const override;

private:
    bool on_ = false;
};

} // namespace bg
