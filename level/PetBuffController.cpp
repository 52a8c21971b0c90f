/*
 * Keeps a pet close to the hero with two tweens that run apart from each other, a sideways glide
 * and an up-and-down bob, each starting its successor from its own completion callback. Update
 * steps in only when the hero is beyond the leash or no glide is under way; otherwise FlipMove
 * keeps the crossings going. Start finds the hero before the first bob, whose height is measured
 * from it.
 */
#include "level/PetBuffController.hpp"

#include "core/SceneNames.hpp"
#include "level/PetTuning.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace PetTuning;

void PetBuffController::Start() {
    Player = GetWorld().FindWithTag(Tags::Player);
    UpDown();
}

void PetBuffController::Update() {
    const SceneObject* hero = Player.Get();
    if (!hero) return;
    Transform& self = GetTransform();
    const float heroX = hero->GetTransform().Position().x;
    const float x = self.Position().x;
    distance = std::fabs(x - heroX);
    if (distance > LeashDistance) {
        // The glide must end first, or it would go on setting x against the steps below. Clearing
        // isMove lets the first frame back within the leash start a new glide; the bob runs on
        // meanwhile.
        _tweenMove.Kill();
        isMove = false;
        const float step = CatchUpSpeed * Time::deltaTime;
        if (x < heroX) {
            self.Translate({step, 0, 0});
            turnRight();
        } else {
            self.Translate({-step, 0, 0});
            turnLeft();
        }
        return;
    }
    if (isMove) return;
    // Beside the hero, on the side it is on.
    GlideTo(x < heroX ? heroX - SideOffset : heroX + SideOffset, SideSeconds);
}

void PetBuffController::FlipMove() {
    const SceneObject* hero = Player.Get();
    if (!hero) return;
    const float heroX = hero->GetTransform().Position().x;
    // The goal is fixed when the glide starts: a pet at 3.8 with the hero at 5 heads for 6, even
    // if the hero moves meanwhile.
    GlideTo(GetTransform().Position().x < heroX ? heroX + CrossOffset : heroX - CrossOffset, CrossSeconds);
}

void PetBuffController::GlideTo(float x, float seconds) {
    Transform& self = GetTransform();
    x > self.Position().x ? turnRight() : turnLeft();
    _tweenMove.Kill();
    _tweenMove = Tweens::MoveX(self, x, seconds).SetEase(Ease::InOutSine).OnComplete([this] { FlipMove(); });
    isMove = true;
}

void PetBuffController::UpDown() {
    const SceneObject* hero = Player.Get();
    const float heroY = hero ? hero->GetTransform().Position().y : GetTransform().Position().y;
    const float height = BobHeights[static_cast<std::size_t>(Random::Range(0, static_cast<int>(BobHeights.size())))];
    Tweens::MoveY(GetTransform(), heroY + height, BobSeconds).SetEase(Ease::InOutSine).OnComplete([this] { UpDown(); });
}

void PetBuffController::turnRight() {
    // A type outside 0 to 1 takes the nearest pair of scales instead of reading past the table.
    GetTransform().SetLocalScale(FacingScales[static_cast<std::size_t>(std::clamp(type, 0, 1))][0]);
}

void PetBuffController::turnLeft() {
    GetTransform().SetLocalScale(FacingScales[static_cast<std::size_t>(std::clamp(type, 0, 1))][1]);
}

} // namespace bg
