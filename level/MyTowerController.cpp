/*
 * Keeps the tower's health and level and redraws what depends on them. Damage enters through
 * GetHit, which draws it, passes it to the link and, on the fall, reports to the link or the
 * director; ShowHealth only displays a value it is given. An upgrade runs from OnclickUpgradeTower
 * through CheckHpMax and checkLevelTower, so the level must be raised before both.
 */
#include "level/MyTowerController.hpp"

#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "level/TowerLink.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <string>

namespace bg {

using namespace DefenceTuning;

namespace {

/// The number alone, or in the text of `key`.
void Show(const Ref<TextMesh>& mesh, std::string_view key, int number) {
    if (TextMesh* text = mesh.Get()) text->text = key.empty() ? std::to_string(number) : GameTexts::Filled(key, number);
}

} // namespace

void MyTowerController::Start() {
    HpMax = curHpMax = TowerHealthPerLevel * static_cast<float>(level);
    DrawHealth();
    checkLevelTower();
}

void MyTowerController::Update() {
    if (shownDiamonds_ == GameManager::totalDiamond) return;
    shownDiamonds_ = GameManager::totalDiamond;
    Show(TextMeshDiamond, {}, shownDiamonds_);
}

void MyTowerController::GetHit(int damage) {
    if (isExplode || damage <= 0) return;
    // In the co-op match only the master's copies strike home; the others are shown what it counts.
    if (link && !link->Decides()) return;
    curHpMax = std::max(curHpMax - static_cast<float>(damage), 0.0f);
    DrawHealth();
    if (link) link->SendHealth(curHpMax);
    if (curHpMax > TowerFallAt) return;
    // Set before the fall is reported, so a hit that comes in during the report already returns at
    // the first check.
    isExplode = true;
    // With a link the fall is only sent; Lose is not called from here.
    if (link) return link->SendFall();
    if (UIGamePlayController* director = _UIGamePlay.Get()) director->Lose();
}

void MyTowerController::ShowHealth(float health) {
    curHpMax = std::clamp(health, 0.0f, HpMax);
    DrawHealth();
}

void MyTowerController::OnclickTower() {
    if (SceneObject* panel = systemUpgrade.Get()) panel->SetActive(true);
}

void MyTowerController::OnclickCloseUpgrade() {
    if (SceneObject* panel = systemUpgrade.Get()) panel->SetActive(false);
}

void MyTowerController::OnclickUpgradeTower() {
    // A fallen tower has lost the run: its diamonds buy nothing more.
    if (isExplode || GameManager::totalDiamond < level) return;
    // Paid at the old level: at level 3 with 5 diamonds, 3 are taken, 2 stay, and the next level
    // costs 4.
    GameManager::totalDiamond -= level;
    ++level;
    CheckHpMax();
    checkLevelTower();
}

void MyTowerController::CheckHpMax() {
    HpMax = curHpMax = TowerUpgradeHealthPerLevel * static_cast<float>(level);
    DrawHealth();
}

void MyTowerController::checkLevelTower() {
    price = level;
    Show(textMeshPrice, {}, price);
    Show(textMeshLevelTowerBtn, TowerButtonPrefix, level);
    Show(textMeshLevelTower, TowerLevelPrefix, level);
    const int tier = Tier();
    if (SkeletonAnimation* skeleton = skeletonTower.Get())
        skeleton->GetSkeleton().SetSkin(nameSkin[static_cast<std::size_t>(tier)]);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Tier 2 opens slots 0 and 1 and hides the rest; tier 0 hides them all.
        const bool open = slot < tier;
        for (const auto* parts : {&systemGun, &systemBtn}) {
            if (slot >= static_cast<int>(parts->size())) continue;
            if (SceneObject* part = (*parts)[static_cast<std::size_t>(slot)].Get()) part->SetActive(open);
        }
    }
}

int MyTowerController::Tier() const {
    // Integer division drops the remainder, and the clamp keeps the result a valid index into
    // nameSkin, which has MaxTier + 1 entries.
    return std::clamp(level / TierStep, 0, MaxTier);
}

// HpMax is 0 until Start has run; the share is then taken as 0 instead of dividing by it.
void MyTowerController::DrawHealth() {
    // Drawn from the share left, so the bar can never run past empty.
    const float share = HpMax > 0 ? curHpMax / HpMax : 0;
    if (ClippedSprite* bar = clipHP.Get()) bar->SetClipRect(0, 0, std::clamp(share, 0.0f, 1.0f), 1);
}

} // namespace bg
