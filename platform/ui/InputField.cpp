/*
 * Edits UTF-8 text a whole character at a time and copies it, plain or as dots, to the display
 * after each change. One focus is shared by all fields, so Update passes a frame's typing and
 * Backspace to the holder alone. Direct calls to Type and Backspace skip that check.
 */
#include "ui/InputField.hpp"

#include "object/World.hpp"
#include "render/Keys.hpp"
#include "ui/InputSystem.hpp"
#include "ui/UiText.hpp"

namespace bg {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

void InputField::OnEnable() {
    if (!focused_.Get()) Focus();
    Show();
}

void InputField::OnDisable() {
    // Another field's focus is left alone; giving up its own leaves none focused until a field is
    // enabled or Focus is called.
    if (Focused()) focused_ = {};
}

void InputField::Focus() {
    focused_ = *this;
}

bool InputField::Focused() const {
    return focused_.Get() == this;
}

void InputField::Update() {
    if (!Focused()) return;
    auto& input = GetWorld().GetSystem<InputSystem>();
    if (!input.TypedText().empty()) Type(input.TypedText());
    static const KeyCode backspace = KeyFromName("Backspace");
    if (input.GetKeyDown(backspace)) Backspace();
}

void InputField::Type(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(typed[i]));
        // With 255 bytes held, a two-byte character would make 257, so typing stops there and the
        // rest of the input is dropped, even a later one-byte character.
        if (i + length > typed.size() || text.size() + length > MaximumBytes) break;
        text.append(typed.substr(i, length));
        i += length;
    }
    Show();
}

void InputField::Backspace() {
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    // For é, bytes C3 A9, the walk steps back from A9 to C3, so both bytes go.
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end])))
        --end;
    text.erase(end);
    Show();
}

std::size_t InputField::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // Characters past the basic plane take two UTF-16 units.
        units += length == 4 ? 2 : 1;
        i += i + length <= utf8.size() ? length : 1;
    }
    return units;
}

void InputField::Show() {
    UiText* shown = display.Get();
    if (!shown) return;
    if (!masked) {
        shown->text = text;
        return;
    }
    shown->text.clear();
    for (std::size_t i = 0; i < Utf16Length(text); ++i)
        shown->text += "\u2022";
}

} // namespace bg
