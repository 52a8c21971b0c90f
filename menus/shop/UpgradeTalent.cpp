/*
 * Builds the upgrade dialog of a tapped talent node and runs it until it is closed. The node
 * creates the shade, board, texts and buttons, hands them to an UpgradeTalent component, and calls
 * SetParam last, which stores the talent and sets what stays fixed while the dialog is open.
 * SetTalent then writes what depends on the level, and runs again after each tap on upgrade.
 * Purchases go through BuyTalent, and its result decides whether the node refreshes its tree or
 * signals a shortfall.
 */
#include "menus/shop/UpgradeTalent.hpp"

#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/SkillTreeController.hpp"
#include "menus/shop/TalentRules.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {
constexpr std::string_view RequiredLevelPrefix = "talent.requires";
constexpr std::string_view PointSuffix = "talent.points";
constexpr std::string_view MaxLevelLabel = "shop.max";

// Draws one mark per possible level, filled up to the current one: level 2 of 5 gives two filled
// and three hollow. A level above the top fills them all without adding more.
std::string Pips(int level, int top) {
    std::string pips;
    for (int i = 0; i < top; ++i)
        pips += i < level ? "\u25cf" : "\u25cb";
    return pips;
}
} // namespace

void TalentController::OnclickMySefl() {
    World& world = GetWorld();
    Image& shade = MakeImage(world, "talent dialog", nullptr, {Anchor::Center, {}, {1280, 720}}, ShopLook::Shade);
    shade.GetComponent<UiRect>()->SetOrder(ShopLook::DialogOrder);
    // The component sits on the shade, the root of the dialog's objects, so closing can destroy
    // its own object.
    auto& dialog = shade.GetObject().AddComponent<UpgradeTalent>();
    Image& body = MakeImage(world, "talent dialog/board", &shade.GetTransform(), {Anchor::Center, {}, {560, 400}},
                            ShopLook::Dialog);
    Transform* b = &body.GetTransform();
    dialog.textMeshName = MakeText(world, "talent dialog/name", b, {Anchor::Top, {0, -16}, {500, 36}}, "", 28);
    dialog.textMeshPips = MakeText(world, "talent dialog/pips", b, {Anchor::Top, {0, -56}, {500, 28}}, "", 22);
    dialog.textMeshDesNow = MakeText(world, "talent dialog/now", b, {Anchor::Top, {0, -100}, {500, 30}}, "", 20);
    // The text for the next level hangs under this holder, so SetTalent can switch the whole line
    // by switching the holder. The cost line below works the same way.
    SceneObject& next = MakeScreenObject(world, "talent dialog/next", b, {Anchor::Top, {0, -136}, {500, 30}});
    dialog.Next = next;
    dialog.textMEshDesAfter =
        MakeText(world, "talent dialog/after", &next.GetTransform(), {Anchor::Center, {}, {500, 30}}, "", 20);
    dialog.textMEshDesAfter->SetColor(ShopLook::Met);
    SceneObject& cost = MakeScreenObject(world, "talent dialog/cost", b, {Anchor::Top, {0, -186}, {500, 30}});
    dialog.Cost = cost;
    dialog.textMeshPrice =
        MakeText(world, "talent dialog/price", &cost.GetTransform(), {Anchor::Center, {}, {500, 30}}, "", 22);
    dialog.textMeshPrice->SetColor(ShopLook::Coin);
    dialog.textMeshPoint = MakeText(world, "talent dialog/point", b, {Anchor::Top, {0, -222}, {500, 30}}, "", 22);
    dialog.txtRequiredLevel = MakeText(world, "talent dialog/required", b, {Anchor::Top, {0, -258}, {500, 30}}, "", 20);
    Button& upgrade = MakeButton(world, "talent dialog/upgrade", b, {Anchor::Bottom, {0, 24}, {220, 56}},
                                 ShopLook::ButtonMain, Locale::Text("talent.learn"));
    upgrade.onClick.Add(dialog, &UpgradeTalent::OnclickUpgrade);
    dialog.btnUpgrade = upgrade;
    MakeButton(world, "talent dialog/close", b, {Anchor::TopRight, {-10, -10}, {44, 44}}, ShopLook::Blink, "X")
        .onClick.Add(dialog, &UpgradeTalent::OnclickClose);
    // Must stay last: SetParam skips any reference that is not set, so a text created after it
    // would remain empty.
    dialog.SetParam(*this, typetalent, idtalent);
}

void UpgradeTalent::SetParam(TalentController& node, int tree, int id) {
    TalentCon = node;
    typeTalent = tree;
    idTalent = id;
    const TalentNode talent = TalentNodeOf(tree, id);
    maxLevel = talent.maxTalent;
    point = talent.pointUpg;
    // One point uses the singular text's key, other amounts the plural one.
    if (textMeshPoint) textMeshPoint->text = GameTexts::Filled(point == 1 ? "talent.point" : PointSuffix, point);
    const bool levelMet = TalentLevelMet(tree, id);
    if (txtRequiredLevel) {
        txtRequiredLevel->text = GameTexts::Filled(RequiredLevelPrefix, talent.numberlevel);
        // The colour reflects the player level alone. With that met but the prerequisite missing,
        // the line has the met colour while the button is hidden.
        txtRequiredLevel->SetColor(levelMet ? ShopLook::Met : ShopLook::Unmet);
    }
    // A talent that cannot be learnt yet shows no upgrade button, the first of its tree too.
    if (btnUpgrade) btnUpgrade->GetObject().SetActive(levelMet && TalentPrerequisiteMet(tree, id));
    SetTalent();
}

// Reads the level afresh from the global state instead of keeping a copy. It relies on maxLevel,
// so SetParam has to run first.
void UpgradeTalent::SetTalent() {
    const int level = TalentLevel(typeTalent, idTalent);
    if (textMeshName) textMeshName->text = ShownTalentName(typeTalent, idTalent);
    if (textMeshPips) textMeshPips->text = Pips(level, maxLevel);
    if (textMeshDesNow)
        textMeshDesNow->text = GameTexts::Filled("talent.now", {TalentDescription(typeTalent, idTalent, level)});
    // Only below the top is there a next level to describe and price. At level 2 of 3 the dialog
    // shows level 3's text and the price of the step from 2; at level 3 both holders are hidden
    // and the button gets the maximum label.
    const bool below = level < maxLevel;
    if (Next) Next->SetActive(below);
    if (Cost) Cost->SetActive(below);
    if (below) {
        if (textMEshDesAfter)
            textMEshDesAfter->text =
                GameTexts::Filled("talent.next", {TalentDescription(typeTalent, idTalent, level + 1)});
        if (textMeshPrice)
            textMeshPrice->text = GameTexts::Filled("shop.price.coins", TalentPrice(typeTalent, idTalent, level));
    } else if (btnUpgrade) {
        ShopLook::SetButton(*btnUpgrade, MaxLevelLabel, ShopLook::ButtonMain, false);
    }
}

void UpgradeTalent::OnclickUpgrade() {
    switch (BuyTalent(typeTalent, idTalent)) {
    case TalentPurchase::Done:
        SetTalent();
        // The whole tree is refreshed, not just this node, because a first level can meet the
        // prerequisite of other talents.
        if (TalentCon) TalentCon->SetSkillTree(typeTalent);
        break;
    // Nothing was bought on a shortfall; the node is told which counter, points or coins, fell
    // short. Points are tested first, so when both are lacking only the points are signalled.
    case TalentPurchase::PointsShort:
        if (TalentCon) TalentCon->ChangetextPoint();
        break;
    case TalentPurchase::CoinsShort:
        if (TalentCon) TalentCon->ChangetextCoin();
        break;
    // Neither result changes any total, so only the redraw below follows.
    case TalentPurchase::AtTop:
    case TalentPurchase::Locked:
        break;
    }
    // Another dialog may have bought a level since this one opened: it shows the level and price there are now.
    SetTalent();
}

void UpgradeTalent::OnclickClose() {
    GetWorld().Destroy(GetObject());
}

} // namespace bg
