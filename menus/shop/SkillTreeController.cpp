/*
 * Builds the talent screen and keeps it in step with the talents, the money and the player's
 * level. OpenTalents creates the counters, the tabs, one page per talent tree and the zodiac page,
 * and stores references to them in the SkillTreeController, to which the nodes and sign panels
 * point back. Start shows the first tab and marks the chosen sign, and Update rewrites the
 * counters when a total changes. A talent node reaches the screen through its skillTreeCon to
 * repaint a whole tree or to make a counter blink.
 */
#include "menus/shop/SkillTreeController.hpp"

#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/TalentRules.hpp"
#include "menus/shop/UpgradeTalent.hpp"
#include "menus/shop/ZodiacController.hpp"
#include "menus/shop/ZodiacRules.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>

namespace bg {

namespace {

// The index is the tab number, shared with btnAll and systemTalentAll, so a reordering has to
// cover all three.
constexpr std::array<std::string_view, SkillTreeController::TalentTabCount> TabTitles{
    "talent.tab.weapon", "talent.tab.gun", "talent.tab.defence", "talent.tab.zodiac"};
// The steps are larger than the node, leaving gaps of 190 - 170 = 20 across and 100 - 78 = 22
// down.
constexpr Vector2 NodeSize{170, 78};
constexpr float RowStep = 100;
constexpr float ColumnStep = 190;
constexpr float TreeTop = -130;

std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

/// Pips of a level out of a top: filled, then empty.
std::string Pips(int level, int top) {
    // Level 2 of 5 gives two filled pips and three empty ones; a level above the top still gives
    // no more than top pips.
    std::string pips;
    for (int i = 0; i < top; ++i)
        pips += i < level ? "\u25cf" : "\u25cb";
    return pips;
}

/// How far below the first talent each talent of a tree sits: one row under its prerequisite (under the lower of
/// the joint talent's two).
std::vector<int> Depths(int tree) {
    // Talent 0 keeps depth 0. The loop runs upwards by id, so the depth of a prerequisite is known
    // before the talents under it need it.
    std::vector<int> depth(static_cast<std::size_t>(TalentCount(tree)));
    for (int id = 1; id < TalentCount(tree); ++id) {
        // The clamp to 0 .. id - 1 keeps the index within the depths already computed, whatever
        // the talent's condition holds.
        int above = depth[static_cast<std::size_t>(std::clamp(TalentNodeOf(tree, id).talentCondition, 0, id - 1))];
        // With prerequisites in rows 2 and 3 the joint talent goes to row 4, below both. Both need
        // lower ids than JointTalentId, or their depths would still be 0 at this point.
        if (tree == TalentTreeWeapon && id == JointTalentId)
            above = std::max(depth[JointPrereqFirst], depth[JointPrereqSecond]);
        depth[static_cast<std::size_t>(id)] = above + 1;
    }
    return depth;
}

SceneObject& BuildTree(World& world, Transform* parent, int tree, SkillTreeController& screen) {
    SceneObject& root =
        MakeScreenObject(world, Numbered("talent tree ", tree), parent, {Anchor::TopLeft, {0, 0}, {1280, 720}});
    const std::vector<int> depth = Depths(tree);
    // The rows are counted before a node is placed, because a node's x depends on how many share
    // its row. Reading the largest depth needs a tree with at least one talent.
    std::vector<int> perRow(static_cast<std::size_t>(*std::max_element(depth.begin(), depth.end()) + 1));
    for (int d : depth)
        ++perRow[static_cast<std::size_t>(d)];
    std::vector<int> placed(perRow.size());
    for (int id = 0; id < TalentCount(tree); ++id) {
        const int row = depth[static_cast<std::size_t>(id)];
        const int count = perRow[static_cast<std::size_t>(row)];
        const int column = placed[static_cast<std::size_t>(row)]++;
        // Centres the row: two nodes land at -95 and 95, three at -190, 0 and 190.
        const float x = (static_cast<float>(column) - static_cast<float>(count - 1) / 2) * ColumnStep;
        const std::string name = ShopLook::Cat({"talent ", std::to_string(tree), " ", std::to_string(id)});
        // Row 2 lands at -130 - 100 * 2 = -330.
        Image& face =
            MakeImage(world, name, &root.GetTransform(),
                      {Anchor::Top, {x, TreeTop - RowStep * static_cast<float>(row)}, NodeSize}, ShopLook::Card);
        auto& node = face.GetObject().AddComponent<TalentController>();
        // SetAllTalent finds the node's level and rules by these two numbers, so they have to
        // match the tree and the id the node is placed for.
        node.idtalent = id;
        node.typetalent = tree;
        node.skillTreeCon = screen;
        node.spriteIcon = face;
        Transform* f = &face.GetTransform();
        node.textMeshName =
            MakeText(world, name + "/name", f, {Anchor::Top, {0, -6}, {160, 26}}, ShownTalentName(tree, id), 17);
        // Created empty; the node's SetAllTalent writes the pips.
        node.imglevel = MakeText(world, name + "/pips", f, {Anchor::Bottom, {0, 8}, {160, 26}}, "", 18);
        face.GetObject().AddComponent<Button>().onClick.Add(node, &TalentController::OnclickMySefl);
        // Nodes are appended in id order, so on a newly built screen the position in this list
        // equals the talent id.
        screen.talents[static_cast<std::size_t>(tree)].emplace_back(node);
    }
    return root;
}

SceneObject& BuildZodiac(World& world, Transform* parent, SkillTreeController& screen) {
    SceneObject& root = MakeScreenObject(world, "zodiac signs", parent, {Anchor::TopLeft, {0, 0}, {1280, 720}});
    for (int sign = 0; sign < ZodiacCount; ++sign) {
        const std::string name = ShopLook::Cat({"zodiac ", std::to_string(sign)});
        // Signs stand 300 apart from -450, so sign 1 is at -150; the panels are 270 wide, which
        // leaves 30 between them.
        const float x = -450.f + 300.f * static_cast<float>(sign);
        Image& panel =
            MakeImage(world, name, &root.GetTransform(), {Anchor::Top, {x, -130}, {270, 420}}, ShopLook::Card);
        auto& zodiac = panel.GetObject().AddComponent<ZodiacController>();
        zodiac.type = sign;
        zodiac.skillTree = screen;
        Transform* p = &panel.GetTransform();
        MakeText(world, name + "/name", p, {Anchor::Top, {0, -40}, {250, 34}}, ShownZodiacName(sign), 28);
        zodiac.textMeshPips = MakeText(world, name + "/pips", p, {Anchor::Top, {0, -84}, {250, 28}}, "", 18);
        zodiac.textMeshDes = MakeText(world, name + "/description", p, {Anchor::Top, {0, -130}, {240, 120}}, "", 18,
                                      TextAnchor::UpperCenter);
        zodiac.textMeshPrice = MakeText(world, name + "/price", p, {Anchor::Bottom, {0, 80}, {250, 30}}, "", 22);
        Button& upgrade = MakeButton(world, name + " upgrade", p, {Anchor::Bottom, {0, 20}, {200, 48}},
                                     ShopLook::ButtonMain, Locale::Text("talent.unlock"));
        upgrade.onClick.Add(zodiac, &ZodiacController::OnclickUpgrade);
        zodiac.btnUpgrade = upgrade;
        // The whole panel is a button that chooses the sign, while the smaller button on it leads
        // to OnclickUpgrade. The sign is captured by value because the loop goes on to change it.
        panel.GetObject().AddComponent<Button>().onClick.Add([&screen, sign] { screen.SetSelectedZodiac(sign); });
        screen.zodiacs[static_cast<std::size_t>(sign)] = zodiac;
        screen.posZodiac[static_cast<std::size_t>(sign)] = panel.GetObject();
    }
    UiText& marker = MakeText(world, "zodiac chosen", &root.GetTransform(), {Anchor::Top, {0, -8}, {250, 26}},
                              Locale::Text("shop.chosen"), 18);
    marker.SetColor(ShopLook::Bar);
    // One marker serves all the signs and stays hidden until SetSelectedZodiac moves it onto a
    // panel.
    marker.GetObject().SetActive(false);
    screen.selectedZodiac = marker.GetObject();
    return root;
}

} // namespace

// --- the nodes -------------------------------------------------------------------------------------------------

void TalentController::SetAllTalent() {
    const int level = TalentLevel(typetalent, idtalent);
    const TalentNode node = TalentNodeOf(typetalent, idtalent);
    if (imglevel) imglevel->text = Pips(level, node.maxTalent);
    // The first talent of a tree skips both tests and is lit from the start; the others must pass
    // the prerequisite test and the level test together.
    const bool lit =
        idtalent == 0 || (TalentPrerequisiteMet(typetalent, idtalent) && TalentLevelMet(typetalent, idtalent));
    // Being unlit wins over having a level, so a talent that fails a test is painted locked even
    // if it was raised before.
    if (spriteIcon)
        spriteIcon->SetColor(!lit ? ShopLook::CardLocked : level > 0 ? ShopLook::CardOwned : ShopLook::Card);
    if (textMeshName) textMeshName->SetColor(lit ? ShopLook::Text : ShopLook::Dim);
}

// The id is a tree number here, not a talent. The whole tree is repainted because a new level in
// one talent can meet the prerequisite of others.
void TalentController::SetSkillTree(int id) {
    if (skillTreeCon) skillTreeCon->SetAllTalent(id);
}

void TalentController::ChangetextCoin() {
    if (skillTreeCon) skillTreeCon->ChangeColortextCoin();
}

void TalentController::ChangetextPoint() {
    if (skillTreeCon) skillTreeCon->ChangeColortextPoint();
}

// --- the screen ------------------------------------------------------------------------------------------------

void SkillTreeController::Start() {
    // SetBtnAll passes over null entries, so the tabs and pages have to be stored before this
    // runs, or they would be left as they were built.
    SetBtnAll(0);
    // Goes the same way as a tap on the sign, which also brings the marker onto its panel; with no
    // chosen sign the marker stays hidden.
    if (const std::optional<int> sign = ChosenZodiac()) SetSelectedZodiac(*sign);
}

void SkillTreeController::Update() {
    const std::array<int, 4> totals{GameManager::totalCoin, GameManager::totalGem, GameManager::totalPoint,
                                    GameManager::levelPlayer};
    // Comparing four numbers each frame avoids rebuilding the texts, and money spent anywhere
    // still reaches the counters without a call. Colours are not touched here, so a running blink
    // goes on.
    if (totals == shown_) return;
    shown_ = totals;
    if (textCoin) textCoin->text = GameTexts::Filled("shop.coins", totals[0]);
    if (textGem) textGem->text = GameTexts::Filled("shop.gems", totals[1]);
    if (textPoint) textPoint->text = GameTexts::Filled("shop.points", totals[2]);
    if (textLevel) textLevel->text = GameTexts::Filled("shop.level", totals[3]);
}

void SkillTreeController::SetBtnAll(int id) {
    if (id < 0 || id >= TalentTabCount) return;
    for (int a = 0; a < TalentTabCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (btnAll[i]) {
            // The open tab takes no taps until another one is chosen, and only the page with its
            // number stays active.
            btnAll[i]->SetInteractable(a != id);
            if (auto* face = btnAll[i]->GetComponent<Image>())
                face->SetColor(a == id ? ShopLook::TabSelected : ShopLook::TabNormal);
        }
        if (systemTalentAll[i]) systemTalentAll[i]->SetActive(a == id);
    }
}

void SkillTreeController::SetAllTalent(int tree) {
    // A number outside the trees is ignored, so a caller need not check it first.
    if (tree < 0 || tree >= static_cast<int>(talents.size())) return;
    for (const Ref<TalentController>& node : talents[static_cast<std::size_t>(tree)])
        if (node) node->SetAllTalent();
}

void SkillTreeController::SetSelectedZodiac(int idZ) {
    // posZodiac is indexed only after SelectZodiac has accepted the sign; a refusal leaves the
    // marker where it was.
    if (!SelectZodiac(idZ)) return;
    const Ref<SceneObject>& anchor = posZodiac[static_cast<std::size_t>(idZ)];
    if (!selectedZodiac || !anchor) return;
    selectedZodiac->SetActive(true);
    // The marker becomes a child of the new panel, and Place then puts it at that panel's top with
    // its own size kept.
    selectedZodiac->GetTransform().SetParent(&anchor->GetTransform(), false);
    if (auto* rect = selectedZodiac->GetComponent<UiRect>()) rect->Place(Anchor::Top, {0, -8}, rect->size);
}

void SkillTreeController::ChangeColortextCoin() {
    if (textCoin) textCoin->SetColor(ShopLook::Blink);
    // Restarts the timer: without the cancel, an EndBlink pending from an earlier blink would cut
    // this one short.
    CancelInvoke(&SkillTreeController::EndBlink);
    Invoke(&SkillTreeController::EndBlink, BlinkSeconds);
}

void SkillTreeController::ChangeColortextGem() {
    if (textGem) textGem->SetColor(ShopLook::Blink);
    // The three blinks share one timer, so a gem blink that starts during a coin blink keeps both
    // counters red until the later end.
    CancelInvoke(&SkillTreeController::EndBlink);
    Invoke(&SkillTreeController::EndBlink, BlinkSeconds);
}

void SkillTreeController::ChangeColortextPoint() {
    if (textPoint) textPoint->SetColor(ShopLook::Blink);
    CancelInvoke(&SkillTreeController::EndBlink);
    Invoke(&SkillTreeController::EndBlink, BlinkSeconds);
}

// Resets all three counters, whichever of them blinked, so one pending call is enough. OpenTalents
// also calls it to give them their first colours.
void SkillTreeController::EndBlink() {
    if (textCoin) textCoin->SetColor(ShopLook::Coin);
    if (textGem) textGem->SetColor(ShopLook::Gem);
    if (textPoint) textPoint->SetColor(ShopLook::Met);
}

SkillTreeController& OpenTalents(World& world) {
    Image& back = MakeImage(world, "talents", nullptr, {Anchor::Center, {}, {1280, 720}}, ShopLook::Backdrop);
    auto& screen = back.GetObject().AddComponent<SkillTreeController>();
    Transform* root = &back.GetTransform();
    MakeText(world, "talents/title", root, {Anchor::TopLeft, {24, -14}, {300, 40}}, Locale::Text("hub.talents"), 32,
             TextAnchor::MiddleLeft);
    // The counters are created without text; Update fills them from the totals.
    screen.textLevel = MakeText(world, "talents/level", root, {Anchor::TopRight, {-640, -16}, {160, 32}}, "", 22);
    screen.textCoin = MakeText(world, "talents/coins", root, {Anchor::TopRight, {-440, -16}, {200, 32}}, "", 22);
    screen.textGem = MakeText(world, "talents/gems", root, {Anchor::TopRight, {-240, -16}, {180, 32}}, "", 22);
    screen.textPoint = MakeText(world, "talents/points", root, {Anchor::TopRight, {-40, -16}, {180, 32}}, "", 22);
    screen.EndBlink();
    for (int a = 0; a < SkillTreeController::TalentTabCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        // The tabs stand 240 apart and are 220 wide: tab 0 is at -360, tab 1 at -120, tab 2 at
        // 120.
        Button& tab = MakeButton(world, ShopLook::Cat({"talent tab ", std::to_string(a)}), root,
                                 {Anchor::Top, {-360.f + 240.f * static_cast<float>(a), -66}, {220, 44}},
                                 ShopLook::TabNormal, Locale::Text(TabTitles[i]));
        // The tab number is copied because the loop moves on. The screen is held by reference, so
        // it has to outlive the tab, which is a child of the screen's own object.
        tab.onClick.Add([&screen, a] {
            ShopLook::SoundButton();
            screen.SetBtnAll(a);
        });
        screen.btnAll[i] = tab;
    }
    // A tree's number is also its tab number, so SetBtnAll finds the page of tab 2 at index 2; the
    // zodiac page takes the index ZodiacTab.
    for (int tree = 0; tree < TalentTreeCount; ++tree)
        screen.systemTalentAll[static_cast<std::size_t>(tree)] = BuildTree(world, root, tree, screen);
    screen.systemTalentAll[SkillTreeController::ZodiacTab] = BuildZodiac(world, root, screen);
    return screen;
}

} // namespace bg
