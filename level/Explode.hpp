#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

/// A blast: one pass of area damage on its first frame, then only its look. The hero-hurting kinds hurt the hero,
/// and in defence the tower, within their horizontal reach; the turret kind hurts every enemy within its radius. The
/// spawner sets dmg, and the bullets' blasts also the attacker _tar. Blasts come from the scene's shot pool: handed
/// out again, a copy forgets what its last hand-out was given and found, and strikes afresh on the frame a new one
/// would.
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
    /// The blast's one pass of damage, once a hand-out.
    void Begin();
    void OnSpawned() override;
    void OnDespawned() override;
    /// Hurts the hero, and in defence the tower, if it stands nearer than distan.
    void KillPlayer(float distan);
    /// Hurts every live enemy within the turret blast's radius.
    void KillEnemy();

private:
    bool begun_ = false;
    bool handedOut_ = false;
};

} // namespace bg
