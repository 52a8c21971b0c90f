#pragma once

#include "core/Table.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bg {

/// The values a saved number may hold. LoadGame brings every loaded number inside once, so the game's readers
/// rely on it instead of guarding on their own: a number outside moves to the nearer end, an id outside goes back
/// to its default (a neighbouring id would be another item, a wrong guess).
struct SavedRange {
    enum class Outside { Clamp, Default };

    int min = 0;
    int max = 0;
    Outside outside = Outside::Clamp;
    /// What an id outside goes back to: its default, which may be the "none" of a pet or a sign below min.
    int fallback = 0;
    /// A list of item levels: the top level of each item of the table is its row's length. Entries past the
    /// table's items (a newer version's) are held to max.
    const Table<int>* levels = nullptr;

    /// The top of the entry at `index` of a saved list; max for a single number.
    constexpr int Top(int index) const {
        return levels && index < levels->Rows() ? std::min(max, levels->Entries(index)) : max;
    }
    /// `value`, or where it goes when it lies outside.
    constexpr int Within(int value, int index = 0) const {
        const int top = Top(index);
        if (value >= min && value <= top) return value;
        if (outside == Outside::Default) return fallback;
        return value < min ? min : top;
    }
};

/// One entry of the saved record: its key, the GameManager field it holds, and for a number or a list of numbers
/// the range of each number.
struct SaveRecordEntry {
    std::string_view key;
    std::variant<int*, std::string*, std::vector<int>*> field;
    /// For an array, the length a new game has: a shorter stored array is padded up to it.
    int builtInLength = 0;
    SavedRange range;
};

/// The 40 entries of the saved record, in the fixed order SaveAllGame writes and LoadGame reads them: 24 ints,
/// 3 strings and 13 int arrays. The keys find the stored data and are the tags of the account restore: they never
/// change from one version to the next.
std::span<const SaveRecordEntry> SaveRecord();

} // namespace bg
