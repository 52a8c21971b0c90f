/*
 * Turns a kill count into a notice: the matching table row gives the picture and sound, and a
 * delayed fade kept in fade_ hides the object when it completes.
 */
#include "level/ComboNoti.hpp"

#include "core/AudioController.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

const std::array<ComboNoti::Streak, 4> ComboNoti::Streaks{{
    {2, "combo/doubleKill", &AudioController::SoundDoubleKill},
    {3, "combo/tripleKill", &AudioController::SoundTripleKill},
    {4, "combo/ultraKill", &AudioController::SoundUltraKill},
    {5, "combo/pentaKill", &AudioController::SoundPentaKill},
}};

void ComboNoti::SetNewCombo(int comboTimes) {
    const Streak* streak = nullptr;
    for (const Streak& s : Streaks) {
        if (s.kills == comboTimes) streak = &s;
    }
    // A count outside the table, such as 1 or 6, stops here and leaves a notice already on screen
    // untouched.
    if (!streak || !_icon) return;
    // The fade of an earlier notice would hide this one before its time.
    fade_.Kill();
    // The last fade may have left the icon transparent, so its alpha is restored before it shows.
    _icon->SetColor(StartColor);
    GetObject().SetActive(true);
    _icon->sprite = streak->sprite;
    if (AudioController* audio = AudioController::Instance()) (audio->*streak->sound)();
    fade_ = Tweens::Fade(*_icon, EndColor.a, FadeSeconds).SetDelay(HoldSeconds).OnComplete([this] { DisableNoti(); });
}

void ComboNoti::DisableNoti() {
    GetObject().SetActive(false);
}

} // namespace bg
