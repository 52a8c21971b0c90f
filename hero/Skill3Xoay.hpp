#pragma once

#include "hero/SkillTuning.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <string_view>

namespace bg {

/// The look of the spin skill's thrown blades: two blades that turn round for ever over a base, in the pictures of
/// the weapon's upgrade tier. The bullet on the same object does the hitting.
class Skill3Xoay final : public Component {
public:
    /// The tier, set by the hero in the frame it is made.
    int indexXoay = 0;
    Ref<SceneObject> Up1;
    Ref<SceneObject> Up2;
    Ref<SceneObject> Under;
    std::array<std::string_view, SkillTuning::SpinTiers> nameSpriteUP;
    std::array<std::string_view, SkillTuning::SpinTiers> nameSpriteUnder;

    Skill3Xoay();

    void Start() override;
    /// Dresses the blades and the base in the pictures of tier indexXoay.
    void SetIndex();
};

} // namespace bg
