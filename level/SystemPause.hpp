#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

/// The pause dialog: continue, replay, the menu, and the sound and music switches. Its panel scales in and out in
/// real time, as the level's time stands still while it is open.
class SystemPause final : public Component {
public:
    /// The stage being played; the director sets it when the dialog opens.
    int crStage = 0;
    Ref<SceneObject> board;
    /// Marks shown while sound effects, or the music, are off.
    Ref<SceneObject> OFFSound;
    Ref<SceneObject> OFFMusic;
    /// The level director's object.
    Ref<SceneObject> _UIGamePlay;

    void Start() override;

    void OnclickContinue();
    void OnclickReplay();
    void OnclickMenu();
    void OnclickSound();
    void OnclickMusic();
    void checkSoundandMusic();
    /// The end of the closing animation.
    void Finish();

private:
    Tween scale_;
    bool closing_ = false;
};

} // namespace bg
