#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bg {

/// The settings store's array form: a whole int array in one entry, as its numbers joined by
/// NumberText::ListSeparator, and single booleans as 0 or 1. Works on the current settings store.
class PrefsArray {
public:
    /// Stores the array under `key`, replacing any earlier entry. True once stored.
    static bool SetIntArray(std::string_view key, std::span<const int> values);
    /// The array under `key` with its stored length; nothing, with a warning, when the entry is absent or does not
    /// read as an int array.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key);
    static bool HasKey(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    /// False when the entry is absent or not a boolean.
    static bool GetBool(std::string_view key);
};

} // namespace bg
