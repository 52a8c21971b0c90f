#pragma once

#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

namespace bg::BoardDialog {

/// A menu dialog's board grows in from this scale and shrinks to the closed one on its way out.
inline constexpr float StartScale = 0.2f;
inline constexpr float ClosedScale = 0.05f;
inline constexpr float Seconds = 0.2f;

/// Grows `board` in from small.
void Open(SceneObject* board);

/// Takes the close button's tap: false while the dialog is closing already (a second tap does nothing), else the
/// button goes dead and the dialog may close.
bool BeginClose(SceneObject* closeButton);

/// Shrinks `board` away, then deletes `dialog` if it is still there; with no board, deletes it at once.
template <class Dialog>
void ShrinkAndDelete(Dialog& dialog, SceneObject* board, float closedScale = ClosedScale, float seconds = Seconds) {
    if (!board) {
        dialog.Delete();
        return;
    }
    Tweens::Scale(board->GetTransform(), {closedScale, closedScale, 1}, seconds)
        .SetEase(Ease::InBack)
        .OnComplete([ref = Ref<Dialog>(&dialog)] {
            if (Dialog* d = ref.Get()) d->Delete();
        });
}

} // namespace bg::BoardDialog
