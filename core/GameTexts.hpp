#pragma once

#include <filesystem>

namespace bg {

/// The game's texts: every table in the locale folder of the assets, read once and kept by the locale. A bad row
/// or file is logged and skipped (the locale then shows the English text, or the key).
namespace GameTexts {
std::filesystem::path Folder();
/// Reads the tables unless the locale has them already; true when it has texts afterwards.
bool Ensure();
} // namespace GameTexts

} // namespace bg
