#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// A hitbox of a skill object: every enemy collider that touches its trigger takes its damage, as often as it
/// touches it anew.
class Vacham final : public Component {
public:
    int damage = 0;

    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace bg
