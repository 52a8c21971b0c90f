/*
 * Chooses one action a frame for the local hero: close in on an enemy, strike it, walk to the flag
 * or stand. Update looks for an enemy first and falls back to the flag, and Head passes on a
 * change of direction. Orders go through the ArenaController, so its limits on movement hold for
 * the bot too.
 */
#include "online/arena/ArenaBot.hpp"

#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"

#include <cmath>

namespace bg {

// way is -1 for left, 1 for right and 0 for a stop. An order equal to the last one is not sent
// again.
void ArenaBot::Head(int way) {
    ArenaController* director = ArenaController::instance;
    if (!director || way == way_) return;
    way_ = way;
    if (way == 0)
        director->StopPlayeNetwork();
    else
        director->PlayerMove({static_cast<float>(way), 0});
}

void ArenaBot::Update() {
    ArenaController* director = ArenaController::instance;
    PlayerArena* hero = director ? director->LocalHero() : nullptr;
    if (!hero || hero->isDeath || director->Ended() || !director->isCanMove) {
        // Forgetting the last order makes the next walk count as a change, so it is sent once the
        // hero can act again.
        way_ = 0;
        return;
    }
    const float x = hero->GetTransform().Position().x;
    // The nearest live hero of the other team within reach of a fight.
    const PlayerArena* enemy = nullptr;
    // Starting at the reach itself leaves out enemies 4 or more away; each nearer one then narrows
    // the limit.
    float nearest = EngageReach;
    for (const PlayerArena* other : PlayerArena::All()) {
        if (other == hero || other->isDeath || other->team < 0 || other->team == hero->team) continue;
        const float gap = std::fabs(other->GetTransform().Position().x - x);
        if (gap < nearest) {
            nearest = gap;
            enemy = other;
        }
    }
    if (!enemy) {
        NetworkView* flagView = RoomClient::Instance().FindView(ArenaWire::FlagViewId);
        // Without a flag in the room the bot heads for the middle, x = 0.
        const float flagX = flagView ? flagView->GetTransform().Position().x : 0;
        if (std::fabs(flagX - x) <= FlagSlack) return Head(0);
        return Head(flagX > x ? 1 : -1);
    }
    const float gap = enemy->GetTransform().Position().x - x;
    // An enemy at gap -0.5 is on the left, so the hero faces it when isright is false.
    const bool facing = (gap > 0) == hero->isright;
    if (std::fabs(gap) > StrikeReach || !facing) {
        // A step its way turns the hero to face it, too.
        return Head(gap > 0 ? 1 : -1);
    }
    Head(0);
    if (Time::time >= nextStrike_) {
        nextStrike_ = Time::time + AttackInterval;
        director->OnPlayerClickAttack();
    }
}

} // namespace bg
