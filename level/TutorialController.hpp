#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

/// The first-run tutorial's pointing hand. The screen that places it names itself as the hand's target: a tap on
/// the hand performs that screen's pointed control.
class TutorialController final : public Component {
public:
    Ref<SceneObject> _target;
};

} // namespace bg
