#include "hero/PlayerController.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace bg {

using namespace HeroTuning;
using namespace HeroAnimations;

namespace {

/// The melee combos: the first strike, then the animation of each step the combo keyframes open.
constexpr std::array<std::string_view, 5> StandardCombo{AnimAttackA, AnimAttackB, AnimAttackC, AnimAttackD,
                                                        AnimAttackE};
/// The heavy weapons end in the finisher at the second step.
constexpr std::array<std::string_view, 3> HeavyCombo{AnimAttackA, AnimAttackB, AnimAttackE};
/// The whip lashes twice.
constexpr std::array<std::string_view, 2> WhipCombo{AnimAttackC, AnimAttackD};

/// Step n of a combo; empty past its end.
std::string_view StepOf(std::span<const std::string_view> combo, int n) {
    return n < static_cast<int>(combo.size()) ? combo[static_cast<std::size_t>(n)] : std::string_view{};
}

} // namespace

void PlayerController::SetAnim(std::string_view nameAnim, bool loop) {
    if (!skeletonAnimationHead) return;
    AnimationState& state = skeletonAnimationHead->GetAnimationState();
    const TrackEntry current = state.GetCurrent(HeroTrack);
    // A one-shot animation that has completed holds its last pose, but plays no longer: it may start again. Each
    // skeleton's own entry says so, as the hidden skeleton keeps what it held when the hero swapped away from it.
    const bool playing = current && (current.Loop() || current.Completions() == 0);
    if (playing && current.AnimationName() == nameAnim) return;
    state.SetAnimation(HeroTrack, nameAnim, loop);
}

// --- the frame step ------------------------------------------------------------------------------------------------

void PlayerController::Update() {
    PlaceShadowAndConfine();
    ShowAmmunition();
    const bool moved = Move();
    // A dead hero lies where it fell.
    if (!isDeath) PlayAnimationRules(moved);
    FollowCompanions();
    ChargeHeldGun();
    damagePlayerWp =
        GameManager::isCrazy ? curDamagePlayerWp * strongHitNumerator / strongHitDivisor : curDamagePlayerWp;
}

void PlayerController::PlaceShadowAndConfine() {
    Transform& self = GetTransform();
    Vector3 position = self.Position();
    if (Shadow) {
        Shadow->GetTransform().SetPosition(
            {position.x, GameManager::isDefense ? defenceShadowHeight : shadowHeight, shadowDepth});
    }
    float low = levelMinX;
    float high = levelMaxX;
    // In the co-op match only the hero the block was raised round is trapped in it, whatever another hero's block
    // did to the flag, which every client shares.
    if (GameManager::isBlock && (blocked_ || !GameManager::isDefenseMultiplayer)) {
        // Trapped in the shield block, unless the block stands by an edge: then the edge bounds that side.
        low = posShield.x < blockLeftEdgeX ? levelMinX : posShield.x - blockHalfWidth;
        high = posShield.x > blockRightEdgeX ? levelMaxX : posShield.x + blockHalfWidth;
    }
    const float confined = std::clamp(position.x, low, high);
    if (confined == position.x) return;
    position.x = confined;
    self.SetPosition(position);
}

void PlayerController::ShowAmmunition() {
    if (!textMeshBullet) return;
    char* end = ammoText_ + sizeof(ammoText_);
    char* at = std::to_chars(ammoText_, end, countBullet).ptr;
    at = std::copy(ammoSeparator.begin(), ammoSeparator.end(), at);
    at = std::to_chars(at, end, maxBulletGun).ptr;
    const std::string_view text(ammoText_, static_cast<std::size_t>(at - ammoText_));
    // Assigned only on a change, into the room the text already has.
    if (textMeshBullet->text != text) textMeshBullet->text.assign(text);
}

bool PlayerController::Move() {
    if (Run == runStop || !rigi) return false;
    if (isSkill1 || isSkill2 || isSkill33 || isSock || isNga || isFocus1 || isSwap || isDeath) return false;
    rigi->SetVelocity({Run == runRight ? speed : -speed, rigi->Velocity().y});
    return true;
}

void PlayerController::PlayAnimationRules(bool moved) {
    const bool free =
        !(isJump || isAttack || isSkill1 || isSkill2 || isSkill3 || isSwap || isNga || isSock || isFocus1);
    if (moved && !isJump && free) {
        SetAnim(AnimRun, true);
        ShowSpecial(false);
    }
    if (Run == runStop && free) {
        SetAnim(AnimIdle, true);
        SetVelocityX(stopVelocityX);
        ShowSpecial(false);
    }
    if (isSkill1 && !(isAttack || isSwap || isSkill2 || isSkill3 || isJump)) {
        SetAnim(AnimSkill1, false);
        ShowSpecial(true);
    }
    if (isSkill2 && !(isJump || isSkill3 || isSwap || isAttack || isSkill1)) {
        SetAnim(AnimSkill2, false);
        ShowSpecial(true);
    }
    if (isSkill3 && !(isSkill1 || isSwap || isJump || isAttack || isSkill2 || isDeath)) {
        SetAnim(AnimSkill3, false);
        ShowSpecial(true);
    }
    if (isJump && isComplete && !(isAttack || isSkill1 || isSkill2 || isSkill3 || isSwap || isNga || isFocus1)) {
        SetAnim(AnimJump, false);
        isComplete = false;
        if (rigi) rigi->AddForce({0, jumpForce}, ForceMode2D::Impulse);
    }
    // The machine gun fires on while its button is held.
    if (isGun && isMachine && isAttack && !isAttackinging && !isFocus1) {
        SetAnim(AnimAttackA, true);
        isAttackinging = true;
    }
    // A hold-to-fire gun held down: the hold pose, which the first strike then leaves alone.
    if (isFocus) {
        isFocus1 = true;
        SetAnim(AnimAttackA, true);
        FlipPlayer();
    }
    // A combo step comes before the first strike, whose latch it takes, so a press inside the combo window never
    // starts the combo over.
    if (isAttack && chuyen && !isComplete) {
        const std::string_view step = ComboStep(numberAttack);
        if (!step.empty()) {
            SetAnim(step, false);
            isComplete = true;
            // The standard combo's finisher takes no further press.
            if (!isGun && HeroItems::WeaponOf(idWp).combo != HeroItems::WeaponCombo::Heavy && step == AnimAttackE)
                isAtk4 = true;
            ShowSpecial(true);
        }
    }
    if (isAttack && !isComplete &&
        !(isAttacking || isSkill1 || isSkill2 || isSkill3 || isSwap || isNga || isSock || isFocus1)) {
        FlipPlayer();
        SetAnim(FirstAttack(), false);
        isComplete = true;
        ShowSpecial(true);
    }
    // An attack pressed in the jump's window strikes in the air, once, over whatever the first strike chose.
    if (isJump && isJumping && isAttack && !isJumpAtk) {
        FlipPlayer();
        if (!isGun && HeroItems::WeaponOf(idWp).combo != HeroItems::WeaponCombo::Heavy) {
            if (rigi) {
                rigi->SetVelocity(hoverVelocity);
                rigi->SetGravityScale(hoverGravityScale);
            }
            SetAnim(AnimAttackF, false);
        } else {
            SetAnim(AnimAttackB, false);
        }
        isJumpAtk = true;
    }
}

std::string_view PlayerController::FirstAttack() const {
    if (isGun) return AnimAttackA;
    const HeroItems::WeaponRule& weapon = HeroItems::WeaponOf(idWp);
    if (weapon.randomFirstStrike && rdAtk >= randomAttackSplit) return AnimAttackB;
    if (weapon.combo == HeroItems::WeaponCombo::Whip) return WhipCombo[0];
    return AnimAttackA;
}

std::string_view PlayerController::ComboStep(int n) const {
    if (n <= 0) return {};
    // A gun has no combo: a step left open by a melee strike before a swap fires the gun's shot.
    if (isGun) return AnimAttackA;
    switch (HeroItems::WeaponOf(idWp).combo) {
    case HeroItems::WeaponCombo::Heavy:
        return StepOf(HeavyCombo, n);
    case HeroItems::WeaponCombo::Whip:
        return StepOf(WhipCombo, n);
    case HeroItems::WeaponCombo::Standard:
        break;
    }
    // The starting sword's second variant opens one step into the combo.
    return StepOf(StandardCombo, (FirstAttack() == AnimAttackB ? 1 : 0) + n);
}

void PlayerController::ShowSpecial(bool on) {
    if (HeroItems::WeaponOf(idWp).specialWhileStriking && special) special->SetActive(on);
}

void PlayerController::FollowCompanions() {
    if (ghostTrail_) ghostTrail_->SetOn(isGhost);
    // The long sword's soul stays where it was raised: a hero that walks too far from it leaves it behind.
    if (SoulLsword && SoulLsword->ActiveInHierarchy() &&
        std::fabs(SoulLsword->GetTransform().Position().x - GetTransform().Position().x) > soulReach)
        SoulLsword->SetActive(false);
}

void PlayerController::ChargeHeldGun() {
    if (isFocus && !isNga) TinhTime();
    if (idGun != HeroItems::chargeGunId || crrTime <= chargeEffectTime || effRM || !effRockMan) return;
    const Vector3 offset = isright ? chargeEffectOffsetRight : chargeEffectOffsetLeft;
    SceneObject& effect = Instantiate(effRockMan, GetTransform().Position() + offset);
    effect.GetTransform().SetParent(&GetTransform());
    effRM = effect;
}

// --- landing, animation ends, keyframes ----------------------------------------------------------------------------

void PlayerController::OnCollisionEnter2D(Collision2D& contact) {
    if (!contact.GetObject().CompareTag(Tags::Ground)) return;
    if (rigi) rigi->SetGravityScale(normalGravityScale);
    // A hero knocked down in the air lands lying: the landing ends the action once the fall is over.
    if (isNga) landedWhileDown_ = true;
    CheckFinish();
}

void PlayerController::EndNga() {
    isNga = false;
}

void PlayerController::Rest() {
    CheckFinish();
    if (!isGun) SetAnim(AnimIdle, true);
    if (HeroItems::WeaponOf(idWp).randomFirstStrike) rdAtk = Random::Range(randomAttackMin, randomAttackMax);
}

void PlayerController::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (name == AnimDown) {
        // The dead stay down.
        if (isDeath) return;
        isNga = false;
        isFocus1 = false;
        crrTime = crrTimeStart;
        CancelInvoke(&PlayerController::EndNga);
        // Still in the air, the hero waits for its landing as a jump does; down already, it gets up.
        if (landedWhileDown_) CheckFinish();
    } else if (name == AnimAttackA || name == AnimAttackB || name == AnimSkill1 || name == AnimSkill2 ||
               name == AnimSkill3 || name == AnimFollowUp || name == AnimDrawGun) {
        Rest();
    } else if (name == AnimAttackC || name == AnimAttackD || name == AnimAttackE || name == AnimAttackF) {
        // The heavier strikes recover before the hero rests; their rules start them once, so nothing plays them
        // again over the recovery.
        SetAnim(AnimFollowUp, false);
        crrTime = crrTimeStart;
    }
}

} // namespace bg
