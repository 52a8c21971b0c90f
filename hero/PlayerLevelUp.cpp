#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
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
    // The new level's health, whole: the set-up's base, percent and talent shares are not added again.
    HealthMaxPlayer = levelUpHealthPerLevel * static_cast<float>(GameManager::levelPlayer) + healthSkin;
    GameManager::isCrazy = false;
    currentHealth = HealthMaxPlayer;
    if (ClippedSprite* bar = clipHealth.Get()) bar->SetClipRect(0, barY, barExtent, barExtent);
}

} // namespace bg
