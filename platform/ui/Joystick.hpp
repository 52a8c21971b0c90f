#pragma once

#include "object/Event.hpp"
#include "ui/UiElement.hpp"

#include <string>

namespace bg {

class InputSystem;

/// An on-screen stick. While it is held it reports its vector every frame (length up to 1, x to the right,
/// y up); when it is let go it reports the release once. A finger drags the thumb; with no finger on it, the
/// keys of its two controls push it fully left or right.
class Joystick final : public UiElement {
public:
    Event<Vector2> onMove;
    Event<> onRelease;
    std::string leftControl{"MoveLeft"};
    std::string rightControl{"MoveRight"};
    Color baseColor{1, 1, 1, 0.18f};
    Color thumbColor{1, 1, 1, 0.55f};

    Vector2 Value() const { return value_; }
    bool IsHeld() const { return holder_ != Holder::None; }
    /// Holds the stick at `vector` (its length clamped to 1) until LetGo: what tests and scripts use.
    void Hold(Vector2 vector);
    void LetGo();

    /// Each frame, from the input system: the keys' push, then the frame's events.
    void Tick(const InputSystem& input);

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void Draw(Painter& painter, const Rect& screen) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Holder { None, Finger, Keys, Script };
    void HoldBy(Holder holder, Vector2 vector);
    Vector2 FromPosition(Vector2 screen) const;

    Holder holder_ = Holder::None;
    Vector2 value_;
    bool releasePending_ = false;
};

} // namespace bg
