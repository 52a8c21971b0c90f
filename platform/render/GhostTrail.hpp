#pragma once

#include "render/Renderer.hpp"

#include <array>
#include <vector>

namespace bg {

/// Afterimages of its object: while on, it notes where the object is every `interval` seconds and draws the
/// object's shapes again at those places in its own colour, fading over `lifetime`. Switched off, the ghosts
/// already left fade out. It draws at its own sorting place, behind its object by default.
class GhostTrail final : public Renderer {
public:
    static constexpr int MaxGhosts = 8;

    float interval = 0.04f;
    float lifetime = 0.25f;

    GhostTrail();

    void SetOn(bool on);
    bool IsOn() const { return on_; }
    /// Ghosts still showing.
    int GhostCount() const;

    void LateUpdate() override;
    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;
    bool LeavesGhost() const override { return false; }

private:
    struct Noted {
        Vector2 position;
        double time = 0;
    };
    void CollectShapes(const SceneObject& object) const;

    bool on_ = false;
    double lastNoted_ = 0;
    std::array<Noted, MaxGhosts> ghosts_{};
    int newest_ = -1;
    int count_ = 0;
    mutable std::vector<const Renderer*> shapes_;
};

} // namespace bg
