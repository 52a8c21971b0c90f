// The split of stage numbers into story, boss and endless play, and the story waves: the kinds made once before
// play, the wave driver, one enemy per spawn call, and the extra enemies after the last wave of a map.
#include "hero/BtnAttackController.hpp"
#include "hero/PlayerController.hpp"
#include "level/IconSkillController.hpp"
#include "level/TutorialController.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/ui/Button.hpp"

#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyController.hpp"
#include "level/LevelTuning.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <string>

namespace bg {

using namespace LevelTuning;

namespace {

// Stages count from 0, hence the 1 added: with 10 stages to a map, 9 and 19 would be the last
// ones.
bool IsLastOfMap(int stage) {
    return (stage + 1) % StagesPerMap == 0;
}

const SpawnPoint& SpawnPointOf(int kind) {
    if (kind == FirstSpecialKind) return FirstSpecialSpawn;
    if (kind == SecondSpecialKind) return SecondSpecialSpawn;
    return DefaultSpawn;
}

} // namespace

namespace {

// A transform counts as under itself, since the walk up the parents starts at `inner`.
bool IsUnder(const Transform& inner, const Transform& outer) {
    for (const Transform* t = &inner; t; t = t->Parent()) {
        if (t == &outer) return true;
    }
    return false;
}

} // namespace

// Walks down the tree of controls, entering only the branches that hold a kept button, because
// switching off a parent would hide the button with it. Without a hero there is nothing to keep,
// and the controls go as a whole.
void UIGamePlayController::HideControlsForTutorial() {
    SceneObject* controls = systemJoytick.Get();
    const auto* hero = Player ? Player->GetComponent<PlayerController>() : nullptr;
    if (!controls || !hero) {
        if (controls) controls->SetActive(false);
        return;
    }
    std::vector<const Transform*> kept;
    if (hero->btnAtk) kept.push_back(&hero->btnAtk->GetTransform());
    if (hero->btnGun) kept.push_back(&hero->btnGun->GetTransform());
    if (hero->allSkill[0]) kept.push_back(&hero->allSkill[0]->GetTransform());
    // Every control but those three goes; the three stay in sight under the hand, and only the hand presses them.
    std::vector<Transform*> open{&controls->GetTransform()};
    while (!open.empty()) {
        Transform* parent = open.back();
        open.pop_back();
        for (Transform* child : parent->Children()) {
            SceneObject& object = child->GetObject();
            bool isKept = false;
            bool holdsKept = false;
            for (const Transform* k : kept) {
                isKept = isKept || child == k;
                holdsKept = holdsKept || IsUnder(*k, *child);
            }
            if (isKept) {
                for (Component* part : {static_cast<Component*>(object.GetComponent<Button>()),
                                        static_cast<Component*>(object.GetComponent<BtnAttackController>())}) {
                    // Only parts switched off here are noted in tutorialLocked, so one that was
                    // disabled before stays out of the list; tutorialHidden is filled by the same
                    // rule.
                    if (!part || !part->Enabled()) continue;
                    part->SetEnabled(false);
                    tutorialLocked.push_back(*part);
                }
            } else if (holdsKept) {
                // The holder itself stays active, and its children are sorted in their turn.
                open.push_back(child);
            } else if (object.ActiveSelf() && !object.GetComponent<TutorialController>()) {
                object.SetActive(false);
                tutorialHidden.push_back(object);
            }
        }
    }
}

// Story and boss stages are each numbered from 1: stage 0 shows 1, and so does FirstBossStage in
// its own series.
std::string UIGamePlayController::StageTitle(int stage) {
    if (stage < FirstBossStage) return GameTexts::Filled(StagePrefix, stage + 1);
    if (stage < EndlessStage) return GameTexts::Filled(BossPrefix, stage - FirstBossStage + 1);
    return Locale::Text(EndlessLabel);
}

// Sorts the saved stage into story, boss or endless play and schedules that mode's first spawn.
// crrStage is set first, as the comparisons, the title and the wave calls read it, and each branch
// sets idBG before the background is made.
void UIGamePlayController::checkStage() {
    crrStage = GameManager::stage;
    if (IsStoryStage()) {
        idBG = crrStage / StagesPerMap;
        if (GameManager::Tutorial == 0) {
            // The first-play tutorial releases the first wave itself.
            if (SceneObject* pause = btnPause.Get()) pause->SetActive(false);
            HideControlsForTutorial();
        } else {
            Invoke(&UIGamePlayController::InstanceEnemy, StoryStartDelay);
        }
        // The length of one burst of extras in InstanceEnemyBoss1, growing with the map: idBG 0
        // gives ExtraEnemiesPerMap, idBG 2 three times that.
        randomEnemy = (idBG + 1) * ExtraEnemiesPerMap;
    } else if (crrStage < EndlessStage) {
        idBG = crrStage - StoryStageCount;
        checkIndexBoss();
        Invoke(&UIGamePlayController::InstanceBossSoLo, BossStartDelay);
    } else {
        idBG = EndlessBackground;
        checkIndexEndLess();
        Invoke(&UIGamePlayController::InstanceEnemyEndless, EndlessStartDelay);
    }
    if (TextMesh* text = textMeshStage.Get()) text->text = StageTitle(crrStage);
    InstanceBackground();
}

// Gathers the stage's kinds, each once, into listTam, from which the extras are drawn, and their
// templates into kindTemplates_, which SpawnKind reads. It has to run after crrStage is set and
// before the first wave, or SpawnKind finds no template and makes nothing.
void UIGamePlayController::checkIndexEnemy() {
    listTam.clear();
    kindTemplates_.assign(EnemyKinds::Count, TemplateRef{});
    const WaveTable& table = GameManager::DataInstace;
    for (int c = 0; c < table.WaveCount(crrStage); ++c) {
        for (int s = 0; s < table.SlotCount(crrStage, c); ++s) {
            IndexEnemy = table.Kind(crrStage, c, s);
            // A kind that failed to load is not in listTam, so it is tried and logged again at
            // each slot that names it.
            if (std::find(listTam.begin(), listTam.end(), IndexEnemy) != listTam.end()) continue;
            if (!PreloadKind(IndexEnemy)) {
                // Never spawned: its slots are passed over.
                Log::Warning("no enemy template ", EnemyKinds::TemplateName(IndexEnemy), " for stage ", crrStage,
                             " wave ", c, " slot ", s);
                continue;
            }
            listTam.push_back(IndexEnemy);
        }
    }
}

bool UIGamePlayController::PreloadKind(int kind) {
    const std::string name = EnemyKinds::TemplateName(kind);
    // The known-kind test also guards the index into kindTemplates_ below.
    if (!EnemyKinds::IsKnown(kind) || !Templates::Exists(name)) return false;
    const TemplateRef source = Templates::Find(name);
    kindTemplates_[static_cast<std::size_t>(kind)] = source;
    if (SpawnPool* spawner = pool.Get()) {
        // Spawned straight from the pool, not through SpawnKind, so this copy is never added to
        // AllEnemy and does not hold back the first wave. It goes back at once, ready for a later
        // spawn.
        SceneObject& made = spawner->Spawn(source, PreloadPoint);
        enemy = made;
        spawner->Despawn(made);
    }
    return true;
}

// Polls until every wave has been sent out. A wave starts when few enough enemies are left and no
// slot of the previous wave is pending; the first poll after the last wave ends the polling and,
// on a map's last stage, hands over to the extras.
void UIGamePlayController::InstanceEnemy() {
    // A second start (the tutorial's and the timer's) leaves one driver running.
    CancelInvoke(&UIGamePlayController::InstanceEnemy);
    if (!pool) return;
    if (countWave < GameManager::DataInstace.WaveCount(crrStage)) {
        // Returning before the next Invoke is what stops the polling once the run is decided.
        if (checkWin || checkLose) return;
        Invoke(&UIGamePlayController::InstanceEnemy, WavePollInterval);
        // One wave's chain at a time: the next wave waits for the last slot of this one.
        if (checkListEnemyDie(WaveThreshold) && !IsInvoking(&UIGamePlayController::InstanceWave)) InstanceWave();
        return;
    }
    if (IsLastOfMap(crrStage)) InstanceEnemyBoss();
}

// Spawns one slot per call and schedules itself for the next. In a wave of 3 slots,
// countEnemyofTurn goes 1, 2, 3; at 3 no further call is made, countWave moves on and the slot
// count returns to 0.
void UIGamePlayController::InstanceWave() {
    const WaveTable& table = GameManager::DataInstace;
    const int waves = table.WaveCount(crrStage);
    if (countWave >= waves) return;
    Enemy = table.Kind(crrStage, countWave, countEnemyofTurn);
    // Must come before SpawnKind, which places the enemy at PosInstance.
    PosInstance = PointOf(SpawnPointOf(Enemy));
    // A kind without a template gives null, and `enemy` keeps its last value; the slot still
    // counts below, so the wave cannot stall on it.
    if (SceneObject* made = SpawnKind(Enemy)) enemy = made;
    ++countEnemyofTurn;
    if (countEnemyofTurn < table.SlotCount(crrStage, countWave)) {
        Invoke(&UIGamePlayController::InstanceWave, SpawnInterval);
    } else {
        ++countWave;
        countEnemyofTurn = 0;
    }
}

// Keeps polling until isStop is set, so bursts of extras repeat whenever the field has thinned to
// BossThreshold. Cancelling first leaves a single poll pending, however often this is called.
void UIGamePlayController::InstanceEnemyBoss() {
    CancelInvoke(&UIGamePlayController::InstanceEnemyBoss);
    if (GameManager::isStop) return;
    // A pending InstanceEnemyBoss1 means a burst is still going, and a second one started now
    // would share its counter.
    if (checkListEnemyDie(BossThreshold) && !IsInvoking(&UIGamePlayController::InstanceEnemyBoss1))
        InstanceEnemyBoss1();
    Invoke(&UIGamePlayController::InstanceEnemyBoss, BossPollInterval);
}

void UIGamePlayController::InstanceEnemyBoss1() {
    // Extras are the stage's own kinds; a stage whose kinds all lack templates has none.
    if (listTam.empty() || GameManager::isStop) return;
    ++countTurnEndless;
    PosInstance = PointOf(ExtraSpawn);
    SpawnKind(listTam[static_cast<std::size_t>(Random::Range(0, static_cast<int>(listTam.size())))]);
    // With randomEnemy at 3, the first two calls each schedule another and the third resets the
    // counter, leaving it ready for the next burst.
    if (countTurnEndless < randomEnemy) {
        Invoke(&UIGamePlayController::InstanceEnemyBoss1, ExtraEnemyInterval);
    } else {
        countTurnEndless = 0;
    }
}

Vector3 UIGamePlayController::PointOf(const SpawnPoint& point) {
    return {static_cast<float>(Random::Range(point.xLow, point.xHigh)), point.y, point.z};
}

// True with up to `number` enemies still listed, not only when all are gone: with 2, two survivors
// are enough.
bool UIGamePlayController::checkListEnemyDie(int number) {
    return GameManager::AllEnemy.Count() <= number;
}

// Returns null without a pool, for a kind outside the table, which is empty until checkIndexEnemy
// fills it, or for a kind with no template. Callers set PosInstance beforehand.
SceneObject* UIGamePlayController::SpawnKind(int kind) {
    SpawnPool* spawner = pool.Get();
    const bool known = kind >= 0 && kind < static_cast<int>(kindTemplates_.size());
    if (!spawner || !known || !kindTemplates_[static_cast<std::size_t>(kind)]) return nullptr;
    SceneObject& made = spawner->Spawn(kindTemplates_[static_cast<std::size_t>(kind)], PosInstance);
    // Only an object with an EnemyController enters AllEnemy, so anything else does not count when
    // the next wave is decided.
    if (auto* controller = made.GetComponent<EnemyController>()) Register(*controller);
    return &made;
}

// Pooled enemies come through here again at each spawn. The Contains test keeps a listener left
// from an earlier spawn from being added twice, which would run OnDeath twice for one death.
void UIGamePlayController::Register(EnemyController& controller) {
    if (!controller.EnemyKilled.Contains(*this, &UIGamePlayController::OnDeath))
        controller.EnemyKilled.Add(*this, &UIGamePlayController::OnDeath);
    GameManager::AllEnemy.Add(controller.GetObject());
}

} // namespace bg
