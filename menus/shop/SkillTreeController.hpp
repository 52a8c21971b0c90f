#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <vector>

namespace bg {

class Button;
class Image;
class UiText;
class World;
class ZodiacController;

/// One talent node of a tree: its pips, lit when it can be learnt (its prerequisite and player level met), and
/// its tap, which opens the talent's upgrade dialog.
class TalentController final : public Component {
public:
    int idtalent = 0;
    int typetalent = 0;
    Ref<Image> spriteIcon;
    Ref<UiText> textMeshName;
    Ref<UiText> imglevel;
    Ref<class SkillTreeController> skillTreeCon;

    void Start() override { SetAllTalent(); }
    void SetAllTalent();
    void OnclickMySefl();
    /// Refreshes every node of tree `id`.
    void SetSkillTree(int id);
    void ChangetextCoin();
    void ChangetextPoint();
};

/// The talent screen: its tabs (the weapon, gun and defence trees and the zodiac signs), the refresh of whole
/// trees, the counters of coins, gems and talent points, and the marker of the chosen sign.
class SkillTreeController final : public Component {
public:
    static constexpr int TalentTabCount = 4;
    static constexpr int ZodiacTab = 3;
    static constexpr float BlinkSeconds = 0.6f;

    std::array<Ref<Button>, TalentTabCount> btnAll;
    std::array<Ref<SceneObject>, TalentTabCount> systemTalentAll;
    std::array<std::vector<Ref<TalentController>>, 3> talents;
    std::array<Ref<ZodiacController>, ZodiacCount> zodiacs;
    std::array<Ref<SceneObject>, ZodiacCount> posZodiac;
    Ref<SceneObject> selectedZodiac;
    Ref<UiText> textCoin;
    Ref<UiText> textGem;
    Ref<UiText> textPoint;
    Ref<UiText> textLevel;

    void Start() override;
    void Update() override;
    /// Shows tab `id`; an index outside the tabs does nothing.
    void SetBtnAll(int id);
    /// Refreshes every node of tree `tree`.
    void SetAllTalent(int tree);
    /// Chooses sign `idZ` if it is unlocked, and puts the marker on it.
    void SetSelectedZodiac(int idZ);
    void ChangeColortextCoin();
    void ChangeColortextGem();
    void ChangeColortextPoint();
    /// The counters back in their own colours.
    void EndBlink();

private:
    /// The totals the counters show, so a frame rewrites only what changed.
    std::array<int, 4> shown_{-1, -1, -1, -1};
};

/// Builds the talent screen over the world's current screen and opens it on the weapon tree: the hub's talent
/// button calls it.
SkillTreeController& OpenTalents(World& world);

} // namespace bg
