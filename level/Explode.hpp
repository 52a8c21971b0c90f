#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

/// A blast: one pass of area damage on its first frame, then only its look. The hero-hurting kinds hurt the hero,
/// and in defence the tower, within their horizontal reach; the turret kind hurts every enemy within its radius. The
/// spawner sets dmg, and the bullets' blasts also the attacker _tar.
class Explode final : public Component {
public:
    Ref<SceneObject> Player;
    /// The defended tower; looked for in defence only.
    Ref<SceneObject> Tower;
    /// The last horizontal distance measured.
    float distance = 0;
    int dmg = 0;
    /// BulletTuning::ExplodeKind, set on the template.
    int type = 0;
    Ref<SceneObject> _tar;

    void Start() override;
    /// Hurts the hero, and in defence the tower, if it stands nearer than distan.
    void KillPlayer(float distan);
    /// Hurts every live enemy within the turret blast's radius.
    void KillEnemy();
};

} // namespace bg
