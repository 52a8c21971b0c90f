#include "level/AutoPlayer.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Time.hpp"

#include <array>
#include <cmath>
#include <limits>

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
    const float x = hero->GetTransform().Position().x;
    float nearest = std::numeric_limits<float>::max();
    float targetX = 0;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        auto* enemy = object.GetComponent<EnemyController>();
        if (!enemy || enemy->isdeath || !object.ActiveInHierarchy()) continue;
        const float enemyX = object.GetTransform().Position().x;
        if (std::fabs(enemyX - x) < nearest) {
            nearest = std::fabs(enemyX - x);
            targetX = enemyX;
        }
    }
    if (nearest == std::numeric_limits<float>::max()) {
        Head(*hero, 0);
        return;
    }
    const int way = targetX > x ? 1 : -1;
    if (nearest > Reach) {
        Head(*hero, way);
        if (nearest >= GunRangeLow && nearest <= GunRangeHigh && Time::time >= nextShot_ && hero->countBullet > 0) {
            nextShot_ = Time::time + GunInterval;
            hero->OnclickGun();
            hero->Gun6();
        }
        return;
    }
    if (hero->isright != (way > 0)) {
        // One step its way turns the hero to face it.
        Head(*hero, way);
        return;
    }
    Head(*hero, 0);
    // A skill that is ready goes first: a strike under way refuses it.
    using Handler = void (PlayerController::*)();
    constexpr std::array<Handler, 3> skills{&PlayerController::OnclickSkill1, &PlayerController::OnclickSkill2,
                                            &PlayerController::OnclickSkill3};
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        IconSkillController* button = hero->allSkill[slot].Get();
        if (!button || button->isRotate || !button->GetObject().ActiveInHierarchy()) continue;
        (hero->*skills[slot])();
        if (button->isRotate) return;
    }
    hero->OnclickAttack();
}

} // namespace bg
