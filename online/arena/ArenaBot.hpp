#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// A simple player for this client's arena hero, for unattended runs (--mode arena --autoplay): it goes for the
/// flag, turns on a hero of the other team that comes near and strikes it in reach, and otherwise stands at the
/// flag. It acts through the director's controls, as the buttons do.
class ArenaBot final : public Component {
public:
    /// How near an enemy must come to be fought, the reach of a blow, and how near the flag the bot stands.
    static constexpr float EngageReach = 4;
    static constexpr float StrikeReach = 0.7f;
    static constexpr float FlagSlack = 0.6f;
    static constexpr float AttackInterval = 0.35f;

    void Update() override;

private:
    void Head(int way);

    int way_ = 0;
    double nextStrike_ = 0;
};

} // namespace bg
