// The level-up and the potion: both end in a full heal.
#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/RewardTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerController::LevelUp() {
    PlaySound(&AudioController::SoundLevelUp);
    SettextLevel();
    RaiseCount(GameManager::totalPoint);
    Transform& self = GetTransform();
    SceneObject& effect = Instantiate(levelUpEffect, self.Position() + levelUpEffectAt, 0, &self);
    effect.GetTransform().SetLocalPosition(levelUpEffectAt);
    Destroy(effect, levelUpEffectSeconds);
    // The new level's maximum with every share the set-up adds, so a level-up never lowers it.
    currentHealth = MaxHealth();
    BuffHealth();
}

void PlayerController::OnclickBuffHealth() {
    if (isDeath) return;
    PlaySound(&AudioController::SoundButtonAll);
    if (GameManager::totalHP <= 0) return;
    --GameManager::totalHP;
    Destroy(Instantiate(RewardTuning::healEffect, GetTransform().Position() + RewardTuning::healEffectAt),
            RewardTuning::healEffectSeconds);
    BuffHealth();
    SettextHP();
}

void PlayerController::BuffHealth() {
    GameManager::isCrazy = false;
    HealthMaxPlayer = currentHealth;
    if (ClippedSprite* bar = clipHealth.Get()) bar->SetClipRect(0, barY, barExtent, barExtent);
}

} // namespace bg
