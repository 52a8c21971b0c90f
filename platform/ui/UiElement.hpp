#pragma once

#include "object/Component.hpp"
#include "render/Rect.hpp"

#include <cstdint>

namespace bg {

class Painter;
class UiRect;
class UiSystem;

/// A finger reaching an element: where it is on the screen, and whether it is a real pointer or a key or a
/// script pressing the element (those act on the press, as keys in a game should).
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    bool virtualFinger = false;
};

/// Something on the screen: drawn in the UI's order over the world, and touched when it takes the pointer.
/// It needs a UiRect on its object (a button can do without one: it is then a world button, touched through its
/// collider). Screen elements draw in hierarchy order: parents before children, siblings and roots by their
/// UiRect order and then the order they were made in.
class UiElement : public Component {
public:
    UiElement();

    /// Null for a world button.
    UiRect* GetRect() const { return rect_; }
    Rect ScreenRect() const;

    virtual void Draw(Painter& /*painter*/, const Rect& /*screen*/) const {}
    /// Whether touches stop here (and reach OnPointer...) rather than passing to what lies below.
    virtual bool WantsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    /// `inside`: the finger lifted over the element.
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool WorksInWorld() const { return false; }

private:
    friend class UiSystem;

    UiRect* rect_ = nullptr;
    std::uint64_t sequence_;
    int rank_ = 0;
    bool listed_ = false;
};

} // namespace bg
