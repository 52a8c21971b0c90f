#include "core/GameTexts.hpp"

#include "platform/locale/Locale.hpp"
#include "platform/locale/LocaleCsv.hpp"
#include "platform/object/Log.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

namespace bg::GameTexts {

std::filesystem::path Folder() {
    return std::filesystem::path(BLADEGUARD_ASSET_DIR) / "locale";
}

bool Ensure() {
    if (Locale::Table().Size() > 0) return true;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    if (error) Log::Warning("texts: cannot list ", Folder().string(), ": ", error.message());
    std::sort(files.begin(), files.end());
    LocaleTable table;
    for (const auto& file : files)
        table.Merge(LocaleCsv::Load(file).table);
    Locale::UseTable(std::move(table));
    return Locale::Table().Size() > 0;
}

} // namespace bg::GameTexts
