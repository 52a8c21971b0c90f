// Defence mode's waves: the set-up with its tap-to-begin panel, the two sides that send one enemy at a time, the
// step into the next wave with its size, its record and its banner, and the rest after every few waves.
#include "level/UIGamePlayController.hpp"

#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/NewWave.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <string>

namespace bg {

using namespace DefenceTuning;

namespace {

const SpawnPoint& DefenseSpawnOf(int kind, bool isR) {
    if (kind == SpecialKind) return SpecialSpawn;
    if (kind == SecondSpecialKind) return SecondSpecialSpawn;
    return isR ? RightSpawn : LeftSpawn;
}

/// The kind range of the wave's band.
int KindRangeOf(int wave) {
    const auto band = std::upper_bound(KindBandBounds.begin(), KindBandBounds.end(), wave);
    return KindRanges[static_cast<std::size_t>(std::distance(KindBandBounds.begin(), band))];
}

void SetCollider(SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}

} // namespace

void UIGamePlayController::SetUpDefense() {
    if (GameManager::stageDefense < 0 || GameManager::stageDefense >= StageCount) {
        Log::Warning("defence stage ", GameManager::stageDefense, " is not in the game; playing the first");
        GameManager::stageDefense = 0;
    }
    const auto stage = static_cast<std::size_t>(GameManager::stageDefense);
    countEnemyofTurn = StartCount;
    countWave = numberWave[stage] - 1;
    GameManager::totalDiamond = numberDiamondStageDef[stage];
    kindTemplates_.assign(EnemyKinds::Count, TemplateRef{});
    for (int kind = 0; kind < KindRanges.back(); ++kind) {
        if (kind == ReplacedKind) continue;
        if (!PreloadKind(kind)) Log::Warning("no enemy template ", EnemyKinds::TemplateName(kind), " for defence");
    }
    if (SceneObject* controls = systemJoytick.Get()) controls->SetActive(false);
    SetCollider(tut.Get(), false);
    StartRoutine(EndTutDefense());
}

Routine UIGamePlayController::EndTutDefense() {
    co_await Wait(TutorialDelay);
    SetCollider(tut.Get(), true);
}

void UIGamePlayController::OnclickTutDefense() {
    // The panel goes with its tap: play begins once.
    SceneObject* panel = tut.Get();
    if (!panel || !panel->ActiveSelf()) return;
    panel->SetActive(false);
    InstanceGameDefense();
    InstanceBackground();
    if (TextMesh* text = textMeshStage.Get()) text->text = Locale::Text(StageLabel);
    ShowDefenseWave();
    if (TextMesh* text = textMeshMaxWave.Get()) text->text.clear();
    checkBtnSpecial();
    checkPet();
    SetClipSpecial();
    ShowJoytick();
}

void UIGamePlayController::InstanceGameDefense() {
    // A side's call still pending from before a rest would otherwise run beside the new chain: one chain a side.
    CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseLeft);
    CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseRight);
    InstanceEnemyDefenseLeft();
    InstanceEnemyDefenseRight();
}

void UIGamePlayController::InstanceEnemyDefenseLeft() {
    // A rest holds the side, and a run that has ended sends nobody more.
    if (checkWave || GameManager::isStop) {
        CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseLeft);
        return;
    }
    if (countEnemyofTurn < maxWave) InstanceWaveDefense(false);
    Invoke(&UIGamePlayController::InstanceEnemyDefenseLeft, Random::Range(LeftSpawnDelay.low, LeftSpawnDelay.high));
}

void UIGamePlayController::InstanceEnemyDefenseRight() {
    if (checkWave || GameManager::isStop) {
        CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseRight);
        return;
    }
    if (countEnemyofTurn < maxWave) InstanceWaveDefense(true);
    // Only an empty field matters: a wave killed before it has all come ends early.
    if (checkListEnemyDie(0) && countEnemyofTurn > 0) StepDefenseWave();
    if (checkWave) return; // the rest's end starts this side again
    Invoke(&UIGamePlayController::InstanceEnemyDefenseRight, Random::Range(RightSpawnDelay.low, RightSpawnDelay.high));
}

void UIGamePlayController::StepDefenseWave() {
    countEnemyofTurn = 0;
    ++countWave;
    SetWave();
    TinhMaxWave();
    if (Templates::Exists(WaveBannerTemplate)) {
        Transform* anchor = pointMid ? &pointMid->GetTransform() : nullptr;
        SceneObject& banner = Instantiate(WaveBannerTemplate, {}, 0, anchor);
        if (auto* shown = banner.GetComponent<NewWave>()) shown->numberWave = countWave + 1;
        banner.GetTransform().SetLocalPosition(BannerOffset);
    }
    if (countWave != 0 && countWave % PauseEvery == 0) {
        checkWave = true;
        // The left side's next call is already pending: the rest cancels it, so its end starts one chain a side.
        CancelInvoke(&UIGamePlayController::InstanceEnemyDefenseLeft);
        Invoke(&UIGamePlayController::EndCheckWave, PauseSeconds);
    }
    ShowDefenseWave();
}

void UIGamePlayController::ShowDefenseWave() {
    if (TextMesh* text = textMeshWave.Get()) text->text = GameTexts::Filled(WavePrefix, countWave + 1);
}

void UIGamePlayController::EndCheckWave() {
    checkWave = false;
    InstanceGameDefense();
}

void UIGamePlayController::TinhMaxWave() {
    maxWave = static_cast<int>(WaveSizeBase + WaveSizeStep * static_cast<float>(countWave));
    if (maxWave > WaveSizeLimit) maxWave = WaveSizeCap;
}

void UIGamePlayController::SetWave() {
    int milestone = 0;
    for (const Milestone& rung : MilestoneLadder) {
        if (countWave >= rung.wave) milestone = rung.value;
    }
    GameManager::key_waveDefense = std::max(GameManager::key_waveDefense, milestone);
}

void UIGamePlayController::InstanceWaveDefense(bool isR) {
    Enemy = Random::Range(0, KindRangeOf(countWave));
    if (Enemy == ReplacedKind) Enemy = ReplacementKind;
    PosInstance = PointOf(DefenseSpawnOf(Enemy, isR));
    if (SceneObject* made = SpawnKind(Enemy)) {
        enemy = made;
        const float wave = static_cast<float>(countWave + 1);
        if (auto* controller = made->GetComponent<EnemyController>())
            controller->SetDataDefense(HealthFactor * wave, DamageBase + DamageStep * wave, countWave + 1);
    }
    ++countEnemyofTurn;
}

} // namespace bg
