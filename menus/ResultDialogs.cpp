// The result dialogs of a level: what they show, what the win pays, and the way on to another run.
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>
#include <string_view>

namespace bg {

using namespace LevelTuning;

namespace {

void Show(TextMesh* mesh, const std::string& text) {
    if (mesh) mesh->text = text;
}

/// A label and its number.
std::string Labelled(std::string_view label, int number) {
    std::string text(label);
    text += std::to_string(number);
    return text;
}

void PlayStage(World& world, int stage) {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
    GameManager::stage = stage;
    world.LoadScene(std::string(LevelScene));
}

} // namespace

int SystemWinController::StageBonus(int stage, bool firstClear) {
    const int base = StageCoinBase + StageCoinStep * stage;
    return firstClear ? base * FirstClearCoinFactor : base / ReplayCoinDivisor;
}

void SystemWinController::Start() {
    if (GameManager::isArena) {
        if (SceneObject* next = btnNext.Get()) next->SetActive(false);
        if (SceneObject* replay = btnReplay.Get()) replay->SetActive(false);
        RaiseCount(GameManager::totalCoin, coinPVP);
        RaiseCount(GameManager::totalGem, gemPVP);
        Show(textMeshCoin.Get(), Labelled("+", coinPVP));
    } else {
        int bonus = 0;
        if (crrStage >= 0 && crrStage < StageBonusSlots) {
            int& cleared = GameManager::bonusStage[static_cast<std::size_t>(crrStage)];
            bonus = StageBonus(crrStage, cleared == 0);
            if (cleared == 0) cleared = 1;
        }
        RaiseCount(GameManager::totalCoin, bonus);
        Show(textMeshStage.Get(), UIGamePlayController::StageTitle(crrStage) + " cleared");
        Show(textMeshCoin.Get(), Labelled("Bonus +", bonus));
        Show(textMeshCoinDrop.Get(), Labelled("Coins picked up ", GameManager::coinDrop));
        Show(textMeshGemDrop.Get(), Labelled("Gems picked up ", GameManager::gemDrop));
        // The next stage is offered once it is open.
        const int following = crrStage + 1;
        if (SceneObject* next = btnNext.Get())
            next->SetActive(following < FirstBossStage && following <= GameManager::key_stage);
    }
    Show(textMeshKill.Get(), Labelled("Kills ", countKillE));
    SaveGameController::SaveAllGame();
}

void SystemWinController::OnclickReplay() {
    PlayStage(GetWorld(), crrStage);
}

void SystemWinController::OnclickNext() {
    PlayStage(GetWorld(), crrStage + 1);
}

void SystemLoseController::Start() {
    Show(textMeshStage.Get(), UIGamePlayController::StageTitle(crrStage) + " lost");
    Show(textMeshCoinDrop.Get(), Labelled("Coins picked up ", GameManager::coinDrop));
    Show(textMeshGemdrop.Get(), Labelled("Gems picked up ", GameManager::gemDrop));
    Show(textMeshKill.Get(), Labelled("Kills ", countKillE));
    if (GameManager::isArena) {
        if (SceneObject* replay = btnReplay.Get()) replay->SetActive(false);
    }
}

void SystemLoseController::OnclickReplay() {
    PlayStage(GetWorld(), crrStage);
}

} // namespace bg
