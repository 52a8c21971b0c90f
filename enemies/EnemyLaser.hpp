#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <array>
#include <cmath>

namespace bg {

/// The beam of an enemy's laser: a line between two points, drawn as its object's sprite stretched from the
/// first to the second.
class EnemyLaser final : public Component {
public:
    /// The beam's thickness across.
    float width = 0.18f;

    /// Point 0 is where the beam leaves, point 1 where it ends.
    void SetPosition(int index, Vector3 point) {
        if (index < 0 || index >= static_cast<int>(points_.size())) return;
        points_[static_cast<std::size_t>(index)] = point;
        const Vector3 from = points_[0];
        const Vector3 to = points_[1];
        Transform& transform = GetTransform();
        transform.SetPosition((from + to) / 2);
        transform.SetRotation(std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg);
        if (auto* beam = GetComponent<SpriteRenderer>()) beam->size = {Vector3::Distance(from, to), width};
    }

private:
    std::array<Vector3, 2> points_{};
};

} // namespace bg
