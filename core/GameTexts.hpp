#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bg {

/// The game's texts: every table in the locale folder of the assets, read once and kept by the locale. A bad row
/// or file is logged and skipped (the locale then shows the English text, or the key).
namespace GameTexts {
std::filesystem::path Folder();
/// Reads the tables unless the locale has them already; true when it has texts afterwards.
bool Ensure();
/// The text of `key` in the current language, with "{0}", "{1}"... standing for the values in order. A mark with
/// no value (or not a number) is shown as written.
std::string Filled(std::string_view key, std::initializer_list<std::string_view> values);
std::string Filled(std::string_view key, int value);
} // namespace GameTexts

} // namespace bg
