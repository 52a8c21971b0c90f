#pragma once

#include "platform/object/Component.hpp"

namespace bg {

class Button;
class TalentController;
class UiText;

/// The pop-up of one talent: its name, pips, bonus now and at the next level, its price in coins and points and
/// the player level it needs. Its upgrade button buys one level; the tree refreshes after each purchase.
class UpgradeTalent final : public Component {
public:
    int idTalent = 0;
    int typeTalent = 0;
    int maxLevel = 0;
    int point = 0;
    Ref<TalentController> TalentCon;
    Ref<UiText> textMeshName;
    Ref<UiText> textMeshPips;
    Ref<UiText> textMeshDesNow;
    Ref<UiText> textMEshDesAfter;
    Ref<UiText> textMeshPrice;
    Ref<UiText> textMeshPoint;
    Ref<UiText> txtRequiredLevel;
    Ref<SceneObject> Next;
    Ref<SceneObject> Cost;
    Ref<Button> btnUpgrade;

    /// Binds the dialog to talent `id` of tree `tree` opened from `node`, and fills it.
    void SetParam(TalentController& node, int tree, int id);
    void OnclickUpgrade();
    void OnclickClose();

private:
    void SetTalent();
};

} // namespace bg
