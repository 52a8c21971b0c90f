#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace bg {

/// One row of built-in values, read only through At, so every index gives a defined value: below the first entry
/// there is nothing (a level of 0 is not owned: zero), past the last entry the last one holds (a level above the
/// top reads the top level).
template <class T>
class TableRow {
public:
    constexpr TableRow() = default;
    template <std::size_t N>
    constexpr TableRow(const T (&values)[N]) : values_(values) {}

    constexpr int Count() const { return static_cast<int>(values_.size()); }
    constexpr T At(int index) const {
        if (index < 0 || values_.empty()) return T{};
        return values_[std::min(static_cast<std::size_t>(index), values_.size() - 1)];
    }

private:
    std::span<const T> values_;
};

/// Built-in rows by id, each read through At: an id with no row reads zero at every entry.
template <class T>
class Table {
public:
    template <std::size_t N>
    constexpr Table(const TableRow<T> (&rows)[N]) : rows_(rows) {}

    constexpr int Rows() const { return static_cast<int>(rows_.size()); }
    /// Entries of a row; 0 for an id with no row.
    constexpr int Entries(int row) const { return Row(row).Count(); }
    constexpr T At(int row, int entry) const { return Row(row).At(entry); }
    constexpr TableRow<T> Row(int row) const {
        return row >= 0 && row < Rows() ? rows_[static_cast<std::size_t>(row)] : TableRow<T>{};
    }

private:
    std::span<const TableRow<T>> rows_;
};

} // namespace bg
