#include "level/BulletDefense.hpp"

#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "level/BulletTuning.hpp"
#include "level/Explode.hpp"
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
    if (spent_) return;
    SceneObject& touched = other.GetObject();
    if (touched.CompareTag(Tags::Ground)) {
        if (type == TurretKind::Shell) ExplodeBoom();
        return;
    }
    if (!touched.CompareTag(Tags::Enemy) && !touched.CompareTag(Tags::Boss)) return;
    if (type == TurretKind::Shell) {
        ExplodeBoom();
        return;
    }
    auto* enemy = touched.GetComponent<EnemyController>();
    if (!enemy) return;
    if (type != TurretKind::Push) spent_ = true;
    enemy->Hit_Player(damageBullet, TurretHitWay, false, false);
    if (type == TurretKind::Push) {
        Transform& pushed = touched.GetTransform();
        const float x = pushed.Position().x + (isRight ? PushDistance : -PushDistance);
        Tweens::MoveX(pushed, x, PushSeconds).SetEase(Ease::OutQuad);
    } else {
        GetWorld().Destroy(GetObject());
    }
}

void BulletDefense::ExplodeBoom() {
    spent_ = true;
    const Vector3 at{GetTransform().Position().x, BlastHeight, BlastDepth};
    SceneObject& blast = Instantiate(Resources::TurretBlast, at);
    if (auto* explode = blast.GetComponent<Explode>()) {
        explode->dmg = damageBullet;
        explode->type = ExplodeKind::Turret;
    }
    GetWorld().Destroy(GetObject());
}

} // namespace bg
