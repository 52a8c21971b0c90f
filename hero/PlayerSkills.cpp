// What the skills' keyframes make: the objects that do a skill's work, the rows of pieces laid out over a while,
// the whip fan and its return, and the long sword and soul that go back after a while.
#include "hero/PlayerController.hpp"

#include "content/HeroStrikes.hpp"
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/HeroRules.hpp"
#include "hero/Skill2Scythe.hpp"
#include "hero/Skill3WhipSword.hpp"
#include "hero/Skill3Xoay.hpp"
#include "hero/SkillLongSword.hpp"
#include "level/BulletController.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <cmath>

namespace bg {

using namespace SkillTuning;
using HeroRules::ScaledDamage;

void PlayerController::MakeSkillObject(SkillObject object) {
    switch (object) {
    case SkillObject::None:
        break;
    case SkillObject::Effect:
        SkillEffect();
        break;
    case SkillObject::Scythe:
        Scythe();
        break;
    case SkillObject::SoulSword:
        SoulSword();
        break;
    case SkillObject::LongSword:
        LongSword();
        break;
    case SkillObject::WhipFan:
        WhipFanOut();
        break;
    case SkillObject::WhipSwords:
        WhipSwords();
        break;
    case SkillObject::Spin:
        ShowSkill3Xoay();
        break;
    case SkillObject::Hammer:
        ShowBulletHammer();
        break;
    case SkillObject::SwordAndShieldRow:
        StartRoutine(ShowSkill1SwordAndShield());
        break;
    case SkillObject::DoubleRow:
        StartRoutine(ShowSkill2Double());
        break;
    case SkillObject::CloudRow:
        StartRoutine(ShowSkill3Cloud());
        break;
    }
}

// --- rows of pieces -----------------------------------------------------------------------------------------------

Routine PlayerController::ShowSkill1SwordAndShield() {
    return LayRow(swordAndShieldRow, skill1SwordAndShield);
}

Routine PlayerController::ShowSkill2Double() {
    return LayRow(doubleRow, skill2Double);
}

Routine PlayerController::ShowSkill3Cloud() {
    return LayRow(cloudRow, skill3Cloud);
}

Routine PlayerController::LayRow(SkillRow row, TemplateRef piece) {
    for (int i = 0; i < row.count; ++i) {
        co_await Wait{row.delay};
        PlaySound(&AudioController::SoundCloudSkill3);
        // The facing is read for every piece: a hero that turns lays the rest of the row on its new side.
        const float step = static_cast<float>(i) * (isright ? row.step : -row.step);
        const Vector3 at = Facing(row.startRight, row.startLeft) + Vector3{step, 0, 0};
        if (!piece) continue;
        SceneObject& made = Instantiate(piece, at);
        if (row.mirrors && !isright) made.GetTransform().SetLocalScale(rowMirror);
        const int damage = ScaledDamage(damagePlayerWp, row.factor, row.divisor);
        SceneObject* owner = StrikesFor();
        if (auto* blast = made.GetComponent<CompleteAnim>()) {
            blast->damage = damage;
            if (owner) blast->_parent = *owner;
        }
        if (auto* bullet = made.GetComponent<BulletController>()) {
            bullet->damageBullet = damage;
            if (owner) bullet->_parent = *owner;
        }
    }
}

// --- the whip -------------------------------------------------------------------------------------------------------

void PlayerController::WhipFanOut() {
    if (!skill2Whip) return;
    const Vector3 from = Facing(whipSpawnOffsetRight, whipSpawnOffsetLeft);
    for (int i = 0; i < whipFanSize; ++i) {
        const float spread = static_cast<float>(i) * whipDirStep;
        const Vector2 direction{isright ? whipDirStartRight + spread : whipDirStartLeft - spread, whipDirY};
        const float angle = std::atan2(direction.y, direction.x) * whipAngleScale;
        SceneObject& piece = Instantiate(skill2Whip, from, angle);
        sk2Whip[static_cast<std::size_t>(i)] = piece;
        // A zero direction pushes nothing rather than not a number.
        if (auto* body = piece.GetComponent<RigidBody2D>()) body->AddForce(direction.Normalized() * whipSpeed);
        if (auto* bullet = piece.GetComponent<BulletController>())
            bullet->damageBullet = ScaledDamage(damagePlayerWp, whipDamageFactor, whipDamageDivisor);
    }
    StartRoutine(Skill2WhipReturn(GetTransform().Position() + whipReturnOffset));
}

Routine PlayerController::Skill2WhipReturn(Vector3 posBack) {
    // This fan's own pieces, taken as the routine starts: a later fan's pieces are that fan's return's business.
    const WhipFan fan = sk2Whip;
    co_await Wait{whipReturnDelay};
    Tween last;
    for (int i = whipFanSize - 1; i >= 0; --i) {
        // A piece already gone (spent on an enemy, or its life over) is not pulled back; its tween would be the
        // one to end the fan.
        if (SceneObject* piece = fan[static_cast<std::size_t>(i)].Get()) {
            if (auto* body = piece->GetComponent<RigidBody2D>()) body->SetVelocity({0, 0});
            last = Tweens::Move(piece->GetTransform(), posBack, i > 0 ? whipPieceSeconds : whipLastSeconds)
                       .SetEase(whipReturnEase);
        }
        if (i > 0) co_await Wait{whipPieceDelay};
    }
    // The last pull started, piece 0's unless it was gone, ends the fan: on arrival, or when its piece goes first.
    co_await WaitUntil{[last] { return !last.IsActive(); }};
    DestroyBullet(fan);
}

void PlayerController::DestroyBullet(const WhipFan& fan) {
    for (const Ref<SceneObject>& piece : fan) {
        if (SceneObject* live = piece.Get()) Destroy(*live);
    }
}

void PlayerController::WhipSwords() {
    for (int j = 0; j < whipSwordCount; ++j) {
        SceneObject& made = Instantiate(Resources::WhipSword, GetTransform().Position());
        auto* sword = made.GetComponent<Skill3WhipSword>();
        if (!sword) continue;
        sword->dmg = ScaledDamage(damagePlayerWp, whipSwordDamageFactor, 1);
        // Only the first faces the hero's way; the second keeps its template's, so the pair covers both sides.
        if (j == 0) sword->isRight = isright;
    }
}

// --- the long sword and its soul ---------------------------------------------------------------------------------

void PlayerController::LongSword() {
    if (!lsword) return;
    lsword->SetActive(true);
    // Out again, it faces the way the hero does.
    FlipPlayer();
    if (auto* sword = lsword->GetComponent<SkillLongSword>())
        sword->ChayStart(ScaledDamage(damagePlayerWp, longSwordDamageFactor, longSwordDamageDivisor));
    StartRoutine(HideLsword());
}

Routine PlayerController::HideLsword() {
    co_await Wait{longSwordSeconds};
    Show(lsword, false);
}

void PlayerController::SoulSword() {
    if (!SoulLsword) return;
    SoulLsword->SetActive(true);
    // One slide at a time: a soul raised again slides from where it is.
    soulSlide_.Kill();
    soulSlide_ = Tweens::MoveX(SoulLsword->GetTransform(), GetTransform().Position().x, soulSwordMoveTime)
                     .SetEase(soulSwordEase);
    StartRoutine(HideSoulLsword());
}

Routine PlayerController::HideSoulLsword() {
    co_await Wait{soulSwordSeconds};
    Show(SoulLsword, false);
}

// --- the scythe, the spin and the skill-3 effect -----------------------------------------------------------------

void PlayerController::Scythe() {
    if (!skill2Scythe) return;
    SceneObject& made = Instantiate(skill2Scythe, GetTransform().Position());
    if (auto* scythe = made.GetComponent<Skill2Scythe>())
        scythe->damage = ScaledDamage(damagePlayerWp, 1, scytheDamageDivisor);
    made.GetTransform().SetParent(&GetTransform());
    made.GetTransform().SetLocalPosition(scytheLocalPosition);
    Destroy(made, scytheLifetime);
}

void PlayerController::ShowSkill3Xoay() {
    if (!skill3Xoay) return;
    SceneObject& made = Instantiate(skill3Xoay, Facing(xoayOffsetRight, xoayOffsetLeft));
    if (auto* look = made.GetComponent<Skill3Xoay>())
        look->indexXoay = HeroRules::LevelOf(GameManager::levelWeapon, idWp) / xoayLevelDivisor;
    if (auto* body = made.GetComponent<RigidBody2D>()) body->AddForce({Forward(xoayForce), 0});
    if (auto* bullet = made.GetComponent<BulletController>()) {
        bullet->damageBullet = ScaledDamage(damagePlayerWp, xoayDamageFactor, 1);
        if (SceneObject* owner = StrikesFor()) bullet->_parent = *owner;
    }
}

void PlayerController::SkillEffect() {
    SceneObject& made = Instantiate(Resources::SkillEffect, Facing(skillEffectOffsetRight, skillEffectOffsetLeft));
    if (!isright) made.GetTransform().SetLocalScale(skillEffectScale);
}

} // namespace bg
