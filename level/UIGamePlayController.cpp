/*
 * Starts a level in the story, defence or arena mode and steps it each frame. Awake publishes the
 * director through Current, Start clears the run's global state before setting up one mode, and
 * Update watches for the win and refreshes the wave label and the music's mute.
 */
#include "level/UIGamePlayController.hpp"
#include "platform/ui/Button.hpp"

#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "level/LevelTuning.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>

namespace bg {

namespace {
// The director of the level being played: set while one lives, so the callers that end a run reach it without a
// scene search, and a scene without one reaches nothing.
UIGamePlayController* current = nullptr;
} // namespace

UIGamePlayController* UIGamePlayController::Current() {
    return current;
}

void UIGamePlayController::Awake() {
    current = this;
    canBuffHealth = true;
    if (!GameManager::isArena) pool = GetComponent<SpawnPool>();
    GameManager::isMSGamePlay = true;
    CheckMusic();
}

void UIGamePlayController::OnDestroy() {
    // If another director has already taken the place in its Awake, the old one's end must not
    // clear it.
    if (current == this) current = nullptr;
}

void UIGamePlayController::Start() {
    SetStaticParam();
    // Defence is tested before the arena, so it wins if both flags are set.
    if (GameManager::isDefense) {
        SetUpDefense();
        return;
    }
    if (GameManager::isArena) {
        InstanceBackground();
        return;
    }
    // This comes first because IsStoryStage and the wave count below depend on crrStage.
    checkStage();
    checkExpAndClipExp();
    checkPet();
    checkBtnSpecial();
    SetClipSpecial();
    if (IsStoryStage()) {
        checkIndexEnemy();
        if (TextMesh* text = textMeshMaxWave.Get())
            text->text =
                std::string(LevelTuning::MaxWavePrefix) + std::to_string(GameManager::DataInstace.WaveCount(crrStage));
    } else if (TextMesh* text = textMeshMaxWave.Get()) {
        text->GetObject().SetActive(false);
    }
}

void UIGamePlayController::SetStaticParam() {
    // These values are static and outlive a scene. The pause dialog's replay loads the level
    // without touching the time scale, so the reset here is what sets time running again.
    Time::timeScale = LevelTuning::NormalTimeScale;
    GameManager::AllEnemy.Clear();
    GameManager::AllColumn.Clear();
    GameManager::coinDrop = 0;
    GameManager::gemDrop = 0;
    GameManager::medalDrop = 0;
    GameManager::isBlock = false;
    GameManager::isStop = false;
    GameManager::isDmg = false;
    GameManager::isCrazy = false;
    GameManager::isLion = false;
    GameManager::isCR = false;
    GameManager::numberDmgCombo = 0;
    GameManager::BonusGift = GameManager::BonusGiftStart;
    GameManager::isZodiac = false;
}

void UIGamePlayController::Update() {
    // The last wave having been reached is not enough: in a stage of 5 waves, countWave must be 5
    // and no enemy may be left alive.
    if (!GameManager::isArena && !GameManager::isDefense && IsStoryStage()) {
        // A run lost in this frame is not also won.
        if (countWave == GameManager::DataInstace.WaveCount(crrStage) && !checkWin && !checkLose &&
            checkListEnemyDie(0))
            Win();
        ShowWave();
    }
    // Read every frame, so the pause dialog's music switch takes effect without telling the
    // director.
    if (AudioSource* music = AudioGamePlay.Get()) music->SetMute(GameManager::key_music == GameManager::SoundOff);
}

void UIGamePlayController::ShowWave() {
    TextMesh* text = textMeshWave.Get();
    // shownWave_ starts at -1, so wave 0 is still drawn on the first frame.
    if (!text || shownWave_ == countWave) return;
    shownWave_ = countWave;
    text->text = countWave < LevelTuning::FirstWaveMark ? Locale::Text(LevelTuning::BeforeFirstWave)
                                                        : GameTexts::Filled(LevelTuning::WavePrefix, countWave);
}

void UIGamePlayController::StartInstanceStage1() {
    ShowJoytick();
    InstanceEnemy();
}

// Clearing both lists makes repeated calls harmless: the pause dialog also calls this on continue,
// and by then only the controls are left to show. Objects already gone are skipped.
void UIGamePlayController::ShowJoytick() {
    if (SceneObject* controls = systemJoytick.Get()) controls->SetActive(true);
    for (const Ref<SceneObject>& hidden : tutorialHidden) {
        if (SceneObject* object = hidden.Get()) object->SetActive(true);
    }
    tutorialHidden.clear();
    for (const Ref<Component>& locked : tutorialLocked) {
        if (Component* part = locked.Get()) part->SetEnabled(true);
    }
    tutorialLocked.clear();
}

// Valid stages run from 0 to StoryStageCount - 1. Anything outside shows no wave total and is
// never won through Update.
bool UIGamePlayController::IsStoryStage() const {
    return crrStage >= 0 && crrStage < StoryStageCount;
}

} // namespace bg
