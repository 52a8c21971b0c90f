#include "level/UIGamePlayController.hpp"

namespace bg {

void UIGamePlayController::StartInstanceStage1() {
    if (joystick) joystick->SetActive(true);
}

} // namespace bg
