/*
 * Creates the objects that the hero's guns and hammer send out, placed and pushed according to the
 * side the hero faces. The pistol, shotgun and laser methods ask Empty first and call Spend last,
 * while the charged shot, music, electric and hammer methods leave the bullet count alone. Shoot
 * is the common path for objects with a BulletController, setting their damage, type and owner.
 * Shots that depend on facing are mirrored by offset, force or scale.
 */
#include "hero/PlayerController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "level/BulletController.hpp"
#include "level/BulletKinds.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace HeroTuning;

namespace {

void Push(SceneObject& object, Vector2 force) {
    // An object without a rigid body is simply not pushed.
    if (auto* body = object.GetComponent<RigidBody2D>()) body->AddForce(force);
}

} // namespace

Vector3 PlayerController::Muzzle(Vector3 pos) const {
    // Offsets are written for a hero facing right. With the hero at x 10, an offset of 2 puts the
    // shot at 12, or at 8 when facing left.
    return GetTransform().Position() + (isright ? pos : Vector3{-pos.x, pos.y, pos.z});
}

BulletController* PlayerController::Shoot(const TemplateRef& shot, Vector3 at, float rotation, Vector2 push, int damage,
                                          int type) {
    if (!shot) return nullptr;
    SceneObject& object = Instantiate(shot, at, rotation);
    Push(object, push);
    auto* bullet = object.GetComponent<BulletController>();
    // A null result does not mean that nothing was made: without a BulletController the object is
    // already in the scene and pushed. Callers must test the pointer before using it.
    if (!bullet) return nullptr;
    bullet->damageBullet = damage;
    // KeepType leaves the type that the template came with.
    if (type != KeepType) bullet->type = type;
    if (SceneObject* owner = StrikesFor()) bullet->_parent = *owner;
    return bullet;
}

bool PlayerController::Empty() {
    // Another player's hero fires what its player's copy let through: this copy's count may lag behind.
    if (countBullet > 0 || !OwnsHero()) return false;
    PlaySound(&AudioController::SoundErrorGun);
    return true;
}

void PlayerController::Spend() {
    // Shots are free while isPower is set. The test against 0 matters because Empty lets another
    // player's hero fire at a count of 0, which would otherwise go negative.
    if (!isPower && countBullet > 0) --countBullet;
}

void PlayerController::ShowBulletPistol(Vector3 pos, bool sound) {
    if (Empty()) return;
    // The flag works in reverse: passing true skips the gun's sound, and with it the tutorial step
    // set below.
    if (!sound) {
        if (idGun == HeroItems::pistolGunId) {
            PlaySound(&AudioController::SoundGun4);
            // The first-play tutorial moves on once the starting gun has fired.
            GameManager::TutorialNoSave = tutorialGunStep;
        } else if (idGun == HeroItems::machineGunId) {
            PlaySound(&AudioController::SoundGun1);
        } else {
            PlaySound(&AudioController::SoundGun2);
        }
    }
    const bool machine = idGun == HeroItems::machineGunId;
    // Only the template depends on this gun id; damage and push are the same for all guns that
    // come through here.
    const TemplateRef& shot = idGun == HeroItems::secondBulletGunId ? bullet2 : bullet1;
    if (machine) EjectShell();
    BulletController* bullet =
        Shoot(shot, Muzzle(pos), 0, {Forward(pistolForce), 0}, damagePlayerGun, machine ? KeepType : idGun);
    // Facing left, the bullet keeps its template's scale. The charged shot does the opposite and
    // changes scale only on the left.
    if (bullet && isright) bullet->GetTransform().SetLocalScale(pistolScaleRight);
    Spend();
}

void PlayerController::EjectShell() {
    if (!cartouche) return;
    SceneObject& shell = Instantiate(cartouche, Facing(cartoucheOffsetRight, cartoucheOffsetLeft),
                                     static_cast<float>(Random::Range(cartoucheAngleMin, cartoucheAngleMax)));
    const float vx = Random::Range(cartouchePushMinX, cartouchePushMaxX);
    const float vy = Random::Range(cartouchePushMinY, cartouchePushMaxY);
    // One force multiplies both random parts, so it changes the strength of the throw but not its
    // direction.
    Push(shell, Vector2{vx, vy} * cartoucheForce);
    Destroy(shell, cartoucheLife);
}

void PlayerController::ShowBulletShotGun() {
    if (Empty()) return;
    PlaySound(&AudioController::SoundGun3);
    const Vector3 offset = isright ? pelletOffsetRight : pelletOffsetLeft;
    // The table holds directions for one side. Forward turns only the horizontal part, so the
    // spread keeps its vertical shape either way.
    for (const Pellet& pellet : pelletTable)
        LoadBullet(offset, {Forward(pellet.direction.x), pellet.direction.y}, pellet.force);
    // A whole volley costs one bullet.
    Spend();
}

void PlayerController::LoadBullet(Vector3 pos, Vector2 dir, float force) {
    // Turns the pellet along its flight: (1, 0) gives 0 degrees, (0, 1) gives 90 and (-1, 0) gives
    // 180.
    const float angle = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
    // The direction is not normalised, so a longer vector in the table also means a harder push.
    if (BulletController* pellet =
            Shoot(bullet1, GetTransform().Position() + pos, angle, dir * force, damagePlayerGun, idGun))
        pellet->GetTransform().SetLocalScale(pelletScale);
}

void PlayerController::ShowbulletLaze(Vector3 pos) {
    if (Empty()) return;
    PlaySound(&AudioController::SoundGun5);
    if (laze) {
        SceneObject& blast = Instantiate(laze, Muzzle(pos));
        // The mirrored scale is set before the blast is parented to the hero.
        if (!isright) blast.GetTransform().SetLocalScale(laserScaleLeft);
        // The blast moves with the hero.
        blast.GetTransform().SetParent(&GetTransform());
        // The laser strikes through CompleteAnim instead of a BulletController, so Shoot cannot be
        // used and damage, side and owner are filled in here.
        if (auto* strike = blast.GetComponent<CompleteAnim>()) {
            strike->isR = isright;
            strike->damage = HeroRules::ScaledDamage(damagePlayerGun, 1, laserDamageDivisor);
            if (SceneObject* owner = StrikesFor()) strike->_parent = *owner;
        }
    }
    Spend();
}

void PlayerController::ShowBulletRM(int type, int hs) {
    // Type 0 gives level 1 and type 1 gives level 2; every other value, negative ones included,
    // gives level 3.
    const int level = type == 0 ? 1 : type == 1 ? 2 : 3;
    PlaySound(level == 3 ? &AudioController::SoundGun6Special : &AudioController::SoundGun6);
    // The level picks only the template and the sound. Damage grows through hs, which is passed as
    // the factor on the gun's damage.
    const TemplateRef& shot = level == 1 ? bulletRMlv1 : level == 2 ? bulletRMlv2 : bulletRMlv3;
    BulletController* bullet =
        Shoot(shot, Facing(chargedShotOffsetRight, chargedShotOffsetLeft), 0, {Forward(chargedShotForce), 0},
              HeroRules::ScaledDamage(damagePlayerGun, hs, chargedShotDivisor), KeepType);
    if (bullet && !isright) bullet->GetTransform().SetLocalScale(chargedShotScaleLeft);
}

void PlayerController::ShowBulletMusic() {
    if (bulletMusic1) {
        SceneObject& note = Instantiate(bulletMusic1, Facing(noteOffsetRight, noteOffsetLeft),
                                        isright ? noteRotationRight : noteRotationLeft);
        // The same lifetime is used for the carrier below, so the visible note and the part that
        // strikes go together.
        Destroy(note, noteLife);
    }
    // The carrier deals the damage; the note is only seen.
    if (BulletController* carrier = Shoot(bullet1, Facing(noteCarrierOffsetRight, noteCarrierOffsetLeft), 0,
                                          {Forward(noteForce), 0}, damagePlayerGun, BulletKinds::MusicNote)) {
        // Recolours the shared bullet1 template's copy, not the template used by the other guns.
        if (auto* sprite = carrier->GetComponent<SpriteRenderer>()) sprite->SetColor(noteCarrierColor);
        Destroy(carrier->GetObject(), noteLife);
    }
}

void PlayerController::ShowBulletMusic2() {
    // The stream gets no push and no lifetime here; music keeps hold of the newest one.
    if (bulletMusic2)
        music = Instantiate(bulletMusic2, Facing(streamOffsetRight, streamOffsetLeft),
                            isright ? streamRotationRight : streamRotationLeft);
}

void PlayerController::ShowBulletElectric() {
    if (!bulletElectric) return;
    SceneObject& beam = Instantiate(bulletElectric, Facing(beamOffsetRight, beamOffsetLeft));
    if (!isright) beam.GetTransform().SetLocalScale(beamScaleLeft);
    // Held in electric for the same reason as the stream: the beam has no lifetime of its own set
    // here.
    electric = beam;
}

void PlayerController::ShowBulletHammer() {
    // Uses the melee weapon's damage, not the gun's, and costs no bullet, since the hammer belongs
    // to a skill.
    BulletController* hammer = Shoot(bulletHammer, Facing(hammerOffsetRight, hammerOffsetLeft), 0,
                                     {Forward(hammerForce), 0}, damagePlayerWp, KeepType);
    if (hammer && isright) hammer->GetTransform().SetLocalScale(hammerScaleRight);
}

} // namespace bg
