#pragma once

#include "platform/object/Component.hpp"
#include "platform/physics/RaycastHit2D.hpp"

#include <array>
#include <string>

namespace bg {

class DefensePUN;
class PlayerArena;
class PlayerController;
class SceneObject;
struct Gesture;

/// The level's attack and gun touch buttons: a finger on the button presses it every frame it stays down, and
/// the press goes to the hero of the mode being played.
class BtnAttackController final : public Component {
public:
    static constexpr int AttackButton = 0;
    static constexpr int GunButton = 1;

    int typeOFBtn = AttackButton;
    Ref<PlayerController> Player;
    Ref<PlayerArena> playerArena;
    Ref<DefensePUN> defensePUN;
    /// The layer each kind of button lies on, by typeOFBtn.
    std::array<std::string, 2> nameLayer;
    /// What lies on the button's layer under the pointer, while the gun that needs it is held.
    RaycastHit2D hit;
    Ref<SceneObject> _target;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BtnAttack(const Gesture& gesture);

private:
    void ForwardAttack();
    void ForwardGun(bool release);
};

} // namespace bg
