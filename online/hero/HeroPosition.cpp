/*
 * Reads the parent object's streamed position as a target and draws the copies this client does
 * not own towards it; nothing moves until a first finite position has been read.
 */
#include "online/hero/HeroPosition.hpp"

#include "platform/net/NetworkView.hpp"
#include "platform/object/SceneObject.hpp"

#include <cmath>

namespace bg {

void HeroPosition::StreamState(StateStream& stream) {
    Transform* hero = GetTransform().Parent();
    if (!hero) return;
    const Vector3 at = hero->Position();
    float x = at.x;
    float y = at.y;
    stream.Serialize(x);
    stream.Serialize(y);
    // Both values are serialized before this return, so reader and writer stay in step; a
    // non-finite pair keeps the last target.
    if (stream.IsWriting() || !std::isfinite(x) || !std::isfinite(y)) return;
    target_ = {x, y};
    known_ = true;
}

void HeroPosition::LateUpdate() {
    const NetworkView* view = GetComponent<NetworkView>();
    Transform* hero = GetTransform().Parent();
    if (!known_ || !hero || !view || view->IsMine()) return;
    Vector3 at = hero->Position();
    const Vector2 gap{target_.x - at.x, target_.y - at.y};
    if (std::fabs(gap.x) <= Tolerance && std::fabs(gap.y) <= SnapDistance) return;
    // A gap of 3 on either axis sets both; a gap of 1 along x moves 0.2 and leaves 0.8.
    if (std::fabs(gap.x) > SnapDistance || std::fabs(gap.y) > SnapDistance) {
        at.x = target_.x;
        at.y = target_.y;
    } else {
        // Only along the ground: the copy's own jump and fall keep their heights.
        at.x += gap.x * EaseShare;
    }
    hero->SetPosition(at);
}

} // namespace bg
