#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

/// The shop's preview pet: it paces back and forth across its point, turning to face where it goes, and bobs up
/// and down, each motion restarting itself when it ends.
class PetShopController final : public Component {
public:
    static constexpr float PetPaceRight = 0.8f;
    static constexpr float PetPaceLeft = 0.8f;
    static constexpr float PetPaceTime = 1.6f;
    static constexpr float PetBobLow = 0.1f;
    static constexpr float PetBobHigh = 0.45f;
    static constexpr float PetBobTime = 0.7f;

    /// The point it paces across and bobs over.
    Vector3 point;

    void Start() override;

private:
    void FlipMove();
    void UpDown();
    bool up_ = false;
};

} // namespace bg
