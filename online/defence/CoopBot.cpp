/*
 * Plays a hero by turning the state of the match into calls on DefensePUN::instance. Update picks
 * a target by its distance from the castle, then lets the hero's own distance from that target
 * decide between walking, shooting and striking. Head remembers the last direction it sent, so the
 * director hears of changes rather than a call every frame.
 */
#include "online/defence/CoopBot.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"

#include <cmath>
#include <optional>

namespace bg {

namespace {

/// The castle stands at the arena's middle.
constexpr float CastleX = 0;

// `nearest` starts at reach, so it is both the limit and the best found so far; an enemy exactly
// at reach is not taken.
std::optional<float> NearestLiveEnemy(float x, float reach) {
    std::optional<float> found;
    float nearest = reach;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        auto* enemy = object.GetComponent<EnemyController>();
        if (!enemy || enemy->isdeath || !object.ActiveInHierarchy()) continue;
        const float enemyX = object.GetTransform().Position().x;
        if (std::fabs(enemyX - x) < nearest) {
            nearest = std::fabs(enemyX - x);
            found = enemyX;
        }
    }
    return found;
}

} // namespace

void CoopBot::Head(int way) {
    DefensePUN* director = DefensePUN::instance;
    if (!director || way == way_) return;
    way_ = way;
    if (way == 0)
        director->OnPlayerStopMove();
    else
        director->OnPlayerJoyMove({static_cast<float>(way), 0});
}

void CoopBot::Update() {
    DefensePUN* director = DefensePUN::instance;
    PlayerPUN* hero = director ? director->localHero.Get() : nullptr;
    if (!hero || hero->isDeath) return;
    if (director->checkLose || director->checkWin) return Head(0);
    const float x = hero->GetTransform().Position().x;
    const std::optional<float> enemyX = NearestLiveEnemy(CastleX, GuardReach);
    if (!enemyX) {
        if (std::fabs(x - CastleX) <= PostSlack) return Head(0);
        return Head(x < CastleX ? 1 : -1);
    }
    const float gap = *enemyX - x;
    const double now = Time::time;
    // With a gap of 5 the bot walks right and may shoot; at 2 it walks without shooting; at 1 it
    // stops and strikes.
    if (std::fabs(gap) > Reach) {
        Head(gap > 0 ? 1 : -1);
        if (std::fabs(gap) >= GunRangeLow && std::fabs(gap) <= GunRangeHigh && now >= nextShot_) {
            nextShot_ = now + GunInterval;
            director->OnPlayerGun();
        }
        return;
    }
    Head(0);
    if (now >= nextStrike_) {
        nextStrike_ = now + AttackInterval;
        director->OnPlayerAttack();
    }
}

} // namespace bg
