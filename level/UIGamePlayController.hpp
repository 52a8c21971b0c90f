#pragma once

#include "level/LevelTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bg {

class Button;

class AudioSource;
class ClippedSprite;
class EnemyController;
class SpawnPool;
class SpriteRenderer;
class TextMesh;
struct EnemyKilledArgs;

/// The level director: one per level scene. It resets the run, makes the stage's enemy kinds once before play,
/// sends the story waves from the wave table, or in defence mode the growing waves from both sides, counts kills
/// into experience and the special's charge, keeps the in-level display, and ends the run with a win or a loss that
/// records progress and opens the result dialog. It pauses the level through the pause dialog.
///
/// The code spreads over files by topic: UIGamePlayController.cpp (creation, first frame, frame step),
/// StoryWaves.cpp (stage split and story spawning), DefenceWaves.cpp (defence set-up and both sides' waves),
/// LevelDisplay.cpp (kills, experience, special, background, music) and RunEnd.cpp (win, lose, pause).
class UIGamePlayController final : public Component {
public:
    /// The director of the running level, if there is one: the hero's death, the bosses' deaths and the tower's
    /// fall end the run through it. A scene without a director (a test scene, the yard) answers null.
    static UIGamePlayController* Current();

    // --- set in the scene ------------------------------------------------------------------------------------------
    /// Parent of the pause dialog and the result dialogs.
    Ref<SceneObject> pointMid;
    /// Parents of the background and of the ground.
    Ref<SceneObject> pointInstanceBG;
    Ref<SceneObject> pointInstancePlatform;
    /// The number of waves of the stage.
    Ref<TextMesh> textMeshMaxWave;
    /// The wave being fought.
    Ref<TextMesh> textMeshWave;
    Ref<TextMesh> textMeshStage;
    Ref<SceneObject> Player;
    /// The on-screen movement and attack controls.
    Ref<SceneObject> systemJoytick;
    /// The controls the first-play tutorial hides, and the buttons it shows but locks, while its hand walks the
    /// attack, gun and skill buttons.
    std::vector<Ref<SceneObject>> tutorialHidden;
    std::vector<Ref<Component>> tutorialLocked;
    Ref<SceneObject> btnPause;
    Ref<ClippedSprite> clipExp;
    Ref<ClippedSprite> clipSpecial;
    Ref<AudioSource> AudioGamePlay;
    /// The level's tunes; one of them plays.
    std::vector<AudioClipPtr> AudioClipClip;
    /// The zodiac special's button, with its collider, its icon and its glow while charged.
    Ref<SceneObject> BtnSpecial;
    Ref<SpriteRenderer> spriteZodiac;
    Ref<SpriteRenderer> spriteZodiaceff;
    Ref<SceneObject> particleButtonZodiac;
    /// The heal button's cooldown overlay and countdown.
    Ref<ClippedSprite> _healthClip;
    Ref<TextMesh> txtTimeClipHealth;
    /// Defence: the panel tapped to begin, with its collider.
    Ref<SceneObject> tut;

    // --- run state ---------------------------------------------------------------------------------------------------
    /// Every story enemy comes from it; the director's own object carries it.
    Ref<SpawnPool> pool;
    Vector3 PosInstance;
    bool checkWin = false;
    bool checkLose = false;
    /// The slot of the wave being spawned; in defence, the enemies both sides have sent in this wave.
    int countEnemyofTurn = 0;
    /// The wave being spawned; it also counts the waves spawned whole. In defence, the wave being fought, from 0.
    int countWave = 0;
    /// Defence: the size of the current wave, and whether the rest between waves holds both sides.
    int maxWave = 0;
    bool checkWave = false;
    /// The kind being spawned.
    int Enemy = 0;
    /// The stage being played, copied from GameManager::stage at the start.
    int crrStage = 0;
    int countKill = 0;
    int countKill1 = 0;
    /// Extra enemies of the group being sent; in the endless run, the enemies of the turn being sent.
    int countTurnEndless = 0;
    /// The endless run: enemies a turn sends, turns started, ladder bosses of this cycle, the strength tier and
    /// its values.
    int EnemyEndless = LevelTuning::EndlessFirstTurn;
    int turnsEndless = 0;
    int countBoss = 0;
    int a = 0;
    float Ihp = LevelTuning::StartHealth;
    int Idmg = LevelTuning::StartDamage;
    int ICoin = LevelTuning::StartCoins;
    int idBG = 0;
    /// Extra enemies per group on a map's last stage.
    int randomEnemy = 0;
    /// The enemy spawned last.
    Ref<SceneObject> enemy;
    /// Experience per kill in this stage.
    int ExpS = 0;
    /// The stage's kinds, in order of first appearance in its waves, each with a template.
    std::vector<int> listTam;
    int IndexEnemy = 0;
    /// Kills of the local hero in the arena.
    int countKillArena = 0;
    /// The heal button is ready; else its countdown runs, with the seconds left.
    bool canBuffHealth = true;
    int timeCoutHealth = 0;
    Tween healthTween;

    // --- lifecycle (UIGamePlayController.cpp) ------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The per-run reset of the global state.
    void SetStaticParam();
    /// Shows the controls and sends the first wave now: the end of the first-play tutorial.
    void StartInstanceStage1();
    void ShowJoytick();
    /// At the first-play tutorial: hides the controls but the ones its hand points at, which only the hand presses.
    void HideControlsForTutorial();

    // --- story waves (StoryWaves.cpp) --------------------------------------------------------------------------------
    void checkStage();
    /// The stage as the level and its result dialogs name it: a story stage, a boss stage or the endless one.
    static std::string StageTitle(int stage);
    void checkIndexEnemy();
    void InstanceEnemy();
    void InstanceWave();
    void InstanceEnemyBoss();
    void InstanceEnemyBoss1();
    /// True while `number` enemies or fewer are alive.
    bool checkListEnemyDie(int number);

    // --- boss stages and the endless run (BossAndEndless.cpp) --------------------------------------------------------
    void checkIndexBoss();
    void InstanceBossSoLo();
    void checkIndexEndLess();
    void InstanceEnemyEndless();
    void SinhConEndless();
    void InstanceBossEndless(int idBoss);
    void SetcountBossAnda();
    void checkIhpAndIdmg();

    // --- defence waves (DefenceWaves.cpp)
    // ------------------------------------------------------------------------------
    /// The first frame of a defence run: the wave before the stage's first, its diamonds, the panel to tap.
    void SetUpDefense();
    Routine EndTutDefense();
    void OnclickTutDefense();
    /// Starts both sides afresh: one chain each, whatever was pending.
    void InstanceGameDefense();
    void InstanceEnemyDefenseLeft();
    void InstanceEnemyDefenseRight();
    void InstanceWaveDefense(bool isR);
    void TinhMaxWave();
    /// Raises the best-wave record to the milestone of the wave reached; never lowers it.
    void SetWave();
    void EndCheckWave();

    // --- kills, experience and display (LevelDisplay.cpp) ------------------------------------------------------------
    void OnDeath(EnemyController& sender, const EnemyKilledArgs& e);
    void checkExpAndClipExp();
    void SetClipSpecial();
    void checkBtnSpecial();
    void checkPet();
    void CheckMusic();
    void InstanceBackground();
    /// The heal button: a potion, then the cooldown.
    void OnClickHealth();
    /// The countdown's seconds left; setting them redraws the countdown and the overlay.
    int getHealthClip() const { return timeCoutHealth; }
    void SetHealthClip(int seconds);
    void CompleteHealthBuff();

    // --- win, lose and pause (RunEnd.cpp) ----------------------------------------------------------------------------
    void Win();
    void Lose();
    void CheckshowAdsFull();
    void OnclickPause();
    void OnUserAttemptToRate();

private:
    bool IsStoryStage() const;
    /// A place drawn from the spawn point.
    static Vector3 PointOf(const LevelTuning::SpawnPoint& point);
    /// The enemy of this kind from the pool at PosInstance, registered with the level; null for a kind with no
    /// template.
    SceneObject* SpawnKind(int kind);
    /// Finds the kind's template and makes one out of sight, so play spawns it from the pool; false for a kind
    /// with no template, which is never spawned.
    bool PreloadKind(int kind);
    /// The next wave of defence: its size, its record, its banner, and every few waves the rest.
    void StepDefenseWave();
    void ShowDefenseWave();
    void Register(EnemyController& enemy);
    void DrawExperience();
    /// Fills a bar to the share, 0 to 1.
    static void DrawBar(ClippedSprite* bar, float share);
    Routine AfterWin();
    Routine AfterLose();
    /// Makes a dialog under pointMid at its centre.
    SceneObject* OpenDialog(std::string_view name);
    /// The wave label only changes with the wave: it is rewritten then, not every frame.
    void ShowWave();

    /// The stage's kinds' templates by kind id, found once before play; empty for a kind with no template.
    std::vector<TemplateRef> kindTemplates_;
    int shownWave_ = -1;
    Ref<SceneObject> pauseDialog_;
    /// healthTween has been made: a heal button has counted down in this run.
    bool healTweened_ = false;
};

} // namespace bg
