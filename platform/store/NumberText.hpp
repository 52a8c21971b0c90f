#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// Numbers as stored text: decimal, with a point for fractions whatever the machine's locale, and read back only
/// when the whole text is one number, so "12abc" or "1e99" for an int is a failure, never a guess.
class NumberText {
public:
    /// Joins the numbers of an int list; the empty list is the empty text.
    static constexpr char ListSeparator = ',';

    static std::string FromInt(int value);
    /// The shortest text that reads back as exactly this float.
    static std::string FromFloat(float value);
    static std::optional<int> ToInt(std::string_view text);
    /// Finite numbers only: "nan" and "inf" are failures.
    static std::optional<float> ToFloat(std::string_view text);

    static std::string FromIntList(std::span<const int> values);
    /// FromIntList into `text`, reusing its storage: a save writes every list every time, mostly unchanged.
    static void WriteIntList(std::span<const int> values, std::string& text);
    /// The empty text is the empty list; any piece that is not a whole int fails the whole list.
    static std::optional<std::vector<int>> ToIntList(std::string_view text);
};

} // namespace bg
