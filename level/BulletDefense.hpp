#pragma once

#include "platform/object/Component.hpp"

namespace bg {

class BulletLink;

/// The turrets' and the gate's bullet: it only ever hurts enemies. By its kind (BulletTuning::TurretKind) it hits
/// one enemy and goes, hits each enemy it passes and pushes it back, or bursts into the turret blast on the first
/// enemy or on the ground. It goes by itself after its lifetime.
class BulletDefense final : public Component {
public:
    int type = 0;
    /// Set by the turret that fires it.
    int damageBullet = 0;
    /// Set by the gate: the bullet flies to the right, and pushes enemies that way.
    bool isRight = false;
    /// The shot's view id, the same on every client, when a linked turret fired it (0 otherwise).
    int viewId = 0;
    /// The bullet's line to the match's other clients, if it has one: then one client resolves its contacts.
    BulletLink* link = nullptr;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    /// The turret blast at the bullet's x on the ground; the bullet goes.
    void ExplodeBoom();
    /// The hit on `touched` of a plain or push bullet: a plain one goes, a push one flies on.
    void Strike(SceneObject& touched);

private:
    /// Gone on a contact: later contacts of the step find it spent.
    bool spent_ = false;
};

} // namespace bg
