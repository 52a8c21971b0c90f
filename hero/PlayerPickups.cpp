#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "level/CoinDrop.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerController::OnTriggerEnter2D(Collider2D& other) {
    SceneObject& drop = other.GetObject();
    // A drop reported by a second contact before it is gone has been paid already.
    if (drop.IsDestroying()) return;
    auto floatingText = [&](const TemplateRef& text) -> SceneObject* {
        if (!text) return nullptr;
        const Vector3 offset{Random::Range(pickupTextMinX, pickupTextMaxX),
                             Random::Range(pickupTextMinY, pickupTextMaxY), pickupTextZ};
        return &Instantiate(text, GetTransform().Position() + offset);
    };
    if (drop.CompareTag(Tags::Coin)) {
        PlaySound(&AudioController::SoundCoin);
        // A coin without its amount is worth nothing.
        const CoinDrop* coin = drop.GetComponent<CoinDrop>();
        const int amount = coin ? coin->numberCoin : 0;
        if (SceneObject* text = floatingText(tmC)) {
            if (auto* number = text->GetComponent<TextmeshBlood>()) number->blood = amount;
        }
        RaiseCount(GameManager::coinDrop, amount);
        RaiseCount(GameManager::totalCoin, amount);
    } else if (drop.CompareTag(Tags::Gem)) {
        PlaySound(&AudioController::SoundGem);
        floatingText(tmG);
        RaiseCount(GameManager::gemDrop, gemAmount);
        RaiseCount(GameManager::totalGem, gemAmount);
    } else if (drop.CompareTag(Tags::Medal)) {
        PlaySound(&AudioController::SoundGem);
        // A medal is saved currency: it counts for the player whose hero took it, on that player's client alone.
        if (OwnsHero()) {
            RaiseCount(GameManager::medalDrop, medalAmount);
            RaiseCount(GameManager::totalMedal, medalAmount);
        }
    } else if (drop.CompareTag(Tags::ItemAttack) || drop.CompareTag(Tags::ItemDefense)) {
        // A boost that is not this touch's to take stays where it is.
        const CoinDrop* boost = drop.GetComponent<CoinDrop>();
        if (boost && boost->take && !boost->take(GetObject())) return;
        TakeBoost(drop.CompareTag(Tags::ItemAttack));
    } else {
        return;
    }
    Destroy(drop);
}

void PlayerController::TakeBoost(bool attack) {
    if (attack) {
        PlaySound(&AudioController::SoundItemAttack);
        GameManager::isDmg = true;
        Show(effAtk, true);
        CancelInvoke(&PlayerController::tangdamage);
        Invoke(&PlayerController::tangdamage, attackBoostSeconds);
        return;
    }
    PlaySound(&AudioController::SoundItemDef);
    isDef = true;
    Show(effDef, true);
    CancelInvoke(&PlayerController::tangthu);
    Invoke(&PlayerController::tangthu, defenceBoostSeconds);
}

void PlayerController::tangdamage() {
    GameManager::isDmg = false;
    Show(effAtk, false);
}

void PlayerController::tangthu() {
    Show(effDef, false);
    isDef = false;
}

} // namespace bg
