#include "core/SceneNames.hpp"

#include "platform/physics/Physics2D.hpp"

namespace bg::Layers {

void Register() {
    Physics2D::SetLayerName(Player, "Player");
    Physics2D::SetLayerName(Enemy, "Enemy");
    Physics2D::SetLayerName(Ground, "Ground");
    Physics2D::SetLayerName(PlayerBullet, "PlayerBullet");
    Physics2D::SetLayerName(EnemyBullet, "EnemyBullet");
    Physics2D::SetLayerName(Pickup, "Pickup");
    Physics2D::SetLayerName(Touch, "Touch");
    Physics2D::SetLayerName(Tower, "Tower");
}

void ApplyCollisionRules(Physics2D& physics) {
    physics.IgnoreLayerCollision(Enemy, Enemy);
    physics.IgnoreLayerCollision(Enemy, Player);
    // Bullets meet the other side and the ground only.
    for (int layer : {Player, PlayerBullet, EnemyBullet, Pickup, Touch, Tower})
        physics.IgnoreLayerCollision(PlayerBullet, layer);
    for (int layer : {Enemy, EnemyBullet, Pickup, Touch})
        physics.IgnoreLayerCollision(EnemyBullet, layer);
    // Drops fall through the fighters and each other onto the ground.
    physics.IgnoreLayerCollision(Pickup, Enemy);
    physics.IgnoreLayerCollision(Pickup, Pickup);
    // The fighters walk up to the tower and through it; only the enemies' shots stop at it.
    for (int layer : {Enemy, Player, Pickup, Touch})
        physics.IgnoreLayerCollision(Tower, layer);
}

} // namespace bg::Layers
