#pragma once

#include "hero/SkillTuning.hpp"
#include "platform/object/Component.hpp"

#include <array>
#include <string_view>

namespace bg {

/// The soul of the long sword, raised by its second skill: a floating picture of the sword's upgrade tier.
class SoulLongSword final : public Component {
public:
    std::array<std::string_view, SkillTuning::SwordTiers> nameSword;

    SoulLongSword();

    void Start() override;
};

} // namespace bg
