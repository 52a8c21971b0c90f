#pragma once

#include "object/Component.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace bg {

class UiText;

/// A one-line text field: while it has the focus it takes what the keyboard types (in any script, as UTF-8) and
/// Backspace removes the last character. A field takes the focus when it is enabled and none has it, or when
/// Focus is called (its button's press). Its display shows the text as typed, never read as markup.
class InputField final : public Component {
public:
    /// The most bytes a field holds: far more than any name, and it bounds what a stuck key can add.
    static constexpr std::size_t MaximumBytes = 256;

    std::string text;
    /// Where the text is shown; may be empty.
    Ref<UiText> display;
    /// Shows one dot per character instead of the text (a password).
    bool masked = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Focus();
    bool Focused() const;
    /// Types `typed` as the keyboard would; a cut through a character at the limit is avoided.
    void Type(std::string_view typed);
    void Backspace();

    /// The length of UTF-8 text counted in UTF-16 code units, as names are measured; a broken byte counts one.
    static std::size_t Utf16Length(std::string_view utf8);

private:
    void Show();
    static inline Ref<InputField> focused_;
};

} // namespace bg
