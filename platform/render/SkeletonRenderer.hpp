#pragma once

#include "render/Renderer.hpp"

namespace bg {

class SkeletonAnimation;

/// Draws the skeleton of the SkeletonAnimation on its object: each visible slot's region as a quad in its
/// colours (skeleton, slot and skin attachment). Its colour is the skeleton's, so fading it fades the skeleton.
/// A skeleton that cannot reach into the camera's view in any pose is left out without being posed.
class SkeletonRenderer final : public Renderer {
public:
    Color GetColor() const override;
    void SetColor(Color color) override;

    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;
    void Start() override;

private:
    SkeletonAnimation* Animation() const;
    bool MayShow(const SkeletonAnimation& animation, const View& view, Vector2 offset) const;

    mutable SkeletonAnimation* animation_ = nullptr;
};

} // namespace bg
