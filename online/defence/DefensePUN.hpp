#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// The online co-op match director. The level's attack and gun buttons reach its local networked hero through it.
class DefensePUN final : public Component {
public:
    void OnPlayerAttack();
    void OnPlayerGun();
};

} // namespace bg
