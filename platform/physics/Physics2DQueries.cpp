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

/// Up to this many hits are sorted in place: a query made every frame allocates nothing, as the standard stable
/// sort's buffer would.
constexpr std::size_t InPlaceSortLimit = 32;

void SortByDistance(std::vector<RaycastHit2D>& hits) {
    const auto nearer = [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; };
    if (hits.size() > InPlaceSortLimit) {
        std::stable_sort(hits.begin(), hits.end(), nearer);
        return;
    }
    // Insertion: each hit goes after every one not further than it, so equal distances keep their order.
    for (auto at = hits.begin(); at != hits.end(); ++at)
        std::rotate(std::upper_bound(hits.begin(), at, *at, nearer), at, at + 1);
}

b2AABB PointBox(Vector2 point, float margin) {
    b2AABB box;
    box.lowerBound = {point.x - margin, point.y - margin};
    box.upperBound = {point.x + margin, point.y + margin};
    return box;
}

/// How near Box2D's polygons' cores come where it says they touch, and where its sweeps stop.
constexpr float TouchingGap = 2 * b2_polygonRadius;
constexpr float SweepGap = b2_polygonRadius;

bool Unturned(const b2Rot& q) {
    return q.s == 0 && q.c == 1;
}

/// The world bounds of a box fixture on an unturned body, or false for any other shape.
bool UnturnedBox(const b2Fixture& fixture, b2Vec2& lower, b2Vec2& upper) {
    if (fixture.GetType() != b2Shape::e_polygon || !Unturned(fixture.GetBody()->GetTransform().q)) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    if (polygon.m_count != 4) return false;
    lower = upper = polygon.m_vertices[0];
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 normal = polygon.m_normals[i];
        if (normal.x != 0 && normal.y != 0) return false;
        lower = b2Min(lower, polygon.m_vertices[i]);
        upper = b2Max(upper, polygon.m_vertices[i]);
    }
    const b2Vec2 at = fixture.GetBody()->GetPosition();
    lower += at;
    upper += at;
    return true;
}

/// The swept box of a box cast.
struct CastBox {
    b2PolygonShape shape;
    b2Transform start;
    b2Vec2 translation;
    b2AABB bounds;
    b2Vec2 half;

    CastBox(Vector2 origin, Vector2 size, float degrees, Vector2 unit, float distance) {
        half.Set(std::max(std::fabs(size.x) / 2, MinimumHalfExtent),
                 std::max(std::fabs(size.y) / 2, MinimumHalfExtent));
        shape.SetAsBox(half.x, half.y);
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
        b2Vec2 lower;
        b2Vec2 upper;
        if (Unturned(start.q) && UnturnedBox(fixture, lower, upper))
            return HitUnturned(fixture, lower, upper, origin, unit, distance, hit);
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

    /// The same for an unturned box against an unturned box, as the fighters' bodies are: the overlap and the
    /// time of the meeting are sums of intervals along the two axes, where Box2D's general routines would search
    /// for them. The gaps are Box2D's, so both ways give the same hits.
    bool HitUnturned(const b2Fixture& fixture, b2Vec2 lower, b2Vec2 upper, Vector2 origin, Vector2 unit, float distance,
                     RaycastHit2D& hit) const {
        const b2Vec2 centre = 0.5f * (lower + upper);
        const b2Vec2 reach = 0.5f * (upper - lower) + half;
        if (std::fabs(origin.x - centre.x) < reach.x + TouchingGap &&
            std::fabs(origin.y - centre.y) < reach.y + TouchingGap) {
            hit = StartHit(fixture, origin, unit);
            return true;
        }
        // The box's centre, swept along the line, against the fixture grown by the box and the gap.
        float enter = 0;
        float leave = distance;
        int axis = -1;
        for (int a = 0; a < 2; ++a) {
            const float from = a == 0 ? origin.x : origin.y;
            const float along = a == 0 ? unit.x : unit.y;
            const float low = (a == 0 ? centre.x - reach.x : centre.y - reach.y) - SweepGap;
            const float high = (a == 0 ? centre.x + reach.x : centre.y + reach.y) + SweepGap;
            if (along == 0) {
                if (from <= low || from >= high) return false;
                continue;
            }
            const float first = ((along > 0 ? low : high) - from) / along;
            const float last = ((along > 0 ? high : low) - from) / along;
            if (first > enter) {
                enter = first;
                axis = a;
            }
            leave = std::min(leave, last);
        }
        if (axis < 0 || enter > leave || distance <= 0) return false;
        // Where it meets the fixture's face, on the face's grown surface as Box2D puts it.
        const Vector2 at = origin + unit * enter;
        const float side = (axis == 0 ? unit.x : unit.y) > 0 ? -1.f : 1.f;
        Vector2 normal;
        Vector2 point{std::clamp(at.x, lower.x, upper.x), std::clamp(at.y, lower.y, upper.y)};
        if (axis == 0) {
            normal = {side, 0};
            point.x = (side < 0 ? lower.x : upper.x) + side * b2_polygonRadius;
        } else {
            normal = {0, side};
            point.y = (side < 0 ? lower.y : upper.y) + side * b2_polygonRadius;
        }
        hit = {&ColliderOf(fixture), point, normal, enter, enter / distance};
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
