/*
 * Runs the pause dialog from its opening scale to its removal. Continue starts a closing tween
 * whose completion calls Finish, which restores time and destroys the dialog's object, while
 * replay and menu leave by loading a scene. The sound switches write straight to GameManager's
 * shared settings.
 */
#include "level/SystemPause.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <string>

namespace bg {

using namespace LevelTuning;

namespace {

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}

// Any value other than SoundOff counts as on and becomes SoundOff. The setting changes even when
// the mark is missing.
void Toggle(int& setting, SceneObject* offMark) {
    setting = setting == GameManager::SoundOff ? GameManager::SoundOn : GameManager::SoundOff;
    if (offMark) offMark->SetActive(setting == GameManager::SoundOff);
}

Vector3 Uniform(float scale) {
    return {scale, scale, 1};
}

} // namespace

void SystemPause::Start() {
    if (SceneObject* panel = board.Get()) {
        panel->GetTransform().SetLocalScale(Uniform(PauseStartScale));
        // Unscaled, because a tween on game time would not advance while the time scale is zero.
        scale_ = Tweens::Scale(panel->GetTransform(), Uniform(PauseOpenScale), PauseOpenSeconds)
                     .SetEase(Ease::OutBack)
                     .SetUnscaled();
    }
    checkSoundandMusic();
}

void SystemPause::checkSoundandMusic() {
    if (SceneObject* mark = OFFSound.Get()) mark->SetActive(GameManager::key_sound == GameManager::SoundOff);
    if (SceneObject* mark = OFFMusic.Get()) mark->SetActive(GameManager::key_music == GameManager::SoundOff);
}

void SystemPause::OnclickContinue() {
    // A second tap during the closing tween would otherwise restart it and put off Finish.
    if (closing_) return;
    closing_ = true;
    ButtonSound();
    if (SceneObject* director = _UIGamePlay.Get()) {
        if (auto* controller = director->GetComponent<UIGamePlayController>()) controller->ShowJoytick();
    }
    SceneObject* panel = board.Get();
    if (!panel) {
        Finish();
        return;
    }
    // The opening tween may still be running and would write the same scale as the closing one.
    scale_.Kill();
    scale_ = Tweens::Scale(panel->GetTransform(), Uniform(PauseClosedScale), PauseCloseSeconds)
                 .SetUnscaled()
                 .OnComplete([this] { Finish(); });
}

void SystemPause::Finish() {
    if (!GameManager::isArena) Time::timeScale = NormalTimeScale;
    GetWorld().Destroy(GetObject());
}

void SystemPause::OnclickReplay() {
    ButtonSound();
    if (GameManager::isDefense) {
        OnclickMenu();
        return;
    }
    // Set before the load, so the new level's director finds the stage to play.
    GameManager::stage = crStage;
    GetWorld().LoadScene(std::string(LevelScene));
}

void SystemPause::OnclickMenu() {
    ButtonSound();
    if (Scenes::Exists(MenuScene)) GetWorld().LoadScene(std::string(MenuScene));
}

void SystemPause::OnclickSound() {
    ButtonSound();
    Toggle(GameManager::key_sound, OFFSound.Get());
}

void SystemPause::OnclickMusic() {
    ButtonSound();
    Toggle(GameManager::key_music, OFFMusic.Get());
}

} // namespace bg
