/*
 * Resolves a turret bullet's contacts, first by who may decide them and then by the bullet's type.
 * Without a link, a contact leads straight to ExplodeBoom or Strike; with one, the deciding client
 * sends the hit out instead, and the others ignore the contact. spent_ stops a shell or plain
 * bullet from counting a second contact in the same step; a push bullet is left unspent.
 */
#include "level/BulletDefense.hpp"

#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "level/BulletTuning.hpp"
#include "level/Explode.hpp"
#include "level/ShotPool.hpp"
#include "level/TurretLink.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

using namespace BulletTuning;

void BulletDefense::Start() {
    GetWorld().Destroy(GetObject(), TurretBulletLife);
}

void BulletDefense::OnTriggerEnter2D(Collider2D& other) {
    if (spent_ || (link && !link->Decides())) return;
    SceneObject& touched = other.GetObject();
    const bool ground = touched.CompareTag(Tags::Ground);
    if (!ground && !touched.CompareTag(Tags::Enemy) && !touched.CompareTag(Tags::Boss)) return;
    if (type == TurretKind::Shell) {
        // A shell bursts once, on what it meets first.
        if (!link) return ExplodeBoom();
        spent_ = true;
        // A null target stands for the burst of a shell, whatever it met.
        link->SendHit(nullptr);
        return;
    }
    if (ground) return;
    if (link) {
        if (type != TurretKind::Push) spent_ = true;
        link->SendHit(&touched);
        return;
    }
    Strike(touched);
}

void BulletDefense::Strike(SceneObject& touched) {
    auto* enemy = touched.GetComponent<EnemyController>();
    if (!enemy) return;
    if (type != TurretKind::Push) spent_ = true;
    enemy->Hit_Player(damageBullet, TurretHitWay, false, false);
    if (type == TurretKind::Push) {
        Transform& pushed = touched.GetTransform();
        // A bullet to the right sends an enemy at x 5 toward 5 plus PushDistance, one to the left
        // toward 5 minus it.
        const float x = pushed.Position().x + (isRight ? PushDistance : -PushDistance);
        Tweens::MoveX(pushed, x, PushSeconds).SetEase(Ease::OutQuad);
    } else {
        GetWorld().Destroy(GetObject());
    }
}

void BulletDefense::ExplodeBoom() {
    spent_ = true;
    const Vector3 at{GetTransform().Position().x, BlastHeight, BlastDepth};
    SceneObject& blast = SpawnEffect(GetWorld(), Resources::TurretBlast, at);
    if (auto* explode = blast.GetComponent<Explode>()) {
        explode->dmg = damageBullet;
        explode->type = ExplodeKind::Turret;
    }
    GetWorld().Destroy(GetObject());
}

} // namespace bg
