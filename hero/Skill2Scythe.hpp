#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

class Vacham;

/// The scythe of the scythe's second skill: it rides at the hero's side, and its two hitboxes deal its damage to
/// whatever they touch.
class Skill2Scythe final : public Component {
public:
    /// Set by the hero in the frame it is made; handed to the hitboxes on the first frame.
    int damage = 0;
    Ref<Vacham> vacham1;
    Ref<Vacham> vacham2;

    void Start() override;
};

} // namespace bg
