#pragma once

#include "locale/Language.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bg {

/// The game's texts by key, one text per language; a text left empty means the table lacks it in that language.
class LocaleTable {
public:
    void Set(std::string_view key, std::size_t language, std::string text);
    bool Contains(std::string_view key) const;
    /// The text of `key` in `language`, or null when the table lacks it there.
    const std::string* Find(std::string_view key, std::size_t language) const;
    /// The text of `key` in `language`, else in the default language, else the key itself.
    std::string Lookup(std::string_view key, std::size_t language) const;
    std::size_t Size() const { return rows_.size(); }
    /// Takes every text of `other`; its texts win where both have one.
    void Merge(const LocaleTable& other);
    /// Every key, in no fixed order.
    std::vector<std::string> Keys() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Texts = std::array<std::string, Languages.size()>;
    std::unordered_map<std::string, Texts, KeyHash, std::equal_to<>> rows_;
};

} // namespace bg
