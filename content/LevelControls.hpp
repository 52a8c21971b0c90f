#pragma once

#include "platform/object/Math.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string_view>

namespace bg {

class Button;
class DefensePUN;
class PlayerController;
class SceneObject;
class Transform;
class World;

/// Names of the level's controls, which tests and the tutorial look for.
namespace ControlNames {
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view Gun = "gun";
inline constexpr std::string_view Jump = "jump";
inline constexpr std::string_view Skill1 = "skill 1";
inline constexpr std::string_view Skill2 = "skill 2";
inline constexpr std::string_view Skill3 = "skill 3";
inline constexpr std::string_view LeftArrow = "left arrow";
inline constexpr std::string_view RightArrow = "right arrow";
inline constexpr std::string_view Joystick = "joystick";
inline constexpr std::string_view Heal = "heal";
/// What holds them all.
inline constexpr std::string_view Controls = "controls";
} // namespace ControlNames

struct TouchButton {
    SceneObject& object;
    Button& button;
};
/// A button in the world: its picture, its tap area on the touch layer and its label, on a place of its own
/// under `parent` at `at`. `control` names the keys that press it (empty for none).
TouchButton MakeTouchButton(World& world, std::string_view name, Transform& parent, Vector3 at, Shape shape,
                            Vector2 size, Color color, const char* label, std::string_view control);

/// The hero's controls in a level: the arrows and the stick on the left, attack, gun, jump and the three skills
/// on the right, each on its keys. The buttons are touch objects riding on the camera; the stick is on the screen.
/// All of them hang under the object returned, which rides on the camera, so hiding it takes every control away.
/// Every control is bound to the hero, and the hero to their lamps and buttons.
SceneObject& BuildLevelControls(World& world, Transform& camera, PlayerController& hero);

/// The co-op match's controls: the stick, attack, gun, jump, the three skills and the health button, where the
/// level has them and on the same keys. Each goes to the match director, which passes it on to the local player's
/// hero once there is one; the director holds them, shows them when that hero comes in and binds it to them.
SceneObject& BuildCoopControls(World& world, Transform& camera, DefensePUN& director);

} // namespace bg
