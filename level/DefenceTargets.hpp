#pragma once

#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"

#include <cstdint>

namespace bg {

class EnemyController;
class SceneObject;
class Transform;

/// How the gate and the turrets find what to fight. Only a live enemy is ever a target: a dying one, which stays
/// listed while it fades, and one that is leaving the scene are passed over.
namespace DefenceTargets {

/// The enemy of the object if it is one that can still be fought, else null.
EnemyController* Live(SceneObject* object);
/// The first live enemy in the level's list horizontally nearer to x than range, or null.
SceneObject* FirstLiveWithin(float x, float range);
/// The one-bit mask of the enemies' layer, which the turrets' casts see alone.
std::uint32_t EnemyMask();
/// Where a point of a turret is: the point's object, or the turret itself when it has none.
Vector3 PointOr(const Ref<SceneObject>& point, const Transform& turret);

} // namespace DefenceTargets

} // namespace bg
