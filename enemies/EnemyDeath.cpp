// The blows that move an enemy, the ways it dies and leaves, what it drops, and the enemies that take its place.
#include "enemies/EnemyController.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyLink.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/ExplosionRagdoll2D.hpp"
#include "level/CoinDrop.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>

namespace bg {

using namespace EnemyTuning;
namespace Anim = EnemyAnimations;

namespace {

float XOf(const SceneObject& object) {
    return object.GetTransform().Position().x;
}

} // namespace

// --- blows ---------------------------------------------------------------------------------------------------------

void EnemyController::Fly(float min, float max) {
    // A launch while already flying is ignored, so a second blow neither restarts the tween nor
    // adds height.
    if (isFly) return;
    ishurt = true;
    isFly = true;
    // Up in the air it falls as it lands: the landing gets it back on its feet.
    isFall = true;
    countFall = FallCount;
    SetAnim(Anim::Airborne, false);
    Transform& transform = GetTransform();
    // The drawn height is added to the current y, so min and max are a rise above where the enemy
    // stands, not a world position.
    Tweens::MoveY(transform, transform.Position().y + Random::Range(min, max), LaunchTime).SetEase(Ease::OutQuad);
    isComplete = false;
}

void EnemyController::ForceEnemy(float vec2x, float vec2y, float min, float max) {
    RigidBody2D* body = rigi.Get();
    const SceneObject* aim = _target.Get();
    if (!body || !aim) return;
    // With a positive vec2x the push leads away from the target: an enemy at x 2 facing a target
    // at x 5 is pushed left. At equal x it goes right.
    const float away = GetTransform().Position().x < XOf(*aim) ? -vec2x : vec2x;
    // One random factor scales both components, so the strength varies while the angle of the blow
    // stays the same.
    body->AddForce(Vector2{away, vec2y} * Random::Range(min, max), ForceMode2D::Impulse);
}

// --- deaths ----------------------------------------------------------------------------------------------------------

void EnemyController::StopBody() {
    // Each of the three deaths calls this first, so the enemy's own collider and motion are out of
    // play before a fade or ragdoll begins. A missing collider or body is simply passed over.
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (RigidBody2D* body = rigi.Get()) {
        body->SetVelocity({StillBodyVelocity, StillBodyVelocity});
        body->SetBodyType(BodyType2D::Kinematic);
        body->Sleep(); // still for good, with nothing left to touch
    }
}

void EnemyController::DeathNormal() {
    StopBody();
    SetAnim(Anim::Death, false);
    // Starts the fade after a delay; from then on changeColor schedules itself until the enemy
    // leaves.
    Invoke(&EnemyController::changeColor, DeathFadeDelay);
}

// Gets the ragdoll component or makes it on first use. Figure and box are filled in only when it
// is made, so a later call returns it with whatever settings it already has.
ExplosionRagdoll2D& EnemyController::Ragdoll() {
    if (auto* made = GetComponent<ExplosionRagdoll2D>()) return *made;
    auto& ragdoll = GetObject().AddComponent<ExplosionRagdoll2D>();
    if (SkeletonAnimation* skeleton = skeletonAnimationHead.Get()) ragdoll.figure = skeleton->GetObject();
    if (auto* box = GetComponent<BoxCollider2D>()) ragdoll.box = box->Size() * RagdollBoxShare;
    return ragdoll;
}

void EnemyController::DeathRagdoll(bool isG) {
    StopBody();
    ExplosionRagdoll2D& ragdoll = Ragdoll();
    // The layer has to be set before Apply, which is what puts the ragdoll into effect.
    if (DefendsTower()) ragdoll.colliderLayer = Layers::Default;
    ragdoll.Apply();
    if (!isG) {
        ragdoll.SetGravityScale(RagdollGravity);
        return;
    }
    ragdoll.SetGravityScale(GunRagdollGravity);
    // A draw of zero picks the high push, any other draw the low one.
    const bool high = Random::Range(0, RagdollChoice) == 0;
    const SceneObject* aim = _target.Get();
    const bool leftOfTarget = aim && GetTransform().Position().x < XOf(*aim);
    Vector2 push = high ? RagdollPushHigh : RagdollPushLow;
    // The push constants are used as they stand when the enemy is right of its target or has none;
    // only an enemy on the left gets x mirrored.
    if (leftOfTarget) push.x = -push.x;
    const int strength = Random::Range(RagdollStrength.low, RagdollStrength.high);
    if (RigidBody2D* root = ragdoll.RootBody())
        root->AddForce(push * static_cast<float>(strength), ForceMode2D::Impulse);
}

void EnemyController::DeathExplode() {
    StopBody();
    ExplosionRagdoll2D& ragdoll = Ragdoll();
    if (DefendsTower()) ragdoll.colliderLayer = Layers::Default;
    const SceneObject* aim = _target.Get();
    // Side and explode flag are both set ahead of Apply, so that it runs with them in place.
    // Without a target, isLeft is false.
    ragdoll.isLeft = aim && GetTransform().Position().x < XOf(*aim);
    ragdoll.explode = true;
    ragdoll.Apply();
}

// One step of the fade. With no skeleton the colour starts from Clear, whose alpha is already
// zero, so there is no visible fade to wait for.
void EnemyController::changeColor() {
    SkeletonAnimation* skeleton = skeletonAnimationHead.Get();
    Color color = skeleton ? skeleton->GetColor() : Color::Clear();
    color.a -= FadeStep;
    if (skeleton) skeleton->SetColor(color);
    Invoke(&EnemyController::changeColor, FadeInterval);
    if (color.a < FadeThreshold) {
        // The next step was scheduled just above, before the alpha was tested. Without this cancel
        // it would stay pending after the enemy has left.
        CancelInvoke(&EnemyController::changeColor);
        Leave();
    }
}

void EnemyController::Leave() {
    // Comes off the list before either way out. When TakeAway returns true the object is not
    // destroyed here.
    GameManager::AllEnemy.Remove(GetObject());
    if (link && link->TakeAway()) return;
    GetWorld().Destroy(GetObject());
}

// --- drops
// -------------------------------------------------------------------------------------------------------------

void EnemyController::checkDropItem() {
    // The first roll decides between nothing, coins and a second, independent roll for the rarer
    // pickups. The tests form a ladder, so they rely on the limits rising in order: each band
    // begins where the one before it ends.
    const int roll = Random::Range(0, DropRollRange);
    if (DefendsTower()) {
        // Defence pays in diamonds first: the ladder starts at their band.
        if (roll > DropDiamondAbove) {
            InstanceDiamondDrop();
            return;
        }
    }
    if (roll <= DropNothingAt) return;
    // The limit itself is outside the coin band: a roll equal to DropCoinBelow goes on to the
    // second roll.
    if (roll < DropCoinBelow) {
        InstanceCoinDrop();
        return;
    }
    const int second = Random::Range(0, SecondDropRollRange);
    if (second <= SecondDropNothingAt) return;
    if (second < DropGemBelow)
        InstanceGemDrop();
    else if (second < DropDamageBelow)
        InstanceDmgDrop();
    else if (second < DropDefenseBelow)
        InstanceDefDrop();
    else
        InstanceMedalDrop();
}

// Creates a pickup at the enemy's position and returns it, or null when the template is empty, so
// callers must check before using the result. A zero factor, or a pickup without a body, means no
// push.
SceneObject* EnemyController::Drop(const TemplateRef& pickup, const DropThrow& throwing) {
    if (!pickup) return nullptr;
    SceneObject& made = Instantiate(pickup, GetTransform().Position());
    if (auto* body = made.GetComponent<RigidBody2D>(); body && throwing.factor != 0) {
        // x and y are drawn anew on each call, so several pieces dropped at the same spot scatter.
        const Vector2 push{Draw(throwing.x), Draw(throwing.y)};
        body->AddForce(push * throwing.factor, ForceMode2D::Impulse);
    }
    return &made;
}

void EnemyController::InstanceCoinDrop() {
    // The enemy's coins are shared out over the pieces; every piece is worth at least one.
    const int each = std::max(coinDrop / CoinPieces, 1);
    // The share is a whole-number division: were there 5 pieces, 23 coins would give 4 each and
    // the remaining 3 would not drop, while 0 coins would still give 1 each.
    for (int piece = 0; piece < CoinPieces; ++piece) {
        SceneObject* made = Drop(coin, CoinThrow);
        if (auto* drop = made ? made->GetComponent<CoinDrop>() : nullptr) drop->numberCoin = each;
    }
}

void EnemyController::InstanceGemDrop() {
    Drop(gem, GemThrow);
}

void EnemyController::InstanceDefDrop() {
    Drop(Templates::Find(DefenseDropTemplate), PickupThrow);
}

void EnemyController::InstanceDmgDrop() {
    Drop(Templates::Find(DamageDropTemplate), PickupThrow);
}

void EnemyController::InstanceMedalDrop() {
    Drop(Templates::Find(MedalDropTemplate), PickupThrow);
}

void EnemyController::InstanceDiamondDrop() {
    SceneObject* made = Drop(Templates::Find(DiamondDropTemplate), NoThrow);
    // The pickup carries the wave number of the enemy that dropped it.
    if (auto* drop = made ? made->GetComponent<CoinDrop>() : nullptr) drop->countWave = cWave;
}

// pos is an offset from the enemy, meant for a hero on its right; its z is not used. With the hero
// on the left, an offset of 2 becomes -2 and the effect is mirrored. A missing hero counts as
// right.
void EnemyController::InstanceShield(Vector3 pos) {
    const TemplateRef effect = Templates::Find(ShieldEffectTemplate);
    if (!effect) return;
    const Vector3 here = GetTransform().Position();
    const SceneObject* hero = player.Get();
    const bool heroRight = !hero || XOf(*hero) >= here.x;
    SceneObject& shown = Instantiate(effect, here + Vector3{heroRight ? pos.x : -pos.x, pos.y, EffectDepth});
    if (!heroRight) shown.GetTransform().SetLocalScale(MirroredEffectScale);
    GetWorld().Destroy(shown, ShieldEffectLifetime);
}

// --- successors ----------------------------------------------------------------------------------------------------

void EnemyController::SpawnSuccessors() {
    // One death animation's end brings them once, however many times it is reported.
    const EnemyKindRule& kind = EnemyKindRules::Of(typeOfEnemy);
    // A kind without succession returns with nothing done, not even Leave, so its departure must
    // come from elsewhere.
    if (successorsSpawned_ || kind.succession == EnemySuccession::None) return;
    successorsSpawned_ = true;
    // The co-op match's copies leave no successors (a local one would be a different enemy on every client): the
    // dead enemy simply leaves.
    if (link) return Leave();
    // Each of the three handlers below ends in Leave, so the dead enemy goes even if no successor
    // could be made.
    switch (kind.succession) {
    case EnemySuccession::Shieldless:
        AfterShieldDie();
        return;
    case EnemySuccession::BreakUp:
        AfterGiantDie();
        return;
    case EnemySuccession::Pair:
        AfterNormalDie(kind.successor);
        return;
    case EnemySuccession::None:
        return;
    }
}

// Makes one enemy of the given kind where this one stands. Returns null if the kind has no
// template, or if the made object has no controller, in which case that object is destroyed again.
EnemyController* EnemyController::Successor(int kind, bool rising) {
    const TemplateRef made = Templates::Find(EnemyKinds::TemplateName(kind));
    if (!made) return nullptr;
    SceneObject& object = Instantiate(made, GetTransform().Position());
    auto* heir = object.GetComponent<EnemyController>();
    if (!heir) {
        GetWorld().Destroy(object);
        return nullptr;
    }
    heir->idWear = idWear;
    heir->idColor = idColor;
    // It wears the outfit of the enemy it replaces, if that enemy wore one.
    heir->inheritsWear_ = EnemyKindRules::Of(typeOfEnemy).wearsMapClothing;
    if (rising) {
        heir->isFall = true;
        heir->isInstance = true;
    }
    // It fights on in the dead enemy's defence wave, or with its endless strength; a story successor keeps the
    // stats of its own set-up.
    if (DefendsTower())
        heir->SetDataDefense(crrhpB, crrdmgB, cWave);
    else if (crrStage == FirstEndlessStage)
        heir->SetDataEndless(crrhpB, crrdmgB, coinDrop);
    if (rising) {
        if (SkeletonAnimation* skeleton = heir->skeletonAnimationHead.Get())
            skeleton->GetAnimationState().SetAnimation(AppearTrack, Anim::Appear, AppearLoops);
    }
    const SceneObject* aim = _target.Get();
    // Uses the dead enemy's position, which is also where the heir was made. Without a target it
    // gets false.
    heir->Face(aim && GetTransform().Position().x < XOf(*aim));
    // The heir joins the list before the callers run Leave, so the list does not fall empty
    // between the dead enemy's removal and its replacement.
    GameManager::AllEnemy.Add(object);
    return heir;
}

void EnemyController::AfterShieldDie() {
    Successor(EnemyKindRules::Of(typeOfEnemy).successor, true);
    Leave();
}

void EnemyController::AfterGiantDie() {
    // The upper bound is excluded: a range from 5 to 7 would bring kinds 5 and 6.
    for (int kind = GiantSuccessorsFrom; kind < GiantSuccessorsTo; ++kind)
        Successor(kind, false);
    Leave();
}

void EnemyController::AfterNormalDie(int idE) {
    // Unlike the loop over a range of kinds, this one makes the same kind every time, all at the
    // same position.
    for (int i = 0; i < NormalSuccessorCount; ++i)
        Successor(idE, false);
    Leave();
}

} // namespace bg
