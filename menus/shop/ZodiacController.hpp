#pragma once

#include "platform/object/Component.hpp"

namespace bg {

class Button;
class SkillTreeController;
class UiText;

/// The panel of one zodiac sign: its pips, what it gives, the price of its next level and its upgrade button. The
/// first purchase unlocks it for gems and chooses it; the others raise its level for coins.
class ZodiacController final : public Component {
public:
    int type = 0;
    Ref<UiText> textMeshDes;
    Ref<UiText> textMeshPrice;
    Ref<UiText> textMeshPips;
    Ref<Button> btnUpgrade;
    Ref<SkillTreeController> skillTree;

    void Start() override { SetZodiac(); }
    void OnclickUpgrade();
    void SetZodiac();
};

} // namespace bg
