// The result dialogs of a level: what they show, what the win pays, and the way on to another run or home.
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>
#include <string_view>

namespace bg {

using namespace LevelTuning;

namespace {

// A dialog without this text is passed over, so callers hand in Get() unchecked.
void Show(TextMesh* mesh, const std::string& text) {
    if (mesh) mesh->text = text;
}

void Hide(const Ref<SceneObject>& object) {
    if (SceneObject* o = object.Get()) o->SetActive(false);
}

/// The text of `key` with its number.
std::string Labelled(std::string_view key, int number) {
    return GameTexts::Filled(key, number);
}

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}

// The stage is set before the load, so that the level scene starts with the chosen one already in
// place.
void PlayStage(World& world, int stage) {
    ButtonSound();
    GameManager::stage = stage;
    world.LoadScene(std::string(LevelScene));
}

// Without a menu scene nothing is loaded and the dialog stays up.
void GoHome(World& world) {
    if (Scenes::Exists(MenuScene)) world.LoadScene(std::string(MenuScene));
}

bool IsDefenceRun() {
    return GameManager::isDefense || GameManager::isDefenseMultiplayer;
}

} // namespace

// Coins grow by StageCoinStep with each stage, counted from 0. A first clear multiplies the base
// and a replay divides it, dropping the remainder. A stage outside the slots pays 0.
int SystemWinController::StageBonus(int stage, bool firstClear) {
    if (stage < 0 || stage >= StageBonusSlots) return 0;
    const int base = StageCoinBase + StageCoinStep * stage;
    return firstClear ? base * FirstClearCoinFactor : base / ReplayCoinDivisor;
}

// Boss stages read a table, story stages use a base and a step by map. The boss test comes first
// because the map arithmetic holds only for story stages.
int SystemWinController::GemBonus(int stage, bool firstClear) {
    using namespace MenuTuning;
    if (stage < 0 || stage >= StageBonusSlots) return 0;
    if (stage >= FirstBossStage) {
        const int gems = BossGemBonus[static_cast<std::size_t>(stage - FirstBossStage)];
        // Whole gems only: the second boss stage pays 25 at its first clear and 25 / 4 = 6 on a
        // replay.
        return firstClear ? gems : gems / ReplayGemDivisor;
    }
    // Stages count from 0 and maps from 1. On the second map, the last stage pays 10 + 2 × 2 = 14
    // gems at first and 3 + 1 × 2 = 5 on a replay; its other stages pay 2 + 1 × 2 = 4, then 0.
    const int map = stage / StagesPerMap + 1;
    const bool lastOfMap = (stage + 1) % StagesPerMap == 0;
    const GemPair pair =
        firstClear ? (lastOfMap ? FirstClearLastOfMap : FirstClearOther) : (lastOfMap ? ReplayLastOfMap : ReplayOther);
    return pair.base + pair.step * map;
}

// Pays the bonus as the dialog starts, not on a button press, so the way out makes no difference
// to it. The arena is tested before the defence and the story comes last. The drops are only shown
// here; what is added to the totals is the bonus.
void SystemWinController::Start() {
    Hide(_btnX2);
    if (GameManager::isArena) {
        Hide(btnNext);
        Hide(btnReplay);
        Show(textMeshStage.Get(), Locale::Text("result.arena.won"));
        _bnsCoin = coinPVP;
        // A prize of 99 gems is paid in full, one of 100 pays none; the coins are paid in either
        // case.
        _bnsGem = gemPVP < MenuTuning::ArenaGemCap ? gemPVP : 0;
        RaiseCount(GameManager::totalCoin, _bnsCoin);
        RaiseCount(GameManager::totalGem, _bnsGem);
        Show(textMeshCoinDrop.Get(), Locale::Text("result.arena.prize"));
        Show(textMeshGemDrop.Get(), "");
    } else if (IsDefenceRun()) {
        // A defence win has no stage of the story to pay for, nor to replay or go on to.
        Hide(btnNext);
        Hide(btnReplay);
        Show(textMeshStage.Get(), Locale::Text("result.defence.won"));
        Show(textMeshCoinDrop.Get(), Labelled("result.coins", GameManager::coinDrop));
        Show(textMeshGemDrop.Get(), Labelled("result.medals", GameManager::medalDrop));
    } else {
        // Stages past the tables (the endless mode) pay no stage bonus and mark nothing.
        if (crrStage >= 0 && crrStage < StageBonusSlots) {
            int& cleared = GameManager::bonusStage[static_cast<std::size_t>(crrStage)];
            // Read before the mark is set, since both bonuses depend on it: marking first would
            // pay a first clear as a replay.
            const bool first = cleared == 0;
            _bnsCoin = StageBonus(crrStage, first);
            _bnsGem = GemBonus(crrStage, first);
            if (first) cleared = 1;
        }
        RaiseCount(GameManager::totalCoin, _bnsCoin);
        RaiseCount(GameManager::totalGem, _bnsGem);
        Show(textMeshStage.Get(), GameTexts::Filled("result.cleared", {UIGamePlayController::StageTitle(crrStage)}));
        Show(textMeshCoinDrop.Get(), Labelled("result.coins", GameManager::coinDrop));
        Show(textMeshGemDrop.Get(), Labelled("result.gems", GameManager::gemDrop));
        // The next stage is offered once it is open: a story stage's next, or the next boss stage.
        const int following = crrStage + 1;
        // The last story stage offers no next one, because the stage after it is already a boss
        // stage. Among the boss stages no unlock is checked, only that the next one comes before
        // EndlessStage.
        const bool nextOpen = crrStage < FirstBossStage
                                  ? following < FirstBossStage && following <= GameManager::key_stage
                                  : following < EndlessStage;
        if (!nextOpen) Hide(btnNext);
        // The first level of the tutorial goes home only: the tutorial goes on in the hub.
        if (GameManager::Tutorial == 1) {
            Hide(btnNext);
            Hide(btnReplay);
        }
    }
    Show(textMeshCoin.Get(), Labelled("result.bonus.coins", _bnsCoin));
    Show(textMeshGem.Get(), Labelled("result.bonus.gems", _bnsGem));
    Show(textMeshKill.Get(), Labelled("result.kills", countKillE));
    // Comes after the payment and the cleared mark, so that one save holds both.
    SaveGameController::SaveAllGame();
}

void SystemWinController::OnclickReplay() {
    PlayStage(GetWorld(), crrStage);
}

// Does not check that the next stage is open; it relies on Start having hidden the button when it
// is not.
void SystemWinController::OnclickNext() {
    PlayStage(GetWorld(), crrStage + 1);
}

void SystemWinController::OnclickHome() {
    ButtonSound();
    GoHome(GetWorld());
}

// Pays nothing itself: the doubling is done in WatchSuccess.
void SystemWinController::OnclickX2() {
    ButtonSound();
    Log::Info("win: the doubled reward needs an advert, and there is none");
}

// Start has already paid the bonus once, so adding it once more makes the double. With a bonus of
// 300 coins, 300 more are added and the text then reads 600. The totals must be raised before the
// multiplication, or the player would get three times the bonus. A factor other than 2 would show
// a sum that was not paid.
void SystemWinController::WatchSuccess() {
    Hide(_btnX2);
    RaiseCount(GameManager::totalCoin, _bnsCoin);
    RaiseCount(GameManager::totalGem, _bnsGem);
    _bnsCoin *= MenuTuning::X2CoinFactor;
    _bnsGem *= MenuTuning::X2GemFactor;
    Show(textMeshCoin.Get(), Labelled("result.bonus.coins", _bnsCoin));
    Show(textMeshGem.Get(), Labelled("result.bonus.gems", _bnsGem));
}

// Pays nothing and marks no stage: it only shows the result. An arena loss shows neither drops nor
// a replay button.
void SystemLoseController::Start() {
    if (GameManager::isArena) {
        if (SceneObject* replay = btnReplay.Get()) replay->SetActive(false);
        Show(textMeshStage.Get(), Locale::Text("result.arena.lost"));
        Show(textMeshCoinDrop.Get(), Locale::Text("result.noprize"));
        Show(textMeshGemdrop.Get(), "");
    } else {
        Show(textMeshStage.Get(), GameTexts::Filled("result.lost", {UIGamePlayController::StageTitle(crrStage)}));
        Show(textMeshCoinDrop.Get(), Labelled("result.coins", GameManager::coinDrop));
        Show(textMeshGemdrop.Get(), Labelled("result.gems", GameManager::gemDrop));
        // As after a win, the tutorial's first level leaves only the way home.
        if (GameManager::Tutorial == 1) Hide(btnReplay);
    }
    Show(textMeshKill.Get(), Labelled("result.kills", countKillE));
}

void SystemLoseController::OnclickReplay() {
    PlayStage(GetWorld(), crrStage);
}

void SystemLoseController::OnclickHome() {
    ButtonSound();
    GoHome(GetWorld());
}

// Wave counts from 0 and the text from 1, so a Wave of 4 is shown as 5.
void SystemLoseGameDefense::Start() {
    Show(textMeshWave.Get(), Labelled("result.wave", Wave + 1));
    Show(textMeshmedal.Get(), Labelled("result.medals", GameManager::medalDrop));
    SaveGameController::SaveAllGame();
}

// Loads the defence scene directly instead of going through PlayStage, so GameManager::stage is
// left as it was.
void SystemLoseGameDefense::OnclickReplay() {
    ButtonSound();
    GetWorld().LoadScene(std::string(DefenceTuning::DefenceScene));
}

void SystemLoseGameDefense::OnclickHome() {
    GoHome(GetWorld());
}

} // namespace bg
