#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bg {

/// A language the game is translated into: its English name, as the game stores and compares it, and its code,
/// as the localisation tables' columns name it.
struct Language {
    std::string_view name;
    std::string_view code;
};

/// The ten languages, in the order of the language dialog's buttons.
inline constexpr std::array<Language, 10> Languages{{
    {"English", "en"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"ChineseSimplified", "zh-Hans"},
    {"Indonesian", "id"},
    {"Thai", "th"},
    {"Vietnamese", "vi"},
    {"Korean", "ko"},
    {"Japanese", "ja"},
    {"Russian", "ru"},
}};

/// The language of a first run, before the player has chosen one, and of every text a table lacks.
inline constexpr std::size_t DefaultLanguageIndex = 0;
inline constexpr std::string_view DefaultLanguage = Languages[DefaultLanguageIndex].name;

/// The position in Languages of the language with this name, or nothing.
constexpr std::optional<std::size_t> LanguageByName(std::string_view name) {
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (Languages[i].name == name) return i;
    }
    return std::nullopt;
}

/// The position in Languages of the language with this code, or nothing.
constexpr std::optional<std::size_t> LanguageByCode(std::string_view code) {
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (Languages[i].code == code) return i;
    }
    return std::nullopt;
}

} // namespace bg
