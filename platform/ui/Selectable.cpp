/*
 * Turns the interactable and pressed flags into a tint and passes it to the object's Image, looked
 * up again at each enable, whenever either flag is set.
 */
#include "ui/Selectable.hpp"

#include "object/SceneObject.hpp"
#include "ui/Image.hpp"

namespace bg {

namespace {
constexpr Color PressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr Color DisabledTint{0.45f, 0.45f, 0.45f, 0.7f};
} // namespace

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Ends a press in progress, so a toggle's later release finds nothing pressed and does not
    // flip.
    if (!interactable_) pressed_ = false;
    RefreshTint();
}

void Selectable::OnEnable() {
    UiElement::OnEnable();
    graphic_ = GetComponent<Image>();
    RefreshTint();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    RefreshTint();
}

Color Selectable::StateTint() const {
    if (!interactable_) return DisabledTint;
    return pressed_ ? PressedTint : Color::White();
}

void Selectable::RefreshTint() {
    if (graphic_) graphic_->SetTint(StateTint());
}

} // namespace bg
