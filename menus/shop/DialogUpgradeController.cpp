/*
 * Shows one shop item's present level beside the next, with the price, and buys that next level.
 * OpenUpgradeDialog builds the widgets and wires the two buttons; Start then grows the board and
 * calls Layout, which fills the texts from the item's current level. After each purchase the
 * dialog tells the shop page and lays itself out again, or destroys itself at the top level. The
 * flag closing_ bars further taps once either way out has begun.
 */
#include "menus/shop/DialogUpgradeController.hpp"

#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "menus/shop/ShopItemPage.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopNames.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/UpgradeStatLines.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {

/// The text of a price in this currency.
std::string_view CurrencyName(Currency currency) {
    switch (currency) {
    case Currency::Gem:
        return "shop.price.gems";
    case Currency::Medal:
        return "shop.price.medals";
    case Currency::Coin:
        break;
    }
    return "shop.price.coins";
}

Color CurrencyColour(Currency currency) {
    return currency == Currency::Gem ? ShopLook::Gem : currency == Currency::Medal ? ShopLook::Medal : ShopLook::Coin;
}

std::string Numbered(std::string_view key, int number) {
    return GameTexts::Filled(key, number);
}

} // namespace

void DialogUpgradeController::Start() {
    if (board) {
        Transform& body = board->GetTransform();
        // The board starts at OpenScale and grows to full size; unscaled tweens do not follow the
        // game's time scale, so this plays in a paused game too.
        body.SetLocalScale({OpenScale, OpenScale, 1});
        Tweens::Scale(body, {1, 1, 1}, OpenSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    Layout();
}

void DialogUpgradeController::Layout() {
    // The level is read anew on each call, since a purchase changes it; level 0 means the item is
    // not owned yet.
    const int level = ItemLevel(type, idWp);
    const Currency currency = ItemCurrency(type, idWp, level);
    if (textMeshTitle) textMeshTitle->text = ShopNames::ShownName(type, idWp);
    if (textMeshPrice) {
        textMeshPrice->text = GameTexts::Filled(CurrencyName(currency), ItemPrice(type, idWp, level));
        textMeshPrice->SetColor(CurrencyColour(currency));
    }
    const bool owned = level > 0;
    // With nothing owned there is no step to compare, so the whole next column is hidden, though
    // its texts are still filled below.
    if (Next) Next->SetActive(owned);
    const StatLines now = StatLinesOf(type, idWp, level, !owned);
    const StatLines after = StatLinesOf(type, idWp, level + 1);
    // The loop indexes both columns and both StatLines by the size of textMeshInfoNow, so the four
    // have to agree in length.
    for (std::size_t i = 0; i < textMeshInfoNow.size(); ++i) {
        if (textMeshInfoNow[i]) textMeshInfoNow[i]->text = now.labels[i] + "  " + now.values[i];
        if (textMeshInfoAfter[i]) textMeshInfoAfter[i]->text = after.labels[i] + "  " + after.values[i];
    }
    if (textMeshLevelNow)
        textMeshLevelNow->text =
            owned ? Numbered(ShopNames::UpgradeLevelPrefix, level) : Locale::Text(ShopNames::NotOwnedLevelText);
    if (textMeshLevelAfter) textMeshLevelAfter->text = Numbered(ShopNames::UpgradeLevelPrefix, level + 1);
    if (btnUpgrade) {
        const std::string_view caption = !owned                  ? ShopNames::CaptionBuy
                                         : IsTierUp(type, level) ? ShopNames::CaptionTier
                                                                 : ShopNames::CaptionUpgrade;
        ShopLook::SetButton(*btnUpgrade, caption, owned ? ShopLook::ButtonMain : ShopLook::ButtonAlt);
    }
}

void DialogUpgradeController::OnclickUpgrade() {
    ShopLook::SoundButton();
    if (closing_) return;
    const int level = ItemLevel(type, idWp);
    if (level >= MaxItemLevel(type, idWp)) return;
    // Level and currency are taken before the purchase, because the tests after it ask what was
    // paid and whether the item was new.
    const Currency currency = ItemCurrency(type, idWp, level);
    // An empty result means the level was bought; a Shortfall names the currency that ran out. The
    // dialog stays open then, and coin and gem shortages are passed to the page, while a medal one
    // gives just the error sound.
    if (const std::optional<Shortfall> shortfall = BuyItemLevel(type, idWp)) {
        ShopLook::SoundError();
        if (Upgrade && shortfall->currency == Currency::Coin) Upgrade->ChangeCoin();
        if (Upgrade && shortfall->currency == Currency::Gem) Upgrade->ChangeGem();
        return;
    }
    const int newLevel = level + 1;
    // A purchase shows no effect.
    if (level > 0) InstanceEffBtn();
    if (Upgrade) {
        Upgrade->SetAgainInfo(idWp);
        // A fresh purchase is equipped at once.
        if (currency == Currency::Gem && newLevel < EquipLevelBound) Upgrade->SetSelect(idWp);
    }
    if (newLevel >= MaxItemLevel(type, idWp)) {
        // At the top level there is no next step to show, so the dialog goes at once, without the
        // shrink of OnclickClose.
        closing_ = true;
        GetWorld().Destroy(GetObject());
        return;
    }
    Layout();
}

void DialogUpgradeController::InstanceEffBtn() {
    for (const Ref<UiText>& column : {textMeshLevelNow, textMeshLevelAfter}) {
        if (!column) continue;
        // The arrow is a child of the level text, so it is placed relative to it and goes with the
        // dialog if that is destroyed first.
        UiText& arrow = MakeText(GetWorld(), "upgrade effect", &column->GetTransform(), {Anchor::Center, {}, {60, 40}},
                                 "\u25b2", 30);
        arrow.SetColor(ShopLook::Met);
        Transform& at = arrow.GetTransform();
        Tweens::MoveLocal(at, at.LocalPosition() + Vector3{0, EffectRise, 0}, EffectSeconds).SetUnscaled();
        Tweens::Fade(arrow, 0, EffectSeconds).SetUnscaled();
        // The delay equals the length of the rise and the fade. Each call makes its own arrows, so
        // quick upgrades overlap without sharing one.
        GetWorld().Destroy(arrow.GetObject(), EffectSeconds);
    }
}

void DialogUpgradeController::OnclickClose() {
    ShopLook::SoundButton();
    if (closing_) return;
    closing_ = true;
    if (btnclose) btnclose->SetInteractable(false);
    if (!board) {
        GetWorld().Destroy(GetObject());
        return;
    }
    // The callback holds a Ref to the object, not this, and tests it, since something else may
    // destroy the dialog while the board shrinks.
    Ref<SceneObject> self = GetObject();
    Tweens::Scale(board->GetTransform(), {OpenScale, OpenScale, 1}, CloseSeconds).SetUnscaled().OnComplete([self] {
        if (self) self->GetWorld().Destroy(*self);
    });
}

DialogUpgradeController& OpenUpgradeDialog(ShopItemPage& page, int id) {
    World& world = page.GetWorld();
    Image& shade = MakeImage(world, "upgrade dialog", nullptr, {Anchor::Center, {}, {1280, 720}}, ShopLook::Shade);
    shade.GetComponent<UiRect>()->SetOrder(ShopLook::DialogOrder);
    auto& dialog = shade.GetObject().AddComponent<DialogUpgradeController>();
    // These fields have to be set before Start runs, as Layout looks the item up by type and idWp.
    dialog.idWp = id;
    dialog.type = page.kind;
    dialog.Upgrade = page;

    Transform* root = &shade.GetTransform();
    Image& body = MakeImage(world, "upgrade dialog/board", root, {Anchor::Center, {}, {640, 420}}, ShopLook::Dialog);
    dialog.board = body.GetObject();
    Transform* b = &body.GetTransform();
    dialog.textMeshTitle = MakeText(world, "upgrade dialog/title", b, {Anchor::Top, {0, -16}, {600, 40}}, "", 30);
    dialog.textMeshLevelNow =
        MakeText(world, "upgrade dialog/level now", b, {Anchor::TopLeft, {40, -70}, {240, 30}}, "", 22);
    for (std::size_t i = 0; i < dialog.textMeshInfoNow.size(); ++i) {
        const float y = -110.f - 36.f * static_cast<float>(i);
        dialog.textMeshInfoNow[i] = MakeText(world, ShopLook::Cat({"upgrade dialog/now ", std::to_string(i)}), b,
                                             {Anchor::TopLeft, {40, y}, {240, 30}}, "", 20, TextAnchor::MiddleLeft);
    }
    Image& next =
        MakeImage(world, "upgrade dialog/next", b, {Anchor::TopRight, {-30, -60}, {280, 200}}, ShopLook::Panel);
    dialog.Next = next.GetObject();
    Transform* n = &next.GetTransform();
    MakeText(world, "upgrade dialog/arrow", b, {Anchor::Top, {-10, -150}, {40, 40}}, "\u25b6", 30);
    dialog.textMeshLevelAfter =
        MakeText(world, "upgrade dialog/level after", n, {Anchor::Top, {0, -10}, {240, 30}}, "", 22);
    for (std::size_t i = 0; i < dialog.textMeshInfoAfter.size(); ++i) {
        // The panel hangs 60 below the board's top, so -50 here lines up with -110 in the left
        // column; each row is 36 lower: -50, -86, -122.
        const float y = -50.f - 36.f * static_cast<float>(i);
        dialog.textMeshInfoAfter[i] = MakeText(world, ShopLook::Cat({"upgrade dialog/after ", std::to_string(i)}), n,
                                               {Anchor::TopLeft, {16, y}, {250, 30}}, "", 20, TextAnchor::MiddleLeft);
    }
    dialog.textMeshPrice = MakeText(world, "upgrade dialog/price", b, {Anchor::Bottom, {0, 100}, {400, 34}}, "", 26);
    Button& upgrade = MakeButton(world, "upgrade dialog/upgrade", b, {Anchor::Bottom, {0, 30}, {220, 60}},
                                 ShopLook::ButtonMain, Locale::Text(ShopNames::CaptionUpgrade));
    upgrade.onClick.Add(dialog, &DialogUpgradeController::OnclickUpgrade);
    dialog.btnUpgrade = upgrade;
    Button& close =
        MakeButton(world, "upgrade dialog/close", b, {Anchor::TopRight, {-10, -10}, {44, 44}}, ShopLook::Blink, "X");
    close.onClick.Add(dialog, &DialogUpgradeController::OnclickClose);
    dialog.btnclose = close;
    return dialog;
}

} // namespace bg
