#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// A simple player for this client's hero in the co-op match, for unattended runs: as the offline bot does in
/// defence, it guards the castle, goes out to the living enemy nearest the castle once one comes near, strikes it
/// in reach and shoots it from a few steps away, and otherwise goes back to stand by the castle. It acts through
/// the match director's controls, as the buttons do.
class CoopBot final : public Component {
public:
    static constexpr float Reach = 1.3f;
    static constexpr float GuardReach = 7;
    static constexpr float PostSlack = 1;
    static constexpr float GunRangeLow = 3;
    static constexpr float GunRangeHigh = 8;
    static constexpr float GunInterval = 1.2f;
    static constexpr float AttackInterval = 0.35f;

    void Update() override;

private:
    void Head(int way);

    int way_ = 0;
    double nextShot_ = 0;
    double nextStrike_ = 0;
};

} // namespace bg
