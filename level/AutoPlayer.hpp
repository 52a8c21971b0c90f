#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

class UIGamePlayController;

/// A simple player for the level's hero, for unattended runs: it runs at the nearest living enemy, strikes it
/// once in reach and facing it, uses each skill as soon as it is ready, and fires the gun at enemies a few steps
/// away. It fires the zodiac special as soon as it is charged and heals when the hero runs low and the heal button
/// is ready. It acts through the hero's own control handlers and the level's, as the buttons do.
class AutoPlayer final : public Component {
public:
    /// Strikes once the nearest enemy is this close.
    static constexpr float Reach = 1.3f;
    /// Shoots at an enemy this far, at most this often.
    static constexpr float GunRangeLow = 3;
    static constexpr float GunRangeHigh = 8;
    static constexpr float GunInterval = 1.2f;
    /// Heals below this share of the hero's maximum health.
    static constexpr float HealBelow = 0.35f;

    Ref<UIGamePlayController> director;

    void Update() override;

private:
    double nextShot_ = 0;
};

} // namespace bg
