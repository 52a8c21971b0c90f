#pragma once

#include "level/DefenceTuning.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace bg {

class ClippedSprite;
class SkeletonAnimation;
class TextMesh;
class TowerLink;
class UIGamePlayController;

/// The tower the hero guards in defence mode. Enemies strike it, their shots and blasts hit it, and when its hit
/// points are spent it falls and the run is lost, once. The run's diamonds raise its level, which heals it whole at
/// a higher maximum and, every tier, gives it a new look and opens one more turret slot.
///
/// The fields keep the names the rest of the game knows them by: curHpMax holds the CURRENT hit points.
class MyTowerController final : public Component {
public:
    float HpMax = 0;
    float curHpMax = 0;
    Ref<ClippedSprite> clipHP;
    /// Fallen: set once, for good.
    bool isExplode = false;
    int level = DefenceTuning::TowerStartLevel;
    /// The next level's price: always the level.
    int price = 0;
    Ref<TextMesh> TextMeshDiamond;
    Ref<TextMesh> textMeshPrice;
    Ref<TextMesh> textMeshLevelTower;
    Ref<TextMesh> textMeshLevelTowerBtn;
    /// The upgrade panel.
    Ref<SceneObject> systemUpgrade;
    /// Each slot's turret and its upgrade button, in slot order.
    std::vector<Ref<SceneObject>> systemGun;
    std::vector<Ref<SceneObject>> systemBtn;
    Ref<SkeletonAnimation> skeletonTower;
    Ref<UIGamePlayController> _UIGamePlay;
    /// The line to the other clients of the co-op match, or null.
    TowerLink* link = nullptr;
    /// The look of each tier.
    std::array<std::string_view, DefenceTuning::MaxTier + 1> nameSkin = DefenceTuning::TowerSkins;

    void Start() override;
    void Update() override;

    /// A blow, a shot or a blast. Hit points stop at 0; the fall is reported once, and later hits do nothing.
    void GetHit(int damage);
    void OnclickTower();
    void OnclickCloseUpgrade();
    /// Buys the next level with the run's diamonds, while the tower stands.
    void OnclickUpgradeTower();
    /// Hit points the deciding client sent: shown, kept within the level's maximum.
    void ShowHealth(float health);
    /// Hit points of the level, whole.
    void CheckHpMax();
    /// Price, labels, look and turret slots of the level.
    void checkLevelTower();
    /// The tier of the level: level / TierStep, at most MaxTier.
    int Tier() const;

private:
    void DrawHealth();
    /// The diamond label changes only with the diamonds: it is rewritten then, not every frame.
    int shownDiamonds_ = -1;
};

} // namespace bg
