// The end of a run, won or lost, with its records and result dialog; the advert pacing; the pause.
#include "level/UIGamePlayController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "level/LevelTuning.hpp"
#include "level/SystemPause.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <algorithm>
#include <vector>

namespace bg {

using namespace LevelTuning;

namespace {

void Play(void (AudioController::*sound)()) {
    if (AudioController* player = AudioController::Instance()) (player->*sound)();
}

/// The saved lists are as long as a new game's at least, so every mission slot is in them.
void Count(std::vector<int>& progress, int mission) {
    RaiseCount(progress[static_cast<std::size_t>(mission)]);
}

} // namespace

// A run ends once: a second end (twin deaths, two boss kinds, a win in the frame the hero falls) is ignored, so
// progress is raised and the dialog opened once.
void UIGamePlayController::Win() {
    if (checkWin || checkLose) return;
    checkWin = true;
    GameManager::isStop = true;
    Time::timeScale = EndOfRunTimeScale;
    StartRoutine(AfterWin());
}

void UIGamePlayController::Lose() {
    if (checkWin || checkLose) return;
    checkLose = true;
    Time::timeScale = EndOfRunTimeScale;
    GameManager::isStop = true;
    StartRoutine(AfterLose());
}

Routine UIGamePlayController::AfterWin() {
    co_await Wait(ResultDelay);
    Play(&AudioController::SoundWin);
    if (SceneObject* controls = systemJoytick.Get()) controls->SetActive(false);
    SceneObject* dialog = OpenDialog(WinDialogTemplate);
    auto* result = dialog ? dialog->GetComponent<SystemWinController>() : nullptr;
    if (GameManager::isArena) {
        if (result) result->countKillE = countKillArena;
    } else {
        Count(GameManager::progressMission, MissionSlot::StagesWon);
        Count(GameManager::progressMissionDaily, MissionSlot::StagesWon);
        if (result) {
            result->crrStage = crrStage;
            result->countKillE = countKill;
        }
        if (GameManager::stage >= 0 && GameManager::stage < StoryStageCount && IsStoryStage()) ++GameManager::stage;
        // The furthest stage is one of the story's: the last one's win opens nothing further.
        const int opened = std::min(GameManager::stage, StoryStageCount - 1);
        if (GameManager::key_stage < opened) GameManager::key_stage = opened;
    }
    CheckshowAdsFull();
}

Routine UIGamePlayController::AfterLose() {
    co_await Wait(ResultDelay);
    Play(&AudioController::SoundLose);
    if (SceneObject* controls = systemJoytick.Get()) controls->SetActive(false);
    if (SceneObject* dialog = OpenDialog(LoseDialogTemplate)) {
        if (auto* result = dialog->GetComponent<SystemLoseController>()) {
            result->crrStage = crrStage;
            result->countKillE = GameManager::isArena ? countKillArena : countKill;
        }
    }
    Count(GameManager::progressMission, MissionSlot::StagesLost);
    CheckshowAdsFull();
}

SceneObject* UIGamePlayController::OpenDialog(std::string_view name) {
    if (!Templates::Exists(name)) {
        Log::Error("no dialog template ", name);
        return nullptr;
    }
    Transform* anchor = pointMid ? &pointMid->GetTransform() : nullptr;
    SceneObject& dialog = Instantiate(name, anchor ? anchor->Position() : Vector3{}, 0, anchor);
    dialog.GetTransform().SetLocalPosition({});
    return &dialog;
}

void UIGamePlayController::CheckshowAdsFull() {
    const int ads = GameManager::countAds;
    const int reached = GameManager::key_stage;
    // A player far in who never rated is asked to rate instead.
    const bool rateFirst = reached >= AdsRateKeyStage && GameManager::rate == 0;
    if (ads > 0 && crrStage >= AdsMinStage && !rateFirst) {
        if (ads % AdsIntervalA == 0 && reached > AdsKeyStageA) {
            Log::Info("advert: full-screen advert requested");
        } else if (ads % AdsIntervalB == 0 && reached > AdsKeyStageB) {
            Log::Info("advert: full-screen video requested");
        }
    }
    ++GameManager::countAds;
}

void UIGamePlayController::OnclickPause() {
    // Nothing to pause once the run has ended, and one pause dialog at a time.
    if (checkWin || checkLose || pauseDialog_) return;
    Play(&AudioController::SoundButtonAll);
    if (!GameManager::isArena) Time::timeScale = PauseTimeScale;
    if (SceneObject* controls = systemJoytick.Get()) controls->SetActive(false);
    SceneObject* dialog = OpenDialog(GameManager::isArena ? ArenaPauseDialogTemplate : PauseDialogTemplate);
    if (!dialog) return;
    pauseDialog_ = dialog;
    if (auto* pause = dialog->GetComponent<SystemPause>()) {
        pause->crStage = crrStage;
        pause->_UIGamePlay = GetObject();
    }
}

void UIGamePlayController::OnUserAttemptToRate() {
    GameManager::rate = RatedValue;
}

} // namespace bg
