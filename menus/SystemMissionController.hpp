#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <vector>

namespace bg {

class Image;
class UiText;

/// The missions dialog: the tiered missions on one tab, the daily ones on the other, a red dot on each tab while a
/// reward waits there. Claims pay at once; closing the dialog saves.
class SystemMissionController final : public Component {
public:
    Ref<SceneObject> board;
    std::vector<Ref<SceneObject>> btnAll;
    std::vector<Ref<SceneObject>> systemShopAll;
    Ref<SceneObject> pointRed;
    Ref<SceneObject> pointRed1;
    Ref<SceneObject> btnclose;

    void Start() override;
    void Update() override;
    void ShowPointRed();
    /// Shows tab `tab`.
    void OnclickBtnAll(int tab);
    void OnclickClose();
    void Delete();

    /// Whether a tiered mission has a reward waiting, or a daily one: what the two dots show.
    static bool TieredWaiting();
    static bool DailyWaiting();
};

/// Where a tiered mission stands.
enum class MissionState { InProgress, Claimable, Done };

/// One row of a tiered mission: its current tier's progress bar, target and reward, and the claim button.
class BonusMissionController final : public Component {
public:
    int typeOfMission = 0;
    Ref<Image> clip;
    Ref<UiText> texhMeshprogressMission;
    Ref<UiText> texhMeshMax;
    Ref<UiText> texhMeshCoin;
    Ref<UiText> texhMeshnameMission;
    Ref<SceneObject> buttonReceive;
    Ref<Image> SpriteGemAndCoin;

    void OnEnable() override;
    void SetTextAndSprite();
    void OnclickReceive();

    /// Where the mission of this type stands; Done also for a saved tier count past the table.
    static MissionState State(int type);
    /// Whether tier `tier` of mission `type` pays gems (else coins).
    static bool PaysGems(int type, int tier);
    /// The bar's share, from 0 to 1, of `progress` towards `target`.
    static float Fraction(int progress, int target);
};

/// One row of a daily mission.
class BonusMissionDailyController final : public Component {
public:
    int typeOfMission = 0;
    Ref<Image> clip;
    Ref<UiText> texhMeshprogressMission;
    Ref<UiText> texhMeshMax;
    Ref<UiText> texhMeshCoin;
    Ref<UiText> texhMeshnameMission;
    Ref<SceneObject> buttonReceive;
    Ref<Image> SpriteGemAndCoin;

    void OnEnable() override;
    void SetTextAndSprite();
    void OnclickReceive();

    static MissionState State(int daily);
};

} // namespace bg
