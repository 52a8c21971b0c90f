#pragma once

#include "platform/object/Math.hpp"

namespace bg {

class SceneObject;

/// A turret's line to the other clients of a match of several, when it has one. One client decides what the
/// turret does (the master client of the co-op match) and sends each decision; every client, the sender too, then
/// makes it on its own copies through the turret's Linked steps. Without a link a turret decides and acts alone.
class TurretLink {
public:
    virtual ~TurretLink() = default;
    /// This client's turret makes the decisions.
    virtual bool Decides() const = 0;
    /// A decided effect on an enemy: the frost, the beam or the lightning.
    virtual void SendHit(SceneObject& enemy) = 0;
    /// A decided shot: the basic turret's aim and angle, or the cannon's target point.
    virtual void SendShot(Vector3 aim, float angle) = 0;
};

/// The same for a turret's bullet: one client resolves its contacts and sends each hit.
class BulletLink {
public:
    virtual ~BulletLink() = default;
    virtual bool Decides() const = 0;
    /// A decided hit on an enemy, or the shell's burst (enemy null).
    virtual void SendHit(SceneObject* enemy) = 0;
};

} // namespace bg
