#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

/// The level director. It holds what the hero reaches of it so far: the end of the first-play tutorial.
class UIGamePlayController final : public Component {
public:
    /// The movement joystick, hidden while the first-play tutorial runs.
    Ref<SceneObject> joystick;

    /// The first-play tutorial is over: the player may move.
    void StartInstanceStage1();
    /// The run is won: play stops.
    void Win();
};

} // namespace bg
