#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// A skill's blast: the laser shot's and the like. It strikes once, hitDelay seconds after it appears, every
/// enemy within its reach on the side it faces, then goes when its life ends.
class CompleteAnim final : public Component {
public:
    // --- set on the template ---
    /// Reach along x from the blast's own x, strictly.
    float reach = 6;
    float hitDelay = 0.1f;
    float life = 0.4f;

    // --- set by the hero that makes it ---
    int damage = 0;
    /// The blast faces right: it strikes from its x rightwards, or else leftwards.
    bool isR = true;

    void Start() override;
    /// The blast's one strike.
    void Hit();
};

} // namespace bg
