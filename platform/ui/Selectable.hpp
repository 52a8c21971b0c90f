#pragma once

#include "ui/UiElement.hpp"

namespace bg {

class Image;

/// An element the player works with: it takes touches, can be made non-interactable, and shows being pressed
/// or disabled through the tint of the Image on its object.
class Selectable : public UiElement {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    bool WantsPointer() const override { return true; }
    void OnEnable() override;

protected:
    void SetPressed(bool pressed);
    /// The colour multiplier of the current state, for elements that draw themselves.
    Color StateTint() const;

private:
    void RefreshTint();

    Image* graphic_ = nullptr;
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace bg
