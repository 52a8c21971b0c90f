// The arena hero's kill combo and its own forms of the offline hero's refills and burn.
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroTuning.hpp"
#include "online/arena/ArenaLoadout.hpp"
#include "online/arena/PlayerArena.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerArena::CountCombo() {
    comboTimes += ComboStep;
    CancelInvoke(&PlayerArena::EndCombo);
    Invoke(&PlayerArena::EndCombo, ComboSeconds);
}

void PlayerArena::EndCombo() {
    comboTimes = ComboStart;
}

void PlayerArena::OnclickBuffHealth() {
    PlaySound(&AudioController::SoundButtonAll);
}

void PlayerArena::LevelUp() {
    PlaySound(&AudioController::SoundLevelUp);
    Transform& self = GetTransform();
    SceneObject& effect = Instantiate(levelUpEffect, self.Position() + levelUpEffectAt, 0, &self);
    effect.GetTransform().SetLocalPosition(levelUpEffectAt);
    Destroy(effect, levelUpEffectSeconds);
    currentHealth = ArenaLoadout::BaseHealth + healthSkin;
    HealthMaxPlayer = currentHealth;
    GameManager::isCrazy = false;
    if (ClippedSprite* bar = clipHealth.Get()) bar->SetClipRect(0, barY, barExtent, barExtent);
}

void PlayerArena::BurnTick(float divisor, int /*resistTalent*/) {
    // No talent cuts an arena burn; it strikes as a hit of the other team would, and credits nobody.
    const int damage = static_cast<int>(currentHealth / divisor);
    TakeHit(damage, Random::Range(spreadMin, spreadMax), Random::Range(0, rollTop), BurnAttacker);
}

} // namespace bg
