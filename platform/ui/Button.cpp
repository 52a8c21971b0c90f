/*
 * Turns touches and bound keys into down, up and click events, keeping its control bound while
 * enabled.
 */
#include "ui/Button.hpp"

#include "object/World.hpp"
#include "ui/InputSystem.hpp"

namespace bg {

void Button::SetControl(std::string control) {
    auto* input = GetWorld().FindSystem<InputSystem>();
    // Unbound while control_ still holds the old name; a disabled button is left for OnEnable to
    // bind.
    if (input && IsActiveAndEnabled()) input->Unbind(*this);
    control_ = std::move(control);
    if (IsActiveAndEnabled()) GetWorld().GetSystem<InputSystem>().Bind(*this);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    SetPressed(true);
    onDown.Raise();
    // A virtual finger clicks here and is skipped in OnPointerUp, so one press never clicks twice.
    if (event.virtualFinger) onClick.Raise();
}

void Button::OnPointerUp(const PointerEvent& event, bool inside) {
    // A press refused while not interactable has no release to report.
    if (!IsPressed()) return;
    SetPressed(false);
    onUp.Raise();
    if (inside && !event.virtualFinger && Interactable()) onClick.Raise();
}

void Button::OnEnable() {
    Selectable::OnEnable();
    if (!control_.empty()) GetWorld().GetSystem<InputSystem>().Bind(*this);
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (auto* input = GetWorld().FindSystem<InputSystem>()) input->Unbind(*this);
    // A held button that goes away is let go, so nothing stays held down with it.
    if (IsPressed()) {
        SetPressed(false);
        onUp.Raise();
    }
}

} // namespace bg
