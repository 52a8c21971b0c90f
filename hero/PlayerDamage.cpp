/*
 * Resolves a blow against the hero. The raw damage is varied by chance and talents, then taken by
 * the shield or by health; after that a share may go back to the attacker, the number and splash
 * appear, and death is checked last. HealthMaxPlayer holds the health left and currentHealth the
 * full amount, whatever the names suggest: buffHP caps the first at the second. Once isDeath is
 * set, getHit_Enemy and buffHP both return at once.
 */
#include "hero/PlayerController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "level/FeedbackPool.hpp"
#include "level/TextmeshBlood.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;
using HeroRules::TruncToInt;

namespace {

/// What the hero hands back to its attacker is a tick: it stirs no reaction and feeds no combo.
constexpr int reflectWay = HitWay::Tick;

// Only x and y are scattered around the given point; z is an absolute depth that replaces the
// point's own.
Vector3 Around(Vector3 at, float minX, float maxX, float minY, float maxY, float z) {
    return {at.x + Random::Range(minX, maxX), at.y + Random::Range(minY, maxY), z};
}

} // namespace

// The value in hit carries through to the end: a shielded blow keeps its full size, a dodge makes
// it 0 and isDef divides it. The reflected share and the number shown both use that result.
void PlayerController::getHit_Enemy(int damage, SceneObject* _Enemy) {
    if (isDeath) return;
    int hit = AdjustedDamage(damage);
    if (isShield) {
        // The shield takes the whole hit, however large.
        healthShield -= static_cast<float>(hit);
        if (healthShield <= shieldFloor) {
            healthShield = shieldFloor;
            // A timed end still pending is cancelled first, or it could fire later and cut short a
            // shield raised after this one.
            CancelInvoke(&PlayerController::EndShield);
            EndShield();
        }
    } else {
        if (Random::Range(0, rollTop) < dodge) {
            hit = 0;
            Destroy(Instantiate(missEffect, Around(GetTransform().Position(), numberMinX, numberMaxX, numberMinY,
                                                   numberMaxY, numberZ)),
                    hitEffectSeconds);
        } else if (isDef) {
            hit /= defBuffDivisor;
        }
        HealthMaxPlayer -= static_cast<float>(hit);
        // The bar slides by the share of full health lost: 30 off a full 120 moves x by -0.25.
        // buffHP moves it back the same way, and x is 0 at full health. The test on currentHealth
        // prevents a division by zero.
        if (ClippedSprite* bar = clipHealth.Get(); bar && currentHealth > 0)
            bar->SetClipRect(bar->ClipRect().x - static_cast<float>(hit) / currentHealth, barY, barExtent, barExtent);
        // Rage starts below this fraction of full health, and buffHP clears it once health is back
        // at the fraction. Update reads the flag to scale damagePlayerWp.
        if (HealthMaxPlayer < currentHealth / rageDivisor && LevelOf(GameManager::levelTalentGun, rageTalent) > 0)
            GameManager::isCrazy = true;
        // A hero in the middle of an attack can be floored only if knockDownWhileAttacking_ is
        // set. The draw must exceed knockChance, so a larger value makes falls rarer.
        if (!isNga && !isSkill1 && !isSkill2 && !isSkill3 && (knockDownWhileAttacking_ || !isAttack) && !isSock &&
            !isChangeSDA && !isMachine && !isFocus1 && Random::Range(0, rollTop) > knockChance)
            KnockDownFromHit();
    }

    const int reflectLevel = LevelOf(GameManager::levelTalentDef, reflectTalent);
    // A blow may outlive its thrower: only an attacker still in the level gets its share back.
    if (reflectLevel > 0 && _Enemy && !_Enemy->IsDestroying()) {
        if (auto* enemy = _Enemy->GetComponent<EnemyController>())
            enemy->Hit_Player(TruncToInt(Data::TalentDef.At(reflectTalent, reflectLevel) * static_cast<float>(hit) /
                                         static_cast<float>(percentScale)),
                              reflectWay, false, false);
    }
    if (hit != 0) ShowDamage(hit);
    // Checked last, so a killing blow is still reflected and shown.
    if (HealthMaxPlayer <= healthFloor) Die();
}

// The order matters: the random spread comes first, then the damageTakenTalent increase, then the
// damageCutTalent cut, which works on the already increased figure.
int PlayerController::AdjustedDamage(int damage) const {
    // A hit never heals.
    int hit = TruncToInt(static_cast<float>(std::max(damage, 0)) * Random::Range(spreadMin, spreadMax));
    if (const int level = LevelOf(GameManager::levelTalentWp, damageTakenTalent); level > 0)
        hit = TruncToInt(static_cast<double>(hit) + TruncToInt(Data::TalentWp.At(damageTakenTalent, level) *
                                                               static_cast<float>(hit) / takenScale));
    // The cut is truncated before it is subtracted. With a table value of a tenth of percentScale,
    // a hit of 105 loses 10 rather than 10.5, and 95 remain.
    if (const int level = LevelOf(GameManager::levelTalentDef, damageCutTalent); level > 0)
        hit = TruncToInt(static_cast<double>(hit) -
                         TruncToInt(Data::TalentDef.At(damageCutTalent, level) * static_cast<float>(hit) /
                                    static_cast<float>(percentScale)));
    return hit;
}

// While isNga is set, Move gives the hero no run speed and ChargeHeldGun adds no charge. It ends
// with the timer or with the end of the fall animation, whichever comes first; the latter cancels
// the timer.
void PlayerController::KnockDown() {
    isNga = true;
    Invoke(&PlayerController::EndNga, knockTime);
    SetAnim(HeroAnimations::AnimDown, false);
    if (idGun == HeroItems::musicGunId || idGun == HeroItems::electricGunId) FlipPlayer();
    if (HeroItems::WeaponOf(idWp).special) Show(special, false);
    // Dropping the effect and resetting crrTime belong together: ChargeHeldGun creates a new
    // effect whenever effRM is empty and the charge time is past its threshold.
    if (effRM) {
        Destroy(*effRM);
        effRM = nullptr;
    }
    crrTime = crrTimeStart;
}

void PlayerController::ShowDamage(int damage) {
    const Vector3 at = GetTransform().Position();
    // Numbers and splashes come from the scene's feedback pool, as the enemies' do: a crowd's blows make none.
    FeedbackPool& feedback = FeedbackPool::Of(GetWorld());
    if (blood) {
        SceneObject& number =
            feedback.ShowNumber(blood, Around(at, numberMinX, numberMaxX, numberMinY, numberMaxY, numberZ));
        if (auto* text = number.GetComponent<TextmeshBlood>()) text->blood = damage;
    }
    if (bloodForce) {
        SceneObject& splash = feedback.ShowSplash(
            bloodForce, Around(at, splashMinX, splashMaxX, splashMinY, splashMaxY, splashZ), hitEffectSeconds);
        splash.GetTransform().SetRotation(static_cast<float>(Random::Range(0, splashSpinTop)));
    }
}

void PlayerController::Die() {
    // AnimationComplete reads this flag to leave the hero lying, and Update to stop choosing
    // animations.
    isDeath = true;
    CheckEndDead();
    // A hold under way ends with the hero: its stream or beam does not stay behind.
    EndHold();
    // If this blow's knockdown already plays the fall, SetAnim lets it run on instead of
    // restarting it.
    SetAnim(HeroAnimations::AnimDown, false);
    if (HeroItems::WeaponOf(idWp).special) Show(special, false);
    LoseLevel();
}

void PlayerController::LoseLevel() {
    Log::Info("the hero has fallen: the level is lost");
    // A scene without a level director (the yard, a test's) has no run to end.
    if (UIGamePlayController* director = UIGamePlayController::Current()) director->Lose();
}

} // namespace bg
