/*
 * Answers the turrets' searches for enemies from box casts shared within a frame. Nearest and All
 * both go through Along, which finds or makes the cast, then through EnemyOf, which turns hits
 * into live enemies. BeginFrame empties the cache by resetting the count in use.
 */
#include "level/TurretSight.hpp"

#include "enemies/EnemyController.hpp"
#include "level/DefenceTargets.hpp"
#include "level/DefenceTuning.hpp"
#include "platform/physics/Physics2D.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

namespace {

using namespace DefenceTuning;

/// As far as any turret looks.
constexpr float SightLength = std::max({NormalCastLength, CannonRange, IceReachMax});
/// Turrets nearer than this to each other look from the same place.
constexpr float SamePlace = 1e-3f;

} // namespace

TurretSight::Sight& TurretSight::Along(Vector3 origin, bool isRight) {
    const Vector2 from = origin.XY();
    for (std::size_t i = 0; i < used_; ++i) {
        Sight& sight = sights_[i];
        if (sight.isRight == isRight && std::fabs(sight.origin.x - from.x) < SamePlace &&
            std::fabs(sight.origin.y - from.y) < SamePlace)
            return sight;
    }
    // Entries past used_ are left from earlier frames and get overwritten. Growing the vector can
    // move its elements, so a returned reference holds only until the next call to Along.
    if (used_ == sights_.size()) sights_.emplace_back();
    Sight& sight = sights_[used_++];
    sight.origin = from;
    sight.isRight = isRight;
    world_.GetSystem<Physics2D>().BoxCastAll(from, CastBox, CastAngle, {isRight ? 1.f : -1.f, 0}, sight.hits,
                                             SightLength, DefenceTargets::EnemyMask());
    sight.met.assign(sight.hits.size(), Met{});
    return sight;
}

EnemyController* TurretSight::EnemyOf(Sight& sight, std::size_t i) {
    Met& met = sight.met[i];
    // The looked flag tells a hit without an enemy from one not yet looked up, so neither is
    // searched twice.
    if (!met.looked) met = {DefenceTargets::Live(&sight.hits[i].GetObject()), true};
    // One struck down earlier in the frame is seen no more.
    return met.enemy && !met.enemy->isdeath ? met.enemy : nullptr;
}

SceneObject* TurretSight::Nearest(Vector3 origin, bool isRight, float length) {
    Sight& sight = Along(origin, isRight);
    // Hits are ordered by distance, so the first one beyond length ends the search: with hits at
    // 2, 5 and 9 and a length of 6, the third is never looked up.
    for (std::size_t i = 0; i < sight.hits.size() && sight.hits[i].distance <= length; ++i) {
        if (EnemyController* enemy = EnemyOf(sight, i)) return &enemy->GetObject();
    }
    return nullptr;
}

void TurretSight::All(Vector3 origin, bool isRight, float length, std::vector<EnemyController*>& seen) {
    seen.clear();
    Sight& sight = Along(origin, isRight);
    for (std::size_t i = 0; i < sight.hits.size() && sight.hits[i].distance <= length; ++i) {
        if (EnemyController* enemy = EnemyOf(sight, i)) seen.push_back(enemy);
    }
}

} // namespace bg
