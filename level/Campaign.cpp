#include "level/Campaign.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "hero/HeroRules.hpp"
#include "level/AutoPlayer.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/TalentRules.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <algorithm>
#include <string>

namespace bg::Campaign {

namespace {

using G = GameManager;
using HeroRules::LevelOf;

/// The highest weapon id the player owns.
int NewestWeapon() {
    int newest = 0;
    for (int id = 0; id < WeaponCount; ++id)
        if (LevelOf(G::levelWeapon, id) > 0) newest = id;
    return newest;
}

int WeaponDamage(int id) {
    const int level = LevelOf(G::levelWeapon, id);
    return level > 0 ? Data::damageWp.At(id, level - 1) : 0;
}

/// Carries the owned weapon that strikes hardest, as the weapon page's equip button does.
void CarryStrongest() {
    int best = G::idWp;
    for (int id = 0; id < WeaponCount; ++id)
        if (WeaponDamage(id) > WeaponDamage(best)) best = id;
    if (best == G::idWp) return;
    G::idWp = best;
    SavePurchase();
}

/// One level of an item if the player can pay for it in coins or gems; medals come from defence mode, which the
/// campaign does not play.
bool BuyLevel(int kind, int id) {
    const int level = ItemLevel(kind, id);
    if (level >= MaxItemLevel(kind, id)) return false;
    const Currency currency = ItemCurrency(kind, id, level);
    if (currency == Currency::Medal) return false;
    if (Total(currency) < ItemPrice(kind, id, level)) return false;
    return !BuyItemLevel(kind, id).has_value();
}

bool BuyHealth() {
    // The first skin: bought, worn, then levelled.
    constexpr int skin = 0;
    const bool owned = ItemLevel(ItemKindSkin, skin) > 0;
    if (!BuyLevel(ItemKindSkin, skin)) return false;
    if (!owned) G::idSkin = skin;
    return true;
}

bool BuyOneTalent() {
    for (int tree = 0; tree < TalentTreeCount; ++tree) {
        for (int id = 0; id < TalentCount(tree); ++id)
            if (BuyTalent(tree, id) == TalentPurchase::Done) return true;
    }
    return false;
}

bool BuyNextWeapon() {
    const int next = NewestWeapon() + 1;
    if (next >= WeaponCount || ItemLevel(ItemKindWeapon, next) > 0) return false;
    return BuyLevel(ItemKindWeapon, next);
}

int TalentsLearnt() {
    int total = 0;
    for (int tree = 0; tree < TalentTreeCount; ++tree) {
        for (int id = 0; id < TalentCount(tree); ++id)
            total += std::max(0, TalentLevel(tree, id));
    }
    return total;
}

StageLine LineOf(int stage, bool won, int tries, int frames) {
    StageLine line;
    line.stage = stage;
    line.won = won;
    line.tries = tries;
    line.frames = frames;
    line.heroLevel = G::levelPlayer;
    line.coins = G::totalCoin;
    line.gems = G::totalGem;
    line.weapon = G::idWp;
    line.weaponLevel = LevelOf(G::levelWeapon, G::idWp);
    line.skin = LevelOf(G::levelSkin, G::idSkin) > 0 ? G::idSkin : -1;
    line.skinLevel = line.skin >= 0 ? LevelOf(G::levelSkin, G::idSkin) : 0;
    line.talents = TalentsLearnt();
    return line;
}

/// One try at `stage`: the level loaded as the result dialogs' replay and next load it, the bot at the controls,
/// run until its result dialog has shown a frame (with the win's progress and save done) or the frames run out.
bool PlayOnce(World& world, int stage, int frameLimit, int& frames) {
    G::stage = stage;
    world.LoadSceneNow(std::string(LevelTuning::LevelScene));
    UIGamePlayController* director = UIGamePlayController::Current();
    if (!director) return false;
    Ref<UIGamePlayController> level = *director;
    world.CreateObject("autoplay").AddComponent<AutoPlayer>().director = level;
    bool resultShown = false;
    for (frames = 0; frames < frameLimit; ++frames) {
        world.Step(World::HeadlessFrameSeconds);
        UIGamePlayController* running = level.Get();
        if (!running) return false;
        if (!running->checkWin && !running->checkLose) continue;
        if (resultShown) break;
        resultShown = world.FindObjectOfType<SystemWinController>() || world.FindObjectOfType<SystemLoseController>();
    }
    const UIGamePlayController* ended = level.Get();
    return ended && ended->checkWin && resultShown;
}

} // namespace

int SpendByPolicy() {
    int bought = 0;
    for (;;) {
        CarryStrongest();
        if (BuyLevel(ItemKindWeapon, NewestWeapon()) || BuyHealth() || BuyOneTalent() || BuyNextWeapon()) {
            ++bought;
            continue;
        }
        return bought;
    }
}

Summary Play(World& world, const Settings& settings, const std::function<void(const StageLine&)>& line) {
    Summary summary;
    const int last = std::clamp(settings.lastStage, 0, StoryStageCount - 1);
    // What was earned before the campaign goes to the shop first.
    SpendByPolicy();
    // A saved game already past the last stage has nothing left to play.
    if (G::key_stage > last) summary.finished = true;
    for (int stage = G::key_stage; stage <= last;) {
        int tries = 0;
        int frames = 0;
        bool won = false;
        while (!won && tries < settings.giveUpTries) {
            ++tries;
            int tryFrames = 0;
            won = PlayOnce(world, stage, settings.tryFrameLimit, tryFrames);
            frames += tryFrames;
            // Between tries the bot goes shopping with what the try brought in, won or lost.
            SpendByPolicy();
        }
        ++summary.stagesPlayed;
        summary.tries += tries;
        summary.frames += frames;
        summary.mostTries = std::max(summary.mostTries, tries);
        if (tries > 1) ++summary.stagesLostOnce;
        line(LineOf(stage, won, tries, frames));
        if (!won) return summary;
        ++summary.stagesCleared;
        if (stage == last) {
            summary.finished = true;
            break;
        }
        // The furthest open stage is the next one now.
        stage = std::max(stage + 1, G::key_stage);
    }
    return summary;
}

} // namespace bg::Campaign
