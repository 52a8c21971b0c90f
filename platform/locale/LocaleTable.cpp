/*
 * Keeps a hash map from key to a fixed array with one string per language. Find and Merge both
 * treat an empty string as missing, so an empty text neither hides a fallback nor overwrites a
 * filled one during a merge.
 */
#include "locale/LocaleTable.hpp"

namespace bg {

void LocaleTable::Set(std::string_view key, std::size_t language, std::string text) {
    if (language >= Languages.size()) return;
    auto found = rows_.find(key);
    // The search takes the string_view as it is; only a new key pays for a std::string.
    if (found == rows_.end()) found = rows_.emplace(std::string(key), Texts{}).first;
    found->second[language] = std::move(text);
}

bool LocaleTable::Contains(std::string_view key) const {
    // True even when the row's texts are all empty, since Set makes the row for an empty text too.
    return rows_.find(key) != rows_.end();
}

const std::string* LocaleTable::Find(std::string_view key, std::size_t language) const {
    if (language >= Languages.size()) return nullptr;
    auto found = rows_.find(key);
    if (found == rows_.end() || found->second[language].empty()) return nullptr;
    return &found->second[language];
}

std::string LocaleTable::Lookup(std::string_view key, std::size_t language) const {
    if (const std::string* text = Find(key, language)) return *text;
    if (const std::string* text = Find(key, DefaultLanguageIndex)) return *text;
    return std::string(key);
}

void LocaleTable::Merge(const LocaleTable& other) {
    for (const auto& [key, texts] : other.rows_) {
        for (std::size_t language = 0; language < texts.size(); ++language) {
            if (!texts[language].empty()) Set(key, language, texts[language]);
        }
    }
}

std::vector<std::string> LocaleTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const auto& row : rows_)
        keys.push_back(row.first);
    return keys;
}

} // namespace bg
