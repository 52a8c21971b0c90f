#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

/// Spins its object about the y axis, frame by frame, at a fixed rate. The side view shows a turn about y as
/// the object's width folding through the cosine of the angle, like a coin spinning; the z part is the object's
/// own rotation in the view.
class Rotate final : public Component {
public:
    static constexpr float TurnDegreesPerSecond = 180;

    void Awake() override;
    void Update() override;

private:
    /// Euler angles in degrees. The y part grows without wrapping; the shown turn is the same as for the wrapped
    /// angle, since only its cosine shows.
    Vector3 angle;
    Vector3 baseScale_;
};

} // namespace bg
