/*
 * Builds the shop screen and keeps its tabs, preview, stat sheet and money counters in step with
 * the totals and ids in GameManager. OpenShop creates the camera, labels and four pages, wires the
 * buttons to the pages and the ShopController, and leaves the pages hidden until Start opens the
 * weapon tab. A tab switch settles isWp first, because the preview hero and the stat sheet both
 * read it. Update polls the totals, so a purchase need not tell the counters. The blinking
 * counters share one delayed EndBlink.
 */
#include "menus/shop/ShopController.hpp"

#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "hero/EquipmentClothes.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "level/LevelTuning.hpp"
#include "level/PetAttackController.hpp"
#include "level/PetBuffController.hpp"
#include "menus/shop/PetShopController.hpp"
#include "menus/shop/PlayerShopController.hpp"
#include "menus/shop/ShopItemPage.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/ShopNames.hpp"
#include "menus/shop/ShopPetAndHpController.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/StatSheet.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

#include <cmath>

namespace bg {

namespace {

// Indexed by the Tab constants, so the order here must follow TabWeapon, TabGun, TabSkin, TabPet.
constexpr std::array<std::string_view, ShopController::TabCount> TabTitles{"shop.weapons", "shop.guns", "shop.skins",
                                                                           "shop.pets"};
// In the order of the values in SettextInfoPlayer. The last entry stays empty because that line's
// label depends on isWp and is chosen there.
constexpr std::array<std::string_view, ShopController::SheetLines> SheetLabels{
    "shop.damage", "shop.crit", "shop.speed", "shop.health", "shop.dodge", ""};
constexpr int CardColumns = 4;
constexpr Vector2 CardSize{205, 180};
constexpr Vector2 CardStep{215, 190};
// Offset of the first card from the page's top left corner; y is negative downwards, so later rows
// subtract their step.
constexpr Vector2 PageOrigin{380, -120};
/// Half the height the shop's camera sees, in world units.
constexpr float PreviewViewHalfHeight = 5;

void Blink(const Ref<UiText>& text) {
    if (text) text->SetColor(ShopLook::Blink);
}

std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

/// What a pet adds to the hero, as its card says it.
std::string PetBonusLine(int id) {
    using namespace HeroTuning;
    if (id == HeroItems::petIdA) return GameTexts::Filled("shop.pet.health", {FloatText(petHealthBonus)});
    if (id == HeroItems::petIdB) return GameTexts::Filled("shop.pet.damage", petDamageBonusA);
    if (id == HeroItems::petIdC) return GameTexts::Filled("shop.pet.damage", petDamageBonusB);
    // Any id without a bonus line above is described as a pet that fights.
    return Locale::Text("shop.pet.fights");
}

// Builds one page for weapons, guns or skins. Card a stands for item id a, and each pass of the
// loop appends one entry to each of the page's lists, so the same index reaches the card, name,
// stats, bar, button and mark of one item. An append that is skipped for some item would shift the
// later ones.
SceneObject& BuildItemPage(World& world, Transform* parent, int kind, ShopController& shop) {
    SceneObject& root =
        MakeScreenObject(world, Numbered("shop page ", kind), parent, {Anchor::TopLeft, {0, 0}, {1280, 720}});
    auto& page = root.AddComponent<ShopItemPage>();
    page.kind = kind;
    page.ShopCon = shop;
    // Any kind other than weapon or gun is built as skins, here and in the prefix below.
    const int items = kind == ItemKindWeapon ? WeaponCount : kind == ItemKindGun ? GunCount : SkinCount;
    const std::string prefix = kind == ItemKindWeapon ? "weapon" : kind == ItemKindGun ? "gun" : "skin";
    // Skins are more than the page's rows hold at the weapons' size: their cards are shorter.
    const float height = items > 12 ? 135.f : CardSize.y;
    const float step = items > 12 ? 142.f : CardStep.y;
    // The fifth column fits because the narrower cards step by 174 instead of 215: five take 4 *
    // 174 + 165 = 861 units, four wide ones 3 * 215 + 205 = 850.
    const int columns = items > 12 ? 5 : CardColumns;
    const float width = items > 12 ? 165.f : CardSize.x;
    const float across = items > 12 ? 174.f : CardStep.x;
    for (int a = 0; a < items; ++a) {
        // The remainder gives the column and the quotient the row: with four columns, card 5 is
        // column 1, row 1, at x 380 + 215 = 595 and y -120 - 190 = -310.
        const Vector2 at{PageOrigin.x + across * static_cast<float>(a % columns),
                         PageOrigin.y - step * static_cast<float>(a / columns)};
        const std::string name = ShopLook::Cat({prefix, " card ", std::to_string(a)});
        Image& card =
            MakeImage(world, name, &root.GetTransform(), {Anchor::TopLeft, at, {width, height}}, ShopLook::Card);
        Button& tap = card.GetObject().AddComponent<Button>();
        // The index is captured by value because a moves on with the loop; the page is captured by
        // reference and sits on the root above these buttons.
        tap.onClick.Add([&page, a] {
            ShopLook::SoundButton();
            page.SetSelect(a);
        });
        Transform* c = &card.GetTransform();
        page.btnCard.emplace_back(card);
        page.TextMeshName.emplace_back(
            MakeText(world, name + "/name", c, {Anchor::Top, {0, -6}, {width - 10, 24}}, "", 17));
        // The text box leaves 80 units of the card for the name above and the bar and button
        // below: 100 remain on a tall card, 55 on a short one, hence the smaller font there.
        page.textMeshStats.emplace_back(MakeText(world, name + "/stats", c,
                                                 {Anchor::Top, {0, -32}, {width - 16, height - 80}}, "",
                                                 items > 12 ? 12 : 15, TextAnchor::UpperLeft));
        Image& bar = MakeImage(world, name + "/bar", c, {Anchor::Bottom, {0, 46}, {width - 20, 6}}, ShopLook::Bar);
        bar.fillMethod = FillMethod::Horizontal;
        page.clipUpgrade.emplace_back(bar);
        Button& upgrade = MakeButton(world, ShopLook::Cat({prefix, " upgrade ", std::to_string(a)}), c,
                                     {Anchor::Bottom, {0, 6}, {width - 40, 34}}, ShopLook::ButtonMain,
                                     Locale::Text(ShopNames::CaptionUpgrade));
        upgrade.onClick.Add([&page, a] { page.OnclickUpgrade(a); });
        page.btnUpgrade.emplace_back(upgrade);
        UiText& equipped = MakeText(world, name + "/equipped", c, {Anchor::TopRight, {-4, -4}, {24, 24}}, "E", 18);
        equipped.SetColor(ShopLook::Met);
        page.textEquipped.emplace_back(equipped);
    }
    return root;
}

// Unlike the item pages, this one fills fixed arrays indexed by pet id. The pets share a single
// row, and the potion card takes the row beneath it.
SceneObject& BuildPetPage(World& world, Transform* parent, ShopController& shop) {
    SceneObject& root = MakeScreenObject(world, "shop page pets", parent, {Anchor::TopLeft, {0, 0}, {1280, 720}});
    auto& page = root.AddComponent<ShopPetAndHpController>();
    page.ShopCon = shop;
    for (int a = 0; a < PetCount; ++a) {
        const std::string name = ShopLook::Cat({"pet card ", std::to_string(a)});
        const Vector2 at{PageOrigin.x + CardStep.x * static_cast<float>(a), PageOrigin.y};
        Image& card = MakeImage(world, name, &root.GetTransform(), {Anchor::TopLeft, at, CardSize}, ShopLook::Card);
        Transform* c = &card.GetTransform();
        MakeText(world, name + "/name", c, {Anchor::Top, {0, -8}, {190, 26}}, ShopNames::ShownPetName(a), 20);
        MakeText(world, name + "/bonus", c, {Anchor::Top, {0, -44}, {190, 26}}, PetBonusLine(a), 15)
            .SetColor(ShopLook::Dim);
        UiText& price = MakeText(world, name + "/price", c, {Anchor::Bottom, {0, 50}, {190, 26}},
                                 GameTexts::Filled("shop.price.gems", pricePet[static_cast<std::size_t>(a)]), 18);
        price.SetColor(ShopLook::Gem);
        page.textMeshPrice[static_cast<std::size_t>(a)] = price;
        Button& button =
            MakeButton(world, ShopLook::Cat({"pet button ", std::to_string(a)}), c, {Anchor::Bottom, {0, 8}, {160, 36}},
                       ShopLook::ButtonMain, Locale::Text(ShopNames::CaptionBuy));
        button.onClick.Add([&page, a] { page.OnclickBuyEquipPet(a); });
        page.btnBuyEquip[static_cast<std::size_t>(a)] = button;
    }
    // One card step under the first pet, at y -120 - 190 = -310.
    Image& potion = MakeImage(world, "potion card", &root.GetTransform(),
                              {Anchor::TopLeft, {PageOrigin.x, PageOrigin.y - CardStep.y}, CardSize}, ShopLook::Card);
    Transform* p = &potion.GetTransform();
    MakeText(world, "potion card/name", p, {Anchor::Top, {0, -8}, {190, 26}}, Locale::Text("shop.potion"), 20);
    // The owned count and the price start out blank; the page keeps references to both so that it
    // can write them.
    page.textMeshHP = MakeText(world, "potion card/owned", p, {Anchor::Top, {0, -44}, {190, 26}}, "", 16);
    page.TextMeshPriceHp = MakeText(world, "potion card/price", p, {Anchor::Bottom, {0, 50}, {190, 26}}, "", 18);
    page.TextMeshPriceHp->SetColor(ShopLook::Gem);
    Button& buy = MakeButton(world, "potion button", p, {Anchor::Bottom, {0, 8}, {160, 36}}, ShopLook::ButtonMain,
                             Locale::Text(ShopNames::CaptionBuy));
    buy.onClick.Add(page, &ShopPetAndHpController::OnclickBuyHp);
    return root;
}

} // namespace

// The tab switch loads the hero and fills the sheet but does not touch the pet, so the pet is
// placed separately.
void ShopController::Start() {
    SetWhenBtnShopAll(TabWeapon);
    SetPet();
}

// Replaces the preview pet with the equipped one. The old pet goes before the checks, so an id out
// of range or without a template leaves no pet on show.
void ShopController::SetPet() {
    if (Pet) GetWorld().Destroy(*Pet);
    // Cleared before the early returns below, so Pet never keeps pointing at the object just
    // destroyed.
    Pet = nullptr;
    const int id = GameManager::idPet;
    if (id < 0 || id >= PetCount) return;
    std::string name(LevelTuning::PetPrefix);
    name += std::to_string(id);
    if (!Templates::Exists(name)) return;
    SceneObject& pet = Instantiate(name, PetAt);
    // A pet of the shop only shows itself: what it does beside the hero in a level stays asleep.
    if (auto* buff = pet.GetComponent<PetBuffController>()) buff->SetEnabled(false);
    if (auto* fighter = pet.GetComponent<PetAttackController>()) fighter->SetEnabled(false);
    // The pacing and bobbing are measured from point, so it has to match the place where the pet
    // was created.
    pet.AddComponent<PetShopController>().point = PetAt;
    Pet = pet;
}

// Compares the four totals with those last written and returns early when nothing moved. A change
// in one of them rewrites all four lines.
void ShopController::Update() {
    const std::array<int, 4> totals{GameManager::totalCoin, GameManager::totalGem, GameManager::totalMedal,
                                    GameManager::totalHP};
    if (totals == shown_) return;
    // shown_ starts at -1 in each place, so ordinary totals, zero included, count as a change on
    // the first frame and fill the blank counters.
    shown_ = totals;
    if (textCoin) textCoin->text = GameTexts::Filled("shop.coins", totals[0]);
    if (textGem) textGem->text = GameTexts::Filled("shop.gems", totals[1]);
    if (textMedal) textMedal->text = GameTexts::Filled("shop.medals", totals[2]);
    if (textPotion) textPotion->text = GameTexts::Filled("shop.potions", totals[3]);
}

// Opens one tab in three steps: settle isWp, switch buttons and pages, then refresh what depends
// on isWp. The skin and pet tabs leave isWp alone, so the sheet goes on describing the weapon or
// gun chosen before.
void ShopController::SetWhenBtnShopAll(int idbtn) {
    if (idbtn < 0 || idbtn >= TabCount) return;
    if (idbtn == TabWeapon) isWp = true;
    if (idbtn == TabGun) isWp = false;
    tab_ = idbtn;
    for (int a = 0; a < TabCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const bool open = a == idbtn;
        if (btnShopAll[i]) {
            // The open tab's own button is disabled, so tapping it cannot reload the preview.
            btnShopAll[i]->SetInteractable(!open);
            if (auto* face = btnShopAll[i]->GetComponent<Image>())
                face->SetColor(open ? ShopLook::TabSelected : ShopLook::TabNormal);
        }
        if (systemShopAll[i]) systemShopAll[i]->SetActive(open);
    }
    // Only these tabs change what the hero holds. Coming back to one of them also drops a skin
    // that was being tried on, since no skin is passed; the other tabs keep the hero as it stands.
    if (idbtn == TabWeapon || idbtn == TabGun) LoadEquipped();
    SettextInfoPlayer();
}

void ShopController::LoadEquipped(int trySkin) {
    // isWp picks both the skeleton family and the matching equipped id, so the two cannot
    // disagree.
    LoadCharacter(isWp, isWp ? GameManager::idWp : GameManager::idGun, trySkin);
}

// Builds a new hero rather than changing the old one, because each weapon or gun has its own
// template, named by prefix and id.
void ShopController::LoadCharacter(bool melee, int id, int trySkin) {
    std::string name(melee ? HeroTuning::weaponSkeletonPrefix : HeroTuning::gunSkeletonPrefix);
    name += std::to_string(id);
    // Checked before the old hero is destroyed: an id without a template leaves the current
    // preview standing instead of an empty spot.
    if (!Templates::Exists(name)) return;
    if (_PlayerShop) GetWorld().Destroy(*_PlayerShop);
    SceneObject& hero = Instantiate(name, PreviewAt);
    _PlayerShop = hero;
    auto& preview = hero.AddComponent<PlayerShopController>();
    // ActiveSkill reads type when a hit keyframe arrives; a melee hero matches none of its firing
    // cases and so shoots nothing.
    preview.type = melee ? PlayerShopController::PreviewKindMelee : PlayerShopController::KindOfGun(id);
    if (auto* clothes = hero.GetComponent<EquipmentClothes>()) {
        // The default of -1 is not a skin id, so plain calls dress the hero in what is equipped.
        if (EquipmentClothes::IsSkin(trySkin)) {
            clothes->TryEquipment(trySkin);
        } else {
            clothes->Equipment();
        }
    }
}

// Takes a fresh sheet for the weapon or gun side and pairs values[i] with SheetLabels[i]. Call it
// after anything that changes equipment, levels or isWp, because the lines are not polled the way
// the money is.
void ShopController::SettextInfoPlayer() {
    const StatSheet sheet = SheetOf(isWp);
    // Attack speed is rounded to two decimals by scaling: 1.256 becomes 125.6, then 126, then
    // 1.26.
    const std::array<std::string, SheetLines> values{std::to_string(sheet.damageWp),
                                                     std::to_string(sheet.crit) + PercentSuffix,
                                                     FloatText(std::round(sheet.atkSpeed * 100) / 100),
                                                     FloatText(sheet.Hp),
                                                     std::to_string(sheet.dodge) + PercentSuffix,
                                                     sheet.lastLine == NoEffectText ? Locale::Text("shop.none")
                                                                                    : sheet.lastLine};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!textMeshInfo[i]) continue;
        // The last line is the weapon's effect or the gun's bullets, so its label follows isWp.
        const std::string label =
            Locale::Text(i + 1 == values.size() ? (isWp ? "shop.effect" : "shop.bullets") : SheetLabels[i]);
        textMeshInfo[i]->text = label + "  " + values[i];
    }
    if (textMeshLevel) textMeshLevel->text = GameTexts::Filled(ShopNames::LevelCaptionPrefix, GameManager::levelPlayer);
}

// Colours the counter and books its return to normal.
void ShopController::ChangetextCoin() {
    Blink(textCoin);
    // Drops a pending EndBlink so that it cannot cut the new blink short: a second call 0.4
    // seconds after the first ends the blink at 1.0 seconds, not 0.6.
    CancelInvoke(&ShopController::EndBlink);
    Invoke(&ShopController::EndBlink, BlinkSeconds);
}

// Cancels the same EndBlink as the coin counter. If coins are still blinking, they stay lit until
// this later call ends, since EndBlink restores all three colours together.
void ShopController::ChangetextGem() {
    Blink(textGem);
    CancelInvoke(&ShopController::EndBlink);
    Invoke(&ShopController::EndBlink, BlinkSeconds);
}

// Shares the timer in the same way, so the latest blink of the three decides when all of them end.
void ShopController::ChangetextMedal() {
    Blink(textMedal);
    CancelInvoke(&ShopController::EndBlink);
    Invoke(&ShopController::EndBlink, BlinkSeconds);
}

// Restores all three colours whichever counter blinked, which is what lets one timer serve them.
// The potion counter has no blink and is left out.
void ShopController::EndBlink() {
    if (textCoin) textCoin->SetColor(ShopLook::Coin);
    if (textGem) textGem->SetColor(ShopLook::Gem);
    if (textMedal) textMedal->SetColor(ShopLook::Medal);
}

// Creates everything in one pass and hands the labels, buttons and pages to the ShopController by
// reference. The texts that depend on the player's state are made empty and filled later by Update
// and SettextInfoPlayer.
ShopController& OpenShop(World& world) {
    // The preview hero stands in the world, seen through the screen where no panel covers it.
    SceneObject& cameraObject = world.CreateObject("shop camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    // Half of the visible height, so 10 world units span the screen. With the camera at the origin
    // and a 16:9 view, PreviewAt.x of -6.25 lies about 190 of 1280 units from the left, the middle
    // of the 340 wide sheet placed at 20.
    camera.orthographicSize = PreviewViewHalfHeight;
    camera.backgroundColor = ShopLook::Backdrop;
    SceneObject& back = MakeScreenObject(world, "shop", nullptr, {Anchor::Center, {}, {1280, 720}});
    auto& shop = back.AddComponent<ShopController>();
    Transform* root = &back.GetTransform();
    MakeText(world, "shop/title", root, {Anchor::TopLeft, {24, -14}, {300, 40}}, Locale::Text("hub.shop"), 32,
             TextAnchor::MiddleLeft);
    shop.textCoin = MakeText(world, "shop/coins", root, {Anchor::TopRight, {-640, -16}, {200, 32}}, "", 22);
    shop.textGem = MakeText(world, "shop/gems", root, {Anchor::TopRight, {-440, -16}, {180, 32}}, "", 22);
    shop.textMedal = MakeText(world, "shop/medals", root, {Anchor::TopRight, {-240, -16}, {180, 32}}, "", 22);
    shop.textPotion = MakeText(world, "shop/potions", root, {Anchor::TopRight, {-40, -16}, {180, 32}}, "", 22);
    // Used here to give the new counters their first colours, not to end a blink.
    shop.EndBlink();

    Image& sheet = MakeImage(world, "shop/sheet", root, {Anchor::TopLeft, {20, -70}, {340, 390}}, ShopLook::Panel);
    MakeText(world, "shop/preview label", root, {Anchor::BottomLeft, {20, 240}, {340, 24}},
             Locale::Text("shop.preview"), 18)
        .SetColor(ShopLook::Dim);
    Transform* s = &sheet.GetTransform();
    MakeText(world, "shop/sheet/title", s, {Anchor::Top, {0, -12}, {300, 32}}, Locale::Text("shop.hero"), 26);
    shop.textMeshLevel = MakeText(world, "shop/sheet/level", s, {Anchor::Top, {0, -50}, {300, 28}}, "", 22);
    for (std::size_t i = 0; i < shop.textMeshInfo.size(); ++i) {
        // Lines step down by 44 from -100 to -320; the last, 34 high, ends at -354, inside the 390
        // high sheet.
        const float y = -100.f - 44.f * static_cast<float>(i);
        shop.textMeshInfo[i] = MakeText(world, ShopLook::Cat({"shop/sheet/line ", std::to_string(i)}), s,
                                        {Anchor::Top, {0, y}, {290, 34}}, "", 22, TextAnchor::MiddleLeft);
    }

    for (int a = 0; a < ShopController::TabCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        // Tabs start at x 380, level with the first card column, and step by 160: 380, 540, 700,
        // 860.
        Button& tab = MakeButton(world, ShopLook::Cat({"shop tab ", std::to_string(a)}), root,
                                 {Anchor::TopLeft, {380.f + 160.f * static_cast<float>(a), -66}, {150, 44}},
                                 ShopLook::TabNormal, Locale::Text(TabTitles[i]));
        tab.onClick.Add([&shop, a] {
            ShopLook::SoundButton();
            shop.SetWhenBtnShopAll(a);
        });
        shop.btnShopAll[i] = tab;
    }
    // The slots follow the Tab constants, because SetWhenBtnShopAll uses one index for a button
    // and its page.
    shop.systemShopAll[ShopController::TabWeapon] = BuildItemPage(world, root, ItemKindWeapon, shop);
    shop.systemShopAll[ShopController::TabGun] = BuildItemPage(world, root, ItemKindGun, shop);
    shop.systemShopAll[ShopController::TabSkin] = BuildItemPage(world, root, ItemKindSkin, shop);
    shop.systemShopAll[ShopController::TabPet] = BuildPetPage(world, root, shop);
    // The loop dereferences each slot without a check, so all four pages must be built before it.
    // Start then shows the weapon page.
    for (const Ref<SceneObject>& page : shop.systemShopAll)
        page->SetActive(false);
    return shop;
}

} // namespace bg
