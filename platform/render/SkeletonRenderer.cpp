/*
 * Draws a skeleton's regions as filled quads, shifted and in a single colour for a ghost. The
 * SkeletonAnimation on the same object supplies the regions and holds the colour, so colour calls
 * are forwarded to it, or to the base renderer while there is none. Draw asks MayShow first and
 * fetches the regions after that.
 */
#include "render/SkeletonRenderer.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "render/Painter.hpp"
#include "render/Screen.hpp"
#include "skeleton/SkeletonAnimation.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bg {

// A failed search is not remembered: it is repeated on each call until the component is found.
SkeletonAnimation* SkeletonRenderer::Animation() const {
    // Found on first use, so the two components may be added in either order.
    if (!animation_) animation_ = GetComponent<SkeletonAnimation>();
    return animation_;
}

void SkeletonRenderer::Start() {
    if (!Animation()) Log::Warning(GetObject().Name(), ": a SkeletonRenderer needs a SkeletonAnimation on its object");
}

Color SkeletonRenderer::GetColor() const {
    SkeletonAnimation* animation = Animation();
    return animation ? animation->GetColor() : Renderer::GetColor();
}

void SkeletonRenderer::SetColor(Color color) {
    if (SkeletonAnimation* animation = Animation()) {
        animation->SetColor(color);
    } else {
        Renderer::SetColor(color);
    }
}

bool SkeletonRenderer::MayShow(const SkeletonAnimation& animation, const View& view, Vector2 offset) const {
    // The skeleton's pictures lie within its reach of its origin, which the object's scale stretches and its
    // rotation and the flip do not.
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // A mirroring scale is negative, hence fabs, and the larger axis covers any rotation: reach 2
    // at scale (-3, 1) gives 6.
    const float reach = animation.GetSkeletonData().reach * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const float margin = reach * view.pixelsPerUnit;
    const Rect screen = Screen::Bounds();
    // The screen is grown by the reach so that testing the origin alone is enough: with a margin
    // of 100, an origin from x = -100 to 1380 passes.
    const Rect reachable{screen.x - margin, screen.y - margin, screen.width + 2 * margin, screen.height + 2 * margin};
    return reachable.Contains(view.ToScreen(transform.Position().XY() + offset));
}

void SkeletonRenderer::Draw(Painter& painter, const View& view, const Ghost* ghost) const {
    SkeletonAnimation* animation = Animation();
    if (!animation) return;
    const Vector2 offset = ghost ? ghost->offset : Vector2{};
    // Tested with the ghost's offset, so a ghost can show while its skeleton is off the screen,
    // and the other way round.
    if (!MayShow(*animation, view, offset)) return;
    for (const SkeletonRegion& region : animation->VisibleRegions()) {
        std::array<Vector2, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = view.ToScreen(region.corners[i] + offset);
        painter.FillPolygon(corners, ghost ? ghost->color : region.color);
    }
}

} // namespace bg
