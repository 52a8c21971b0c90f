// Kills into experience and the special's charge, and what the level shows and plays: the bars, the special
// and heal buttons, the pet, the background and the music.
#include "level/UIGamePlayController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "level/LevelTuning.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace bg {

using namespace LevelTuning;

namespace {

/// The experience that completes the hero's level, or 0 where there is no next level: at the cap, or past the
/// table's end.
int Requirement() {
    // Asking also writes: a level below the starting one is raised to it in GameManager itself.
    GameManager::levelPlayer = std::max(GameManager::levelPlayer, GameManager::StartingPlayerLevel);
    if (GameManager::levelPlayer >= MaxPlayerLevel) return 0;
    // The table starts at level 1, so level 5 reads entry 4. A negative entry becomes 0 and counts
    // as no next level.
    return std::max(GameManager::ExpMaxlevelPlayer.At(GameManager::levelPlayer - 1), 0);
}

/// A template by prefix and id, made under a parent, or nothing (with a line in the log) when there is none.
void MakeUnder(std::string_view prefix, int id, Transform* parent, Vector3 localPosition) {
    // The id is appended as plain digits: prefix "rock" with id 3 asks for "rock3".
    const std::string name = std::string(prefix) + std::to_string(id);
    if (!Templates::Exists(name)) {
        Log::Warning("no template ", name);
        return;
    }
    SceneObject& made = Instantiate(name, {}, 0, parent);
    made.GetTransform().SetLocalPosition(localPosition);
}

} // namespace

// Outside defence a kill is counted and pays experience; in any mode it may then charge the
// special.
void UIGamePlayController::OnDeath(EnemyController& /*sender*/, const EnemyKilledArgs& /*e*/) {
    if (!GameManager::isDefense) {
        ++countKill;
        ++countKill1;
        // With no next level the experience and its bar stay untouched, though the kill still
        // counts.
        if (const int needed = Requirement(); needed > 0) {
            RaiseCount(GameManager::Exp, ExpS);
            // One kill gives one level at most: if Exp reaches 120 where 100 is needed, the new
            // level starts at 0, not 20.
            if (GameManager::Exp >= needed) {
                // What passes the requirement is not carried into the next level.
                GameManager::Exp = 0;
                ++GameManager::levelPlayer;
                if (SceneObject* hero = Player.Get()) {
                    if (auto* controller = hero->GetComponent<PlayerController>()) controller->LevelUp();
                }
            }
            // Drawn after any level-up, so the bar is measured against the new level's
            // requirement.
            DrawExperience();
        }
        RaiseCount(GameManager::countEnemy);
    }
    // No charge is gathered while isZodiac is set or when the sign is not above the threshold.
    if (GameManager::isZodiac || GameManager::idZodiac <= ZodiacThreshold) return;
    RaiseCount(GameManager::ExpSpecial);
    SetClipSpecial();
}

// Works out what one kill pays on this stage. The pet's share goes in before the talent's, which
// is therefore taken of the raised sum: 100 with a pet share of 10 and a talent of one fifth comes
// to 132. Both shares drop their fractions.
void UIGamePlayController::checkExpAndClipExp() {
    const bool story = IsStoryStage();
    ExpS = (story ? StoryExpBase : BossExpBase) + (story ? StoryExpStep : BossExpStep) * crrStage;
    if (GameManager::idPet == 0) ExpS += ExpS / PetExpDivisor;
    const int talent = GameManager::levelTalentDef[ExpTalentIndex];
    if (talent > 0) ExpS += static_cast<int>(Data::TalentDef.At(ExpTalentIndex, talent) * ExpS / PercentBase);
    DrawExperience();
}

void UIGamePlayController::DrawExperience() {
    const int needed = Requirement();
    // Where there is no next level the bar is drawn full, which also avoids dividing by zero.
    DrawBar(clipExp.Get(), needed > 0 ? static_cast<float>(GameManager::Exp) / static_cast<float>(needed) : 1);
}

// A missing bar is passed over, so callers hand in their reference unchecked. The share cuts the
// width only.
void UIGamePlayController::DrawBar(ClippedSprite* bar, float share) {
    if (bar) bar->SetClipRect(0, 0, std::clamp(share, 0.0f, 1.0f), 1);
}

void UIGamePlayController::SetClipSpecial() {
    const bool charged = GameManager::ExpSpecial >= FullSpecialCharge;
    // Charge past the full mark is dropped, so the stored count and the bar stop together.
    if (charged) GameManager::ExpSpecial = FullSpecialCharge;
    DrawBar(clipSpecial.Get(), static_cast<float>(GameManager::ExpSpecial) / FullSpecialCharge);
    if (SpriteRenderer* icon = spriteZodiac.Get()) icon->SetColor(charged ? SpecialCharged : SpecialUncharged);
    if (SceneObject* button = BtnSpecial.Get()) {
        // The button takes taps only once charged, the same condition that lights the icon and the
        // glow.
        if (auto* collider = button->GetComponent<Collider2D>()) collider->SetEnabled(charged);
    }
    if (SceneObject* glow = particleButtonZodiac.Get()) glow->SetActive(charged);
}

void UIGamePlayController::checkBtnSpecial() {
    const int sign = GameManager::idZodiac;
    // The upper bound keeps the sign within the sprite table that is indexed below.
    const bool equipped = sign > ZodiacThreshold && sign < static_cast<int>(ZodiacSprites.size());
    if (SceneObject* button = BtnSpecial.Get()) button->SetActive(equipped);
    if (!equipped) return;
    for (SpriteRenderer* sprite : {spriteZodiac.Get(), spriteZodiaceff.Get()}) {
        if (sprite) sprite->sprite = std::string(ZodiacSprites[static_cast<std::size_t>(sign)]);
    }
}

void UIGamePlayController::checkPet() {
    if (GameManager::idPet < FirstPetId) return;
    SceneObject* hero = Player.Get();
    // Without a hero the pet appears at x 0; its height and depth are fixed in either case.
    const float x = hero ? hero->GetTransform().Position().x : 0;
    const std::string name = std::string(PetPrefix) + std::to_string(GameManager::idPet);
    if (!Templates::Exists(name)) {
        Log::Warning("no pet template ", name);
        return;
    }
    Instantiate(name, {x, PetY, PetZ});
}

void UIGamePlayController::OnClickHealth() {
    if (!canBuffHealth) return;
    if (SceneObject* hero = Player.Get()) {
        if (auto* controller = hero->GetComponent<PlayerController>()) controller->OnclickBuffHealth();
    }
    // Set before the tween is made, because the tween takes its starting value from getHealthClip.
    SetHealthClip(HealCooldownSeconds);
    if (TextMesh* text = txtTimeClipHealth.Get()) text->GetObject().SetActive(true);
    canBuffHealth = false;
    // The run's first heal comes back sooner.
    const float seconds = healTweened_ ? HealSeconds : FirstHealSeconds;
    healTweened_ = true;
    // The number shown runs from its start to 0 in whatever time the tween is given, so a shorter
    // tween counts faster than real seconds. Values are rounded to the nearest whole: 2.6 shows as
    // 3 and 2.4 as 2.
    healthTween = Tweens::Value(GetObject(), static_cast<float>(getHealthClip()), 0, seconds, [this](float left) {
                      SetHealthClip(static_cast<int>(std::lround(left)));
                  }).OnComplete([this] { CompleteHealthBuff(); });
}

void UIGamePlayController::SetHealthClip(int seconds) {
    timeCoutHealth = seconds;
    if (TextMesh* text = txtTimeClipHealth.Get()) text->text = std::to_string(seconds);
    // The overlay shrinks in height as the count falls. The clamp holds it at full height while
    // the factor takes the share above 1.
    const float share = seconds < 0 ? 0 : HealOverlayFactor * static_cast<float>(seconds) / HealCooldownSeconds;
    if (ClippedSprite* overlay = _healthClip.Get()) overlay->SetClipRect(0, 0, 1, std::clamp(share, 0.0f, 1.0f));
}

void UIGamePlayController::CompleteHealthBuff() {
    canBuffHealth = true;
    if (TextMesh* text = txtTimeClipHealth.Get()) text->GetObject().SetActive(false);
}

void UIGamePlayController::CheckMusic() {
    AudioSource* music = AudioGamePlay.Get();
    if (!music || AudioClipClip.empty()) return;
    music->clip = AudioClipClip[static_cast<std::size_t>(Random::Range(0, static_cast<int>(AudioClipClip.size())))];
    music->loop = true;
    // Music that is switched off still plays, only muted, and the mute is set before Play so that
    // no sound slips out first.
    music->SetMute(GameManager::key_music == GameManager::SoundOff);
    music->Play();
}

void UIGamePlayController::InstanceBackground() {
    Transform* background = pointInstanceBG ? &pointInstanceBG->GetTransform() : nullptr;
    Transform* platform = pointInstancePlatform ? &pointInstancePlatform->GetTransform() : nullptr;
    if (GameManager::isArena || GameManager::isDefense) {
        // The stage's own idBG is overwritten by the random pick here.
        idBG = Random::Range(0, ArenaBackgroundCount);
        MakeUnder(ArenaBackgroundPrefix, idBG, background, BackgroundAt);
        if (GameManager::isDefense) return;
        if (Templates::Exists(ArenaPlatformTemplate)) Instantiate(ArenaPlatformTemplate, {}, 0, platform);
        return;
    }
    // Ids past the limit go through the remap table, and the clamp keeps the index inside it: with
    // ten entries, id 14 reads entry 9.
    if (idBG > BackgroundLimit)
        idBG = BackgroundRemap[static_cast<std::size_t>(
            std::clamp(idBG, 0, static_cast<int>(BackgroundRemap.size()) - 1))];
    // Background and platform share the id after remapping, so the two match.
    MakeUnder(BackgroundPrefix, idBG, background, BackgroundAt);
    MakeUnder(PlatformPrefix, idBG, platform, {});
}

} // namespace bg
