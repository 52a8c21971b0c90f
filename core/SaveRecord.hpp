#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bg {

/// One entry of the saved record: its key and the GameManager field it holds.
struct SaveRecordEntry {
    std::string_view key;
    std::variant<int*, std::string*, std::vector<int>*> field;
    /// For an array, the length a new game has: a shorter stored array is padded up to it.
    int builtInLength = 0;
};

/// The 40 entries of the saved record, in the fixed order SaveAllGame writes and LoadGame reads them: 24 ints,
/// 3 strings and 13 int arrays. The keys find the stored data and are the tags of the account restore: they never
/// change from one version to the next.
std::span<const SaveRecordEntry> SaveRecord();

} // namespace bg
