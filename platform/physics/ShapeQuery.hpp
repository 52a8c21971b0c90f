#pragma once

#include <box2d/box2d.h>

#include <utility>

namespace bg {

/// Box2D's broad-phase query, handing each shape whose box overlaps the query box to `fn`, which returns whether
/// to go on.
template <class Fn>
class ShapeQuery final : public b2QueryCallback {
public:
    explicit ShapeQuery(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn_(*fixture); }

private:
    Fn fn_;
};

} // namespace bg
