#include "hero/PlayerController.hpp"

#include <algorithm>

namespace bg {

void PlayerController::getHit_Enemy(int damage, SceneObject* /*_Enemy*/) {
    if (isDeath) return;
    HealthMaxPlayer = std::max(0.0f, HealthMaxPlayer - static_cast<float>(std::max(damage, 0)));
    if (HealthMaxPlayer <= 0) isDeath = true;
}

} // namespace bg
