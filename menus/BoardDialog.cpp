/*
 * Starts a dialog board's opening tween and guards its close button, whose interactable flag
 * doubles as the record that closing has begun.
 */
#include "menus/BoardDialog.hpp"

#include "platform/ui/Button.hpp"

namespace bg::BoardDialog {

void Open(SceneObject* board) {
    if (!board) return;
    // The tween grows from the current scale, so this comes first.
    board->GetTransform().SetLocalScale({StartScale, StartScale, 1});
    Tweens::Scale(board->GetTransform(), {1, 1, 1}, Seconds).SetEase(Ease::OutBack);
}

bool BeginClose(SceneObject* closeButton) {
    if (!closeButton) return true;
    auto* button = closeButton->GetComponent<Button>();
    if (!button) return true;
    if (!button->Interactable()) return false;
    button->SetInteractable(false);
    return true;
}

} // namespace bg::BoardDialog
