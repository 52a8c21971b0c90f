#pragma once

#include "render/Renderer.hpp"

#include <array>

namespace bg {

/// A straight band of a width between two world points, drawn in its colour: beams and lasers. The points are the
/// renderer's own and do not follow its object.
class LineRenderer final : public Renderer {
public:
    static constexpr int PositionCount = 2;

    /// Across the band, in world units.
    float width = 0.1f;

    /// Sets end `index`, 0 or 1; any other index is ignored. Depth is kept but not drawn.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;

private:
    std::array<Vector3, PositionCount> points_{};
};

} // namespace bg
