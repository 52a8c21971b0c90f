// The block shield an enemy raises round the hero: while it stands, the frame step keeps the hero within a band
// round where it was caught.
#include "hero/PlayerController.hpp"

#include "core/GameManager.hpp"
#include "platform/object/World.hpp"

namespace bg {

using namespace HeroTuning;

void PlayerController::InstanceShieldBlockPlayer() {
    if (SceneObject* standing = shieldBlock.Get()) GetWorld().Destroy(*standing);
    shieldBlock = nullptr;
    const Vector3 here = GetTransform().Position();
    posShield = here;
    if (bigShieldBlock) shieldBlock = Instantiate(bigShieldBlock, {here.x, blockHeight, blockDepth});
    GameManager::isBlock = true;
    blocked_ = true;
    CancelInvoke(&PlayerController::AfterBlockPlayer);
    Invoke(&PlayerController::AfterBlockPlayer, blockSeconds);
}

void PlayerController::AfterBlockPlayer() {
    GameManager::isBlock = false;
    blocked_ = false;
    if (SceneObject* standing = shieldBlock.Get()) GetWorld().Destroy(*standing);
    shieldBlock = nullptr;
}

} // namespace bg
