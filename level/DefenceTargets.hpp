#pragma once

#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/physics/RaycastHit2D.hpp"

#include <cstdint>
#include <vector>

namespace bg {

class EnemyController;
class SceneObject;
class Transform;
class World;

/// How the gate and the turrets find what to fight. Only a live enemy is ever a target: a dying one, which stays
/// listed while it fades, and one that is leaving the scene are passed over.
namespace DefenceTargets {

/// The enemy of the object if it is one that can still be fought, else null.
EnemyController* Live(SceneObject* object);
/// The first live enemy in the level's list horizontally nearer to x than range, or null.
SceneObject* FirstLiveWithin(float x, float range);
/// Of what a cast met (nearest first), the nearest live enemy, or null.
const RaycastHit2D* NearestLive(const std::vector<RaycastHit2D>& hits);
/// The one-bit mask of the enemies' layer, which the turrets' casts see alone.
std::uint32_t EnemyMask();
/// What the turrets' box meets, swept from origin along one side this far on the enemies' layer, into `hits`
/// (kept from call to call, so a frame's cast allocates nothing), nearest first.
void CastAlongSide(World& world, Vector3 origin, bool isRight, float length, std::vector<RaycastHit2D>& hits);
/// Where a point of a turret is: the point's object, or the turret itself when it has none.
Vector3 PointOr(const Ref<SceneObject>& point, const Transform& turret);

} // namespace DefenceTargets

} // namespace bg
