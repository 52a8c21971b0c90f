#include "level/UIGamePlayController.hpp"

#include "core/GameManager.hpp"

namespace bg {

void UIGamePlayController::StartInstanceStage1() {
    if (joystick) joystick->SetActive(true);
}

void UIGamePlayController::Win() {
    GameManager::isStop = true;
}

} // namespace bg
