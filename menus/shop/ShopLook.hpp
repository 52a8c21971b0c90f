#pragma once

#include "platform/object/Math.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace bg {

class Button;
class UiText;

// The menus' colours and small helpers shared by the shop, its dialogs and the talent screen.
namespace ShopLook {
inline constexpr Color Backdrop = Color::Hex(0x1b2233);
inline constexpr Color Panel = Color::Hex(0x2c3650);
inline constexpr Color Card = Color::Hex(0x3a4666);
inline constexpr Color CardOwned = Color::Hex(0x44618a);
inline constexpr Color CardLocked = Color{0.23f, 0.27f, 0.4f, 0.5f};
inline constexpr Color Selected = Color::Hex(0x5d86c5);
inline constexpr Color Bar = Color::Hex(0xf1c40f);
inline constexpr Color ButtonMain = Color::Hex(0x27ae60);
inline constexpr Color ButtonAlt = Color::Hex(0xe67e22);
inline constexpr Color ButtonOff = Color::Hex(0x5d6d7e);
inline constexpr Color TabNormal = Color::Hex(0x34495e);
inline constexpr Color TabSelected = Color::Hex(0x2980b9);
inline constexpr Color Text = Color::Hex(0xecf0f1);
inline constexpr Color Dim = Color::Hex(0xaab7c4);
inline constexpr Color Blink = Color::Hex(0xe74c3c);
inline constexpr Color Coin = Color::Hex(0xf39c12);
inline constexpr Color Gem = Color::Hex(0x9b59b6);
inline constexpr Color Medal = Color::Hex(0xd4ac0d);
inline constexpr Color Met = Color::Hex(0x2ecc71);
inline constexpr Color Unmet = Color::Hex(0xe74c3c);
inline constexpr Color Dialog = Color::Hex(0x22304a);
inline constexpr Color Shade = Color{0, 0, 0, 0.6f};
/// Dialogs draw over the screens that open them.
inline constexpr int DialogOrder = 100;

/// The caption of a button made by MakeButton; null when it has none.
UiText* LabelOf(Button& button);
/// Sets a button's caption and face colour, and whether it takes taps.
void SetButton(Button& button, std::string_view caption, Color face, bool pressable = true);
/// The parts one after another. (Built by appending: GCC 12 at -O3 misreads a literal joined to a string as
/// overlapping.)
std::string Cat(std::initializer_list<std::string_view> parts);
/// Breaks `text` into lines of at most `width` characters at its spaces, for texts drawn in a narrow panel.
std::string Wrapped(std::string_view text, std::size_t width);
/// Plays the button tap, when there is a sound player.
void SoundButton();
void SoundError();
} // namespace ShopLook

} // namespace bg
