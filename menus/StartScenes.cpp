/*
 * Carries the player from the splash through timed loading bars to the start menu, the hub or a
 * level. The shared bar runs a fixed number of steps and then calls Finish, where each kind of
 * loading scene picks its destination; LoadingController reads typeOfLoading for that. In the
 * start menu, play leads to the hub once a player name is stored, or opens the name dialog first.
 * That dialog checks the text, stores it in GameManager and reports back through onAccepted.
 */
#include "menus/StartScenes.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/Notice.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/ui/InputField.hpp"

#include <algorithm>

namespace bg {

using namespace StartTuning;

void Splash::Start() {
    GetWorld().LoadScene(std::string(LoadingScene));
}

void LoadingBar::Start() {
    GameManager::isMSGamePlay = false;
    Time::timeScale = LoadingTimeScale;
    // StepBar multiplies by this unit, so it is set before the routine starts.
    a = LoadingBarUnit;
    StartRoutine(EndLoading());
}

// Each step waits first and moves the bar afterwards. The length is fixed by the step count and
// step time, and the next scene is requested only after the last step.
Routine LoadingBar::EndLoading() {
    for (int k = 0; k < LoadingStepCount; ++k) {
        co_await Wait(LoadingStepSeconds);
        StepBar(k);
    }
    Finish();
}

void LoadingBar::StepBar(int k) {
    if (ClippedSprite* bar = clipBar.Get()) {
        const Rect clip = bar->ClipRect();
        // The clip moves on from its present position, while the marker below is placed from k
        // alone. At k = 0 the clip has already moved by a / BarDivisor, but the marker still
        // stands at MarkerStartX.
        bar->SetClipRect(clip.x + a / BarDivisor, 0, 1, 1);
    }
    if (SceneObject* runner = Player.Get()) {
        Transform& marker = runner->GetTransform();
        const Vector3 at = marker.LocalPosition();
        marker.SetLocalPosition({MarkerStartX + a * static_cast<float>(k) * MarkerFactor, at.y, MarkerDepth});
    }
    if (onStep) onStep(GetWorld().SceneName(), k);
}

void LoadingFirst::Finish() {
    GetWorld().LoadScene(std::string(StartMenuScene));
}

void LoadingController::Finish() {
    // Only type 0 saves the game; the two other known types go straight to their scene.
    if (typeOfLoading == 0) {
        // Back to the hub: what the run before gave is kept first.
        SaveGameController::SaveAllGame();
        GetWorld().LoadScene(std::string(MenuTuning::MenuScene));
    } else if (typeOfLoading == LoadingTypeSecond) {
        GetWorld().LoadScene(std::string(LevelTuning::LevelScene));
    } else if (typeOfLoading == LoadingTypeThird) {
        GetWorld().LoadScene(std::string(DefenceTuning::DefenceScene));
    } else {
        Log::Warning("loading: no destination for loading type ", typeOfLoading, "; staying here");
    }
}

void MenuController::Start() {
    targetFrameRate = StartMenuFrameRate;
    OnLogin.Raise();
}

void MenuController::ClickLoginOpen() {
    if (SceneObject* dialog = _dialogLogin.Get()) dialog->SetActive(true);
}

void MenuController::OnclickPlay() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
    // A first play asks for the name the online modes show; the hub follows once it is given.
    if (GameManager::userName.empty()) {
        // If the scene has no name dialog, play goes on to the hub with the name still empty.
        if (SceneObject* dialog = _dialogName.Get()) {
            dialog->SetActive(true);
            return;
        }
    }
    EnterHub();
}

void MenuController::EnterHub() {
    SaveGameController::SaveAllGame();
    GetWorld().LoadScene(std::string(MenuTuning::MenuScene));
}

// An empty result means the name is accepted. Length is checked first and counted in UTF-16 units,
// so an emoji outside the basic plane counts as 2 although it takes 4 bytes in UTF-8.
std::string_view EnterName::Refusal(std::string_view name, const std::array<char, 12>& forbidden) {
    const std::size_t length = InputField::Utf16Length(name);
    if (length < NameMinLength || length > NameMaxLength) return "length";
    if (name.find_first_of(std::string_view(forbidden.data(), forbidden.size())) != std::string_view::npos)
        return "characters";
    // Control characters are refused too: they cannot be shown, and a paste can carry them.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "characters";
    return {};
}

void EnterName::EnteredName() {
    InputField* field = _txtEnterName.Get();
    const std::string text = field ? field->text : std::string();
    const std::string_view refusal = Refusal(text, delimiters);
    // A refusal returns before anything is stored, so the dialog stays open and the old name is
    // kept.
    if (refusal == "length") return PopUp("name.popup.length");
    if (refusal == "characters") return PopUp("name.popup.characters");
    GameManager::userName = text;
    Log::Info("name entry: the player's name is set");
    // The name is stored and the dialog hidden before the callback, which can therefore already
    // read the new name.
    GetObject().SetActive(false);
    if (onAccepted) onAccepted();
}

void EnterName::PopUp(std::string_view messageKey) {
    const std::string title = Locale::Text("name.popup.title");
    const std::string message = Locale::Text(messageKey);
    const std::string button = Locale::Text("name.popup.button");
    // When set, this hook replaces the built-in notice and also receives the button's text, which
    // the notice is not given.
    if (ShowPopUp) return ShowPopUp(title, message, button);
    Notice::Show(GetTransform(), title, message);
}

} // namespace bg
