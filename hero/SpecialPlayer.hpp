#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

/// What a weapon skeleton carries for the hero: the weapon's special effect object, and the effects shown while
/// the weapon is at its top level (the second may be unset).
class SpecialPlayer final : public Component {
public:
    Ref<SceneObject> special;
    Ref<SceneObject> EffFullWeapon1;
    Ref<SceneObject> EffFullWeapon2;
};

} // namespace bg
