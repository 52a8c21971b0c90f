/*
 * Draws one of three gifts, shows its object and amount, and records its kind in
 * GameManager::BonusGift. Start makes the first draw and a finished rewarded advert makes another
 * through the same randomGift, each replacing the kind before it. Nothing is paid here: the dialog
 * leaves just the kind behind.
 */
#include "menus/SystemGiftController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "menus/BoardDialog.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/ads/AdSetting.hpp"

namespace bg {

using namespace MenuTuning;

namespace {

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}
} // namespace

int SystemGiftController::KindOf(int drawn) {
    // The bands are half-open, so a draw equal to GiftBandA is already a potion gift and one equal
    // to GiftBandB a gem gift; this needs GiftBandA below GiftBandB.
    if (drawn < GiftBandA) return GiftKindCoin;
    if (drawn < GiftBandB) return GiftKindHP;
    return GiftKindGem;
}

std::string SystemGiftController::Label(int kind, int keyStage) {
    if (kind == GiftKindCoin) {
        // Each bound belongs to the band above it: a keyStage equal to CoinGiftStage1 takes band
        // 1, and from CoinGiftStage3 on it is band 3.
        const std::size_t band = keyStage < CoinGiftStage1   ? 0
                                 : keyStage < CoinGiftStage2 ? 1
                                 : keyStage < CoinGiftStage3 ? 2
                                                             : 3;
        return GameTexts::Filled("gift.coins", CoinGiftAmounts[band]);
    }
    if (kind == GiftKindHP) {
        const int potions = HPGiftAmounts[keyStage < HPGiftStage ? 0 : 1];
        return potions == 1 ? Locale::Text("gift.potion") : GameTexts::Filled("gift.potions", potions);
    }
    return GameTexts::Filled("gift.gems", GemGiftAmount);
}

void SystemGiftController::Start() {
    BoardDialog::Open(board.Get());
    randomGift();
}

void SystemGiftController::randomGift() {
    const int drawn = draw ? draw() : Random::Range(0, GiftDrawRange);
    const int kind = KindOf(drawn);
    if (SceneObject* coin = bonusCoin.Get()) coin->SetActive(kind == GiftKindCoin);
    if (SceneObject* hp = bonusHP.Get()) hp->SetActive(kind == GiftKindHP);
    if (SceneObject* gem = bonusGem.Get()) gem->SetActive(kind == GiftKindGem);
    GameManager::BonusGift = kind;
    if (UiText* label = textMesh.Get()) label->text = Label(kind, GameManager::key_stage);
}

void SystemGiftController::OnclickWatch() {
    ButtonSound();
    // A watched advert draws the gift again; one that fails or is skipped changes nothing.
    AdSetting::RequestRewarded([dialog = Ref<SystemGiftController>(this)] {
        // The dialog may be closed before the advert ends; the Ref then gives null and the gift
        // stays as drawn.
        if (SystemGiftController* d = dialog.Get()) d->randomGift();
    });
}

void SystemGiftController::OnclickClose() {
    ButtonSound();
    if (!BoardDialog::BeginClose(btnclose.Get())) return;
    BoardDialog::ShrinkAndDelete(*this, board.Get());
}

void SystemGiftController::Delete() {
    Destroy(GetObject());
}

} // namespace bg
