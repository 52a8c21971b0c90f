/*
 * Carries a shot from its first frame to its end, reading the rules for each step from its kind's
 * row in BulletKinds. Begin starts the lifetime and look; OnTriggerEnter2D then sorts each contact
 * by tag and passes it to one handler, which may deal damage, call Blast and end the shot through
 * Vanish. They share isTrigger: once it is set, no contact is handled. OnSpawned and OnDespawned
 * bracket each use of a pooled copy, so new per-shot state has to be reset there.
 */
#include "level/BulletController.hpp"

#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/HeroItems.hpp"
#include "hero/PlayerController.hpp"
#include "level/BulletKinds.hpp"
#include "level/Explode.hpp"
#include "level/MyTowerController.hpp"
#include "level/ShotPool.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>

namespace bg {

using namespace BulletTuning;

namespace {

constexpr std::array<std::string_view, WhipSpriteCount> WhipSprites{
    "whipSkill0", "whipSkill1", "whipSkill2", "whipSkill3", "whipSkill4", "whipSkill5", "whipSkill6"};

// On and Off in the kind override the bullet's own isSkill; only Field lets it through. A spin
// slash, for one, counts as a skill hit even with isSkill false.
bool SkillOf(const BulletKind& kind, bool field) {
    switch (kind.skill) {
    case SkillFlag::Off:
        return false;
    case SkillFlag::On:
        return true;
    case SkillFlag::Field:
        break;
    }
    return field;
}

} // namespace

BulletController::BulletController() : nameSpritesk2Whip(WhipSprites) {}

void BulletController::Start() {
    Begin();
}

void BulletController::Begin() {
    // Start and a pool both lead here; the guard keeps the lifetime and the spin from being
    // started twice in one use. type has to be set by now, since the kind is looked up here.
    if (begun_) return;
    begun_ = true;
    const BulletKind& kind = BulletKinds::Of(type);
    DestroyObjectT(kind.lifetime);
    if (kind.whipSprite) SetSpriteBullet();
    if (kind.spins) Xoay();
}

void BulletController::OnSpawned() {
    auto* body = GetComponent<RigidBody2D>();
    if (!handedOut_) {
        // A fresh copy: its first frame sets it up.
        handedOut_ = true;
        // Recorded on the first hand-out only: HitGround may later set gravity to 0, and a later
        // reading would take that for the template's.
        madeScale_ = GetTransform().LocalScale();
        if (body) madeGravity_ = body->GravityScale();
        return;
    }
    // Handed out again: as the template made it; the shooter sets the rest, and its pool starts it next frame.
    GetTransform().SetLocalScale(madeScale_);
    if (body) {
        body->SetGravityScale(madeGravity_);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    damageBullet = 0;
    flight = {};
    _parent = nullptr;
    _tar = nullptr;
    isSkill = false;
    isTrigger = false;
}

void BulletController::OnDespawned() {
    // Its spin, its flight and the end of its time go with it.
    Tweens::KillAll(GetObject());
    // A copy waiting in its pool counts as spent, so a late contact does nothing; clearing begun_
    // lets Begin run on the next use.
    isTrigger = true;
    begun_ = false;
}

void BulletController::SetSpriteBullet() {
    const std::vector<int>& levels = GameManager::levelWeapon;
    const int whip = HeroItems::whipWeaponId;
    // A weapon id past the end of the list reads as level 0, which gives the first sprite. The
    // integer division below moves on one sprite per WhipSpriteLevelStep levels.
    const int level = whip < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(whip)] : 0;
    // A level past the last sprite's keeps the last sprite.
    const int index = std::clamp(level / WhipSpriteLevelStep, 0, WhipSpriteCount - 1);
    if (auto* sprite = GetComponent<SpriteRenderer>())
        sprite->sprite.assign(nameSpritesk2Whip[static_cast<std::size_t>(index)]);
}

void BulletController::Xoay() {
    // The turn is added to the starting angle, so a bullet launched at 30 degrees spins from 30,
    // not from 0. The tween belongs to the bullet's object, which is how KillAll finds it.
    Transform* spun = &GetTransform();
    const float start = spun->Rotation();
    Tweens::Value(GetObject(), 0, SpinDegrees, SpinSeconds, [spun, start](float turn) {
        spun->SetRotation(start + turn);
    }).SetLoops(SpinLoops);
}

void BulletController::DestroyObjectT(float time) {
    DestroyLocalObject(time);
}

void BulletController::DestroyLocalObject(float time) {
    RetireShot(GetObject(), time);
}

// --- contacts -------------------------------------------------------------------------------------------------------

void BulletController::OnTriggerEnter2D(Collider2D& other) {
    if (isTrigger) return;
    SceneObject& touched = other.GetObject();
    const BulletKind& kind = BulletKinds::Of(type);
    if (touched.CompareTag(Tags::Enemy) || touched.CompareTag(Tags::Boss)) {
        HitEnemy(touched, kind);
    } else if (touched.CompareTag(Tags::Player)) {
        if (_parent) {
            HitOtherHero(touched, kind);
        } else {
            HitHero(touched, kind);
        }
    } else if (touched.CompareTag(Tags::Tower)) {
        HitTower(touched, kind);
    } else if (touched.CompareTag(Tags::Ground)) {
        if (RK) {
            DropColumn();
            return;
        }
        HitGround(kind);
    } else if (touched.CompareTag(Tags::Column)) {
        HitColumn(touched, kind);
    }
}

void BulletController::HitEnemy(SceneObject& enemy, const BulletKind& kind) {
    if (kind.enemy == EnemyContact::None) return;
    auto* controller = enemy.GetComponent<EnemyController>();
    if (!controller) return;
    // No direct hit here: the damage is left to the blast, which would otherwise add to it on the
    // same enemy.
    if (kind.enemy == EnemyContact::Blast) {
        isTrigger = true;
        Blast(kind);
        Vanish();
        return;
    }
    // Spent before the hit: a second enemy met in the same step finds the bullet spent.
    if (kind.enemy == EnemyContact::Single) isTrigger = true;
    // A piercing bullet gets here unspent and stays so, striking each enemy it enters until a
    // column or its lifetime stops it.
    controller->Hit_Player(damageBullet, kind.wayMove, kind.isG, SkillOf(kind, isSkill));
    if (kind.enemy == EnemyContact::Single) Vanish();
}

void BulletController::HitOtherHero(SceneObject& touched, const BulletKind& kind) {
    // A hero's shot, on the client of the hero that fired it: the shooter decides whom it strikes.
    if (kind.enemy == EnemyContact::None) return;
    auto* shooter = _parent->GetComponent<PlayerController>();
    // A refused strike leaves the bullet unspent and flying, so it can still meet another hero.
    if (!shooter || !shooter->StrikeHero(touched, damageBullet)) return;
    if (kind.enemy == EnemyContact::Blast) {
        isTrigger = true;
        Blast(kind);
        Vanish();
    } else if (kind.enemy == EnemyContact::Single) {
        isTrigger = true;
        Vanish();
    }
}

void BulletController::HitColumn(SceneObject& column, const BulletKind& kind) {
    // Only the hero's shots meet the columns, and every one of them is blocked.
    if (kind.enemy == EnemyContact::None) return;
    auto* rocket = column.GetComponent<Rocket>();
    if (!rocket) return;
    isTrigger = true;
    rocket->getHit(true, true);
    Vanish();
}

void BulletController::DropColumn() {
    isTrigger = true;
    // A column stands only while its boss fights: a shot still falling when the boss fell leaves none.
    const SceneObject* shooter = _tar.Get();
    const auto* boss = shooter ? shooter->GetComponent<EnemyController>() : nullptr;
    if (!boss || boss->isdeath) {
        Vanish();
        return;
    }
    SceneObject& column =
        Instantiate(RK, {GetTransform().Position().x, BossProps::RocketHeight, BossProps::RocketDepth});
    GameManager::AllColumn.Add(column);
    Vanish();
}

void BulletController::HitHero(SceneObject& hero, const BulletKind& kind) {
    if (kind.hero == HeroContact::None) return;
    auto* player = hero.GetComponent<PlayerController>();
    if (!player) return;
    Strike(kind, [&] { player->getHit_Enemy(damageBullet, _tar.Get()); });
    // Burn and slow come after the damage; a fire breath, which goes on, applies its burn again on
    // each new contact.
    if (kind.hero == HeroContact::Burn) player->Fire();
    if (kind.hero == HeroContact::Slow) player->Slow();
    if (!kind.goesOnHero) Vanish();
}

void BulletController::HitTower(SceneObject& tower, const BulletKind& kind) {
    if (kind.hero == HeroContact::None) return;
    auto* target = tower.GetComponent<MyTowerController>();
    if (!target) return;
    // A tower neither burns nor slows: it takes the hit and the blast, or the visual, that follows.
    Strike(kind, [&] { target->GetHit(damageBullet); });
    if (!kind.goesOnHero) Vanish();
}

// Shared by hero and tower, which differ only in the callback. A plain Hit kind asks for no blast,
// and a shot that goes on can strike again on a later contact.
template <class Hit>
void BulletController::Strike(const BulletKind& kind, Hit hit) {
    if (!kind.goesOnHero) isTrigger = true;
    hit();
    if (kind.hero != HeroContact::Hit) Blast(kind);
}

void BulletController::HitGround(const BulletKind& kind) {
    switch (kind.ground) {
    case GroundContact::Burst:
        isTrigger = true;
        Blast(kind);
        Vanish();
        break;
    // Not marked spent, so an arrow or spike on the ground still hurts a hero who touches it.
    case GroundContact::Land:
        // It lies where it fell until its lifetime ends.
        if (auto* body = GetComponent<RigidBody2D>()) {
            body->SetGravityScale(0);
            body->SetVelocity({0, 0});
        }
        // The flight tween has to stop before the position is set, or its next step would move the
        // shot off again.
        Tweens::KillAll(GetObject());
        GetTransform().SetPosition({GetTransform().Position().x, kind.landHeight, LandDepth});
        break;
    case GroundContact::None:
        break;
    }
}

void BulletController::Blast(const BulletKind& kind) {
    // The pointer names one of the Explode methods below; a null one means the shot leaves nothing
    // behind.
    if (kind.blast) (this->*kind.blast)();
}

void BulletController::Vanish() {
    isTrigger = true;
    RetireShot(GetObject());
}

// --- blasts ---------------------------------------------------------------------------------------------------------

Vector3 BulletController::OnGround() const {
    // Keeps only x: a bomb that bursts on a hero in mid-air still puts its blast at BlastHeight.
    return {GetTransform().Position().x, BlastHeight, BlastDepth};
}

void BulletController::SpawnBlast(std::string_view resource, Vector3 at) {
    SceneObject& blast = SpawnEffect(GetWorld(), resource, at);
    // The blast takes over the damage and the attacker now, since the shot itself is about to go.
    if (auto* explode = blast.GetComponent<Explode>()) {
        explode->dmg = damageBullet;
        explode->_tar = _tar;
    }
}

void BulletController::ExplodeBoom() {
    SpawnBlast(Resources::Boom, OnGround());
}

void BulletController::ExplodeBoss7() {
    SpawnBlast(Resources::ShellBlast, OnGround());
}

void BulletController::ExplodeBoom2() {
    SpawnBlast(Resources::BigBlast, OnGround());
}

void BulletController::ExplodeBoom3() {
    // This one stays where the shot burst, not dropped to BlastHeight.
    SpawnBlast(Resources::SmallBlast, GetTransform().Position());
}

void BulletController::ExplodeHammer() {
    SceneObject& blast = Instantiate(Resources::HammerBlast, GetTransform().Position());
    if (auto* explosion = blast.GetComponent<CompleteAnim>()) explosion->damage = damageBullet;
}

void BulletController::ExplodeSlow() {
    // Neither this nor ExplodeFire passes damage on: Strike has dealt it already.
    SpawnEffect(GetWorld(), Resources::SlowBlast, GetTransform().Position());
}

void BulletController::ExplodeFire() {
    SpawnEffect(GetWorld(), Resources::FireBlast, GetTransform().Position());
}

} // namespace bg
