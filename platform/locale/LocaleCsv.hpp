#pragma once

#include "locale/LocaleTable.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// Reads localisation tables from CSV text (the format is in assets/locale/README.md). A bad row is skipped and
/// reported with its file and line, the good rows load, and nothing in the input can make the reader fail.
class LocaleCsv {
public:
    struct Result {
        LocaleTable table;
        /// One line per fault found, each starting "source:line:"; also logged as warnings.
        std::vector<std::string> problems;
    };
    /// The largest table file read: far beyond any real table, and it bounds what a broken file can cost.
    static constexpr std::uintmax_t MaximumFileBytes = 16u << 20;

    static Result Parse(std::string_view text, std::string_view source);
    static Result Load(const std::filesystem::path& path);
};

} // namespace bg
