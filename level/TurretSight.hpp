#pragma once

#include "platform/object/Math.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RaycastHit2D.hpp"

#include <cstddef>
#include <vector>

namespace bg {

class EnemyController;
class SceneObject;

/// What the turrets see along one side: the turrets' box swept on the enemies' layer from where they look, out to
/// the longest reach any turret has. It is cast once a frame for all the turrets that look from the same place the
/// same way (the tower's slots look in pairs), and each enemy it meets is looked up once; a turret takes what lies
/// within its own reach. Only live enemies are seen: a dying one has no body left to meet, and one leaving the
/// scene is passed over.
class TurretSight final : public WorldSystem {
public:
    explicit TurretSight(World& world) : world_(world) {}

    /// The nearest live enemy within `length`, or null.
    SceneObject* Nearest(Vector3 origin, bool isRight, float length);
    /// Every live enemy within `length`, nearest first, in `seen` (cleared first).
    void All(Vector3 origin, bool isRight, float length, std::vector<EnemyController*>& seen);

    /// A new frame: everything has moved.
    void BeginFrame() override { used_ = 0; }
    void BeforeSceneUnload() override { used_ = 0; }

private:
    struct Met {
        EnemyController* enemy = nullptr;
        bool looked = false;
    };
    struct Sight {
        Vector2 origin;
        bool isRight = false;
        /// What the box met, nearest first, and each one's enemy once looked up (null for none or a dead one).
        std::vector<RaycastHit2D> hits;
        std::vector<Met> met;
    };
    Sight& Along(Vector3 origin, bool isRight);
    /// The i-th hit's enemy, looked up the first time it is asked for.
    EnemyController* EnemyOf(Sight& sight, std::size_t i);

    World& world_;
    /// Kept from frame to frame, so a frame's casts allocate nothing once the sights are made.
    std::vector<Sight> sights_;
    std::size_t used_ = 0;
};

} // namespace bg
