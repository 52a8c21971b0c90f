#include "physics/Box2DWorld.hpp"
#include "physics/Collider2D.hpp"
#include "physics/ShapeQuery.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace bg {

namespace {

/// Box2D's ray cast, handing each shape the ray crosses to `fn`, which returns Box2D's clip fraction.
template <class Fn>
class RayQuery final : public b2RayCastCallback {
public:
    explicit RayQuery(Fn fn) : fn_(std::move(fn)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return fn_(*fixture, point, normal, fraction);
    }

private:
    Fn fn_;
};

constexpr float IgnoreShape = -1; // Box2D's "skip this one and go on"
constexpr float GoOn = 1;
// Half extents below Box2D's slop make a degenerate box.
constexpr float MinimumHalfExtent = b2_linearSlop;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

bool InMask(const b2Fixture& fixture, std::uint32_t layerMask) {
    return ((layerMask >> LayerOf(ColliderOf(fixture))) & 1u) != 0;
}

/// A cast's direction and length, or false for one that goes nowhere.
bool CastLine(Vector2 direction, float& distance, Vector2& unit) {
    unit = direction.Normalized();
    if (unit == Vector2{} || !(distance >= 0)) return false;
    distance = std::min(distance, Physics2D::MaxQueryDistance);
    return true;
}

RaycastHit2D MakeHit(const b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
    return {&ColliderOf(fixture), FromB2(point), FromB2(normal), fraction * length, fraction};
}

RaycastHit2D StartHit(const b2Fixture& fixture, Vector2 origin, Vector2 unit) {
    return {&ColliderOf(fixture), origin, -unit, 0, 0};
}

void SortByDistance(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

b2AABB PointBox(Vector2 point, float margin) {
    b2AABB box;
    box.lowerBound = {point.x - margin, point.y - margin};
    box.upperBound = {point.x + margin, point.y + margin};
    return box;
}

/// The swept box of a box cast.
struct CastBox {
    b2PolygonShape shape;
    b2Transform start;
    b2Vec2 translation;
    b2AABB bounds;

    CastBox(Vector2 origin, Vector2 size, float degrees, Vector2 unit, float distance) {
        shape.SetAsBox(std::max(std::fabs(size.x) / 2, MinimumHalfExtent),
                       std::max(std::fabs(size.y) / 2, MinimumHalfExtent));
        start.Set(ToB2(origin), degrees * Mathf::Deg2Rad);
        translation = ToB2(unit * distance);
        b2Transform end = start;
        end.p += translation;
        b2AABB atEnd;
        shape.ComputeAABB(&bounds, start, 0);
        shape.ComputeAABB(&atEnd, end, 0);
        bounds.Combine(atEnd);
    }

    /// The box's hit on one shape, if it meets it along the sweep.
    bool Hit(const b2Fixture& fixture, Vector2 origin, Vector2 unit, float distance, RaycastHit2D& hit) const {
        const b2Transform& placed = fixture.GetBody()->GetTransform();
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, start, placed)) {
            hit = StartHit(fixture, origin, unit);
            return true;
        }
        b2ShapeCastInput input;
        input.proxyA.Set(fixture.GetShape(), 0);
        input.proxyB.Set(&shape, 0);
        input.transformA = placed;
        input.transformB = start;
        input.translationB = translation;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input) || output.lambda > 1) return false;
        hit = MakeHit(fixture, output.point, output.normal, output.lambda, distance);
        return true;
    }
};

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    AttachPending();
    Vector2 unit;
    if (!CastLine(direction, distance, unit)) return {};
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) return StartHit(*inside->fixture_, origin, unit);
    if (distance == 0) return {};
    RaycastHit2D nearest;
    RayQuery query([&](const b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction) {
        if (!InMask(fixture, layerMask)) return IgnoreShape;
        nearest = MakeHit(fixture, point, normal, fraction, distance);
        return fraction; // only nearer shapes from here on
    });
    box2d_->world.RayCast(&query, ToB2(origin), ToB2(origin + unit * distance));
    return nearest;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits, float distance,
                          std::uint32_t layerMask) {
    AttachPending();
    hits.clear();
    Vector2 unit;
    if (!CastLine(direction, distance, unit)) return 0;
    // Box2D's rays miss the shapes they start in; those come first, at distance 0.
    const b2Vec2 start = ToB2(origin);
    ShapeQuery inside([&](const b2Fixture& fixture) {
        if (InMask(fixture, layerMask) && fixture.TestPoint(start)) hits.push_back(StartHit(fixture, origin, unit));
        return true;
    });
    box2d_->world.QueryAABB(&inside, PointBox(origin, b2_linearSlop));
    if (distance > 0) {
        RayQuery query([&](const b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction) {
            if (!InMask(fixture, layerMask)) return IgnoreShape;
            hits.push_back(MakeHit(fixture, point, normal, fraction, distance));
            return GoOn;
        });
        box2d_->world.RayCast(&query, start, ToB2(origin + unit * distance));
    }
    SortByDistance(hits);
    return static_cast<int>(hits.size());
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                std::uint32_t layerMask) {
    AttachPending();
    Vector2 unit;
    if (!CastLine(direction, distance, unit)) return {};
    const CastBox box(origin, size, angle, unit, distance);
    RaycastHit2D nearest;
    ShapeQuery query([&](const b2Fixture& fixture) {
        RaycastHit2D hit;
        if (InMask(fixture, layerMask) && box.Hit(fixture, origin, unit, distance, hit) &&
            (!nearest || hit.distance < nearest.distance))
            nearest = hit;
        return true;
    });
    box2d_->world.QueryAABB(&query, box.bounds);
    return nearest;
}

int Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, std::vector<RaycastHit2D>& hits,
                          float distance, std::uint32_t layerMask) {
    AttachPending();
    hits.clear();
    Vector2 unit;
    if (!CastLine(direction, distance, unit)) return 0;
    const CastBox box(origin, size, angle, unit, distance);
    ShapeQuery query([&](const b2Fixture& fixture) {
        RaycastHit2D hit;
        if (InMask(fixture, layerMask) && box.Hit(fixture, origin, unit, distance, hit)) hits.push_back(hit);
        return true;
    });
    box2d_->world.QueryAABB(&query, box.bounds);
    SortByDistance(hits);
    return static_cast<int>(hits.size());
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask) {
    if (!(radius > 0)) return OverlapPoint(point, layerMask);
    AttachPending();
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    Collider2D* found = nullptr;
    ShapeQuery query([&](const b2Fixture& fixture) {
        if (!InMask(fixture, layerMask) ||
            !b2TestOverlap(fixture.GetShape(), 0, &circle, 0, fixture.GetBody()->GetTransform(), identity))
            return true;
        found = &ColliderOf(fixture);
        return false;
    });
    box2d_->world.QueryAABB(&query, PointBox(point, radius));
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    AttachPending();
    const b2Vec2 at = ToB2(point);
    Collider2D* found = nullptr;
    ShapeQuery query([&](const b2Fixture& fixture) {
        if (!InMask(fixture, layerMask) || !fixture.TestPoint(at)) return true;
        found = &ColliderOf(fixture);
        return false;
    });
    box2d_->world.QueryAABB(&query, PointBox(point, b2_linearSlop));
    return found;
}

} // namespace bg
