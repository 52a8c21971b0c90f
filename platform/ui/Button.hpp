#pragma once

#include "object/Event.hpp"
#include "ui/Selectable.hpp"

#include <string>

namespace bg {

/// A button. On the screen its hit area is its UiRect; in the world (no UiRect) it is its object's collider,
/// so a disabled collider stops taps. A finger clicks it by lifting over it; a key bound to it through its
/// control name, or a script, clicks it on the press. A non-interactable button takes touches but does nothing.
class Button final : public Selectable {
public:
    /// The click: the game's Onclick... handlers attach here.
    Event<> onClick;
    /// A finger goes down on it, and lifts again (wherever): for buttons held down, as arrows are.
    Event<> onDown;
    Event<> onUp;

    /// The control (a name of the Controls table) whose keys press this button; empty for none. When several
    /// enabled buttons share a control, the one enabled last takes its keys.
    const std::string& Control() const { return control_; }
    void SetControl(std::string control);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool inside) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WorksInWorld() const override { return true; }

private:
    std::string control_;
};

} // namespace bg
