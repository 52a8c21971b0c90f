/*
 * Two endless tweens share the pet's transform, one moving x and one y, and each one's completion
 * callback starts its next leg.
 */
#include "menus/shop/PetShopController.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace bg {

void PetShopController::Start() {
    FlipMove();
    UpDown();
}

void PetShopController::FlipMove() {
    Transform& self = GetTransform();
    // Standing exactly on point.x counts as the right side: from x -4.6 the first leg goes left to
    // -5.4, the next right to -3.8.
    const bool right = self.Position().x < point.x;
    const float to = right ? point.x + PetPaceRight : point.x - PetPaceLeft;
    Vector3 scale = self.LocalScale();
    scale.x = right ? std::fabs(scale.x) : -std::fabs(scale.x);
    self.SetLocalScale(scale);
    Tweens::MoveX(self, to, PetPaceTime).SetEase(Ease::InOutSine).OnComplete([this] { FlipMove(); });
}

void PetShopController::UpDown() {
    up_ = !up_;
    Tweens::MoveY(GetTransform(), point.y + (up_ ? PetBobHigh : PetBobLow), PetBobTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { UpDown(); });
}

} // namespace bg
