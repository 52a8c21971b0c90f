#include "level/AutoPlayer.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace bg {

namespace {
PlayerController* Hero(const UIGamePlayController& director) {
    SceneObject* hero = director.Player.Get();
    return hero ? hero->GetComponent<PlayerController>() : nullptr;
}

/// Runs the hero left (-1), right (+1) or stands it (0), pressing only on a change.
void Head(PlayerController& hero, int way) {
    // The hero's own run request, not a remembered one: a skill, a knock-down or a landing stops the hero.
    if (hero.Run == way) return;
    if (way > 0) {
        hero.MoveRight();
    } else if (way < 0) {
        hero.MoveLeft();
    } else {
        hero.OnStopPlayer();
    }
}

/// The x of the living enemy nearest to x within reach, if there is one.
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

void AutoPlayer::Update() {
    UIGamePlayController* level = director.Get();
    PlayerController* hero = level ? Hero(*level) : nullptr;
    if (!hero || hero->isDeath) return;
    if (level->checkWin || level->checkLose) {
        Head(*hero, 0);
        return;
    }
    if (level->canBuffHealth && GameManager::totalHP > 0 && hero->HealthMaxPlayer < hero->currentHealth * HealBelow)
        level->OnClickHealth();
    if (GameManager::ExpSpecial >= LevelTuning::FullSpecialCharge && !GameManager::isZodiac) hero->OnclickSpecial();
    if (GameManager::isDefense) {
        Defend(*level, *hero);
        return;
    }
    const float x = hero->GetTransform().Position().x;
    if (const std::optional<float> targetX = NearestLiveEnemy(x, std::numeric_limits<float>::max())) {
        Fight(*hero, *targetX);
    } else {
        Head(*hero, 0);
    }
}

void AutoPlayer::Defend(UIGamePlayController& level, PlayerController& hero) {
    if (SceneObject* panel = level.tut.Get(); panel && panel->ActiveSelf()) {
        // The panel takes its tap once it is armed, as a finger would find it.
        auto* collider = panel->GetComponent<Collider2D>();
        if (collider && collider->Enabled()) level.OnclickTutDefense();
        return;
    }
    if (!tower_) tower_ = GetWorld().FindWithTag(Tags::Tower);
    const SceneObject* tower = tower_.Get();
    if (!tower) return;
    const float post = tower->GetTransform().Position().x;
    if (const std::optional<float> targetX = NearestLiveEnemy(post, GuardReach)) {
        Fight(hero, *targetX);
        return;
    }
    const float x = hero.GetTransform().Position().x;
    Head(hero, std::fabs(x - post) <= PostSlack ? 0 : (post > x ? 1 : -1));
}

void AutoPlayer::Fight(PlayerController& hero, float targetX) {
    const float x = hero.GetTransform().Position().x;
    const float nearest = std::fabs(targetX - x);
    const int way = targetX > x ? 1 : -1;
    if (nearest > Reach) {
        Head(hero, way);
        if (nearest >= GunRangeLow && nearest <= GunRangeHigh && Time::time >= nextShot_ && hero.countBullet > 0) {
            nextShot_ = Time::time + GunInterval;
            hero.OnclickGun();
            hero.Gun6();
        }
        return;
    }
    if (hero.isright != (way > 0)) {
        // One step its way turns the hero to face it.
        Head(hero, way);
        return;
    }
    Head(hero, 0);
    // A skill that is ready goes first: a strike under way refuses it.
    using Handler = void (PlayerController::*)();
    constexpr std::array<Handler, 3> skills{&PlayerController::OnclickSkill1, &PlayerController::OnclickSkill2,
                                            &PlayerController::OnclickSkill3};
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        IconSkillController* button = hero.allSkill[slot].Get();
        if (!button || button->isRotate || !button->GetObject().ActiveInHierarchy()) continue;
        (hero.*skills[slot])();
        if (button->isRotate) return;
    }
    hero.OnclickAttack();
}

} // namespace bg
