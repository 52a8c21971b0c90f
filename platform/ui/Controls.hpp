#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

/// One on-screen control and the keys that work it. Buttons bind to a control by its name (Button::SetControl);
/// the joystick reads the two move controls.
struct Control {
    std::string_view name;
    std::array<std::string_view, 2> keys;
    /// Its part of the help line; empty where a neighbour's part already says it.
    std::string_view help;
};

/// Every control of the game, in the order the help line tells them.
inline constexpr std::array<Control, 12> Controls{{
    {"MoveLeft", {"Left", "A"}, "\u2190 \u2192 or A D run"},
    {"MoveRight", {"Right", "D"}, ""},
    {"Jump", {"W", "Space"}, "W or Space jump"},
    {"Attack", {"J", ""}, "J attack"},
    {"Gun", {"K", ""}, "K gun"},
    {"Skill1", {"U", ""}, "U I O skills"},
    {"Skill2", {"I", ""}, ""},
    {"Skill3", {"O", ""}, ""},
    {"Special", {"L", ""}, "L special"},
    {"Heal", {"H", ""}, "H heal"},
    {"Pause", {"Escape", ""}, "Esc pause"},
    // Confirms the entry of the dialog in front (a name, an account): no part of the fight's help line.
    {"Confirm", {"Return", "Keypad Enter"}, ""},
}};

/// The control's place in Controls, or nothing for a name that is not there.
std::optional<int> ControlIndex(std::string_view name);
/// The keys of every control in one line, for showing on the screen.
std::string ControlsHelpLine();

} // namespace bg
