/*
 * Loads the locale's CSV tables on demand and fills numbered marks in the texts looked up from
 * them. Ensure has to succeed before Filled can find the game's own texts.
 */
#include "core/GameTexts.hpp"

#include "platform/locale/Locale.hpp"
#include "platform/locale/LocaleCsv.hpp"
#include "platform/object/Log.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

namespace bg::GameTexts {

std::filesystem::path Folder() {
    return std::filesystem::path(BLADEGUARD_ASSET_DIR) / "locale";
}

bool Ensure() {
    // A load that yields no texts leaves the size at 0, so the next call reads the folder again.
    if (Locale::Table().Size() > 0) return true;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // If the folder can't be opened, the iterator starts at its end and the loop adds no files.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    if (error) Log::Warning("texts: cannot list ", Folder().string(), ": ", error.message());
    // Directory order is unspecified; sorting makes the merge order the same on each run.
    std::sort(files.begin(), files.end());
    LocaleTable table;
    for (const auto& file : files)
        table.Merge(LocaleCsv::Load(file).table);
    Locale::UseTable(std::move(table));
    return Locale::Table().Size() > 0;
}

std::string Filled(std::string_view key, std::initializer_list<std::string_view> values) {
    const std::string format = Locale::Text(key);
    std::string text;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        const std::size_t close = open == std::string::npos ? open : format.find('}', open);
        // With no further complete mark, the rest is copied after the loop, including an unclosed
        // brace.
        if (close == std::string::npos) break;
        text.append(format, at, open - at);
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // With two values, "{1}" gives the second, while "{2}", "{}" and "{1x}" stay as written.
        if (error == std::errc{} && end == last && first != last && index < values.size()) {
            text += *(values.begin() + index);
        } else {
            text.append(format, open, close - open + 1);
        }
        // Scanning resumes in the format, so braces inside an inserted value are not expanded.
        at = close + 1;
    }
    if (at < format.size()) text.append(format, at);
    return text;
}

std::string Filled(std::string_view key, int value) {
    const std::string number = std::to_string(value);
    return Filled(key, {number});
}

} // namespace bg::GameTexts
