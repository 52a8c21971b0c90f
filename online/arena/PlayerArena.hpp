#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// The arena hero. The level's attack and gun buttons call its handlers while an arena match runs.
class PlayerArena final : public Component {
public:
    void OnclickAttack();
    void OnclickGun();
};

} // namespace bg
